// A player's profile, against a game server that only listens.
#include "lobby/social/player_profile.h"

#include "net/protocol/game/player_messages.h"
#include "tests/ui/lobby_test_base.h"
#include "toolkit/controls/button.h"

namespace {

using Opentype = LH_Info::Opentype;

class PlayerProfile : public LobbyTest {
protected:
    const ObjectId rival = ObjectId::GenerateNewId();

    PlayerProfile() { AddWindows({"player_profile"}); }

    void Open(Opentype type) {
        LH_Info::Instance()->Show({type, rival, std::string("Rival")});
        RunFrames();
    }
    /// As the reply to the profile does.
    void Answer() {
        const auto reply = NetworkLib::New<Protocol::CGamePacket::G_C_PLAYER_INFO>();
        reply->PlayerInfo = NetworkLib::New<Protocol::CGamePacket::CPlayerInfo>();
        reply->PlayerInfo->UserIdx = rival;
        reply->PlayerInfo->strNickName = "Rival";
        reply->PlayerInfo->bLevel = 1;
        LH_Info::Instance()->Reveal({reply});
        MeGM::ResponseWait()->Hide();
        RunFrames();
    }
    static toolkit::Button& Button(std::string_view name) {
        engine::Object* found = LH_Info::Instance()->object().Find(name, engine::Include::Inactive);
        if (!found) throw std::runtime_error(fmt::format("LH_Info has no {}", name));
        return *engine::Ref<toolkit::Button>(found->Get<toolkit::Button>());
    }
    static bool Offers(std::string_view button) {
        return Button(button).object().IsActiveInHierarchy();
    }
};

TEST_F(PlayerProfile, OffersNoButtonOfTheLastProfileUntilTheReply) {
    Open(Opentype::My);
    Answer();
    EXPECT_TRUE(Offers("Rename"));
    Open(Opentype::Friend);
    EXPECT_FALSE(Offers("Rename"));
    EXPECT_FALSE(Offers("Write"));
    Answer();
    EXPECT_FALSE(Offers("Rename"));
    EXPECT_TRUE(Offers("Write"));
}

// Until then the popup is unseen behind the wait indicator, but its buttons do not rely on that.
// The fixture also fails on an error that a handler logs.
TEST_F(PlayerProfile, ItsButtonsDoNothingBeforeTheReply) {
    Open(Opentype::Friend);
    Answer();
    Open(Opentype::Friend);
    TakeSent();
    const NIWindow* shown[] = {NUStack::GetTop(NUStack::TYPE::MAIN).get(),
                               NUStack::GetTop(NUStack::TYPE::NOTICE).get()};
    for (const char* button : {"Remove", "Write", "Fight", "GO_FrReqBtn", "Refuse", "Accept",
                               "ClanFight", "bt_Demote", "bt_Promote"}) {
        Button(button).on_click();
        RunFrames();
        EXPECT_THAT(TakeSent(), testing::IsEmpty()) << button;
    }
    // No other window opened.
    EXPECT_EQ(NUStack::GetTop(NUStack::TYPE::MAIN).get(), shown[0]);
    EXPECT_EQ(NUStack::GetTop(NUStack::TYPE::NOTICE).get(), shown[1]);
}

}  // namespace

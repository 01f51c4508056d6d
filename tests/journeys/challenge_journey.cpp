// A challenge from its entry to its reward.
#include "handlers/game_handlers.h"
#include "lobby/challenge/challenge_deck_edit.h"
#include "tests/journeys/battle_steps.h"

namespace {

class ChallengeJourney : public BattleJourney {
protected:
    ChallengeJourney() : BattleJourney({.preset = "veteran"}) {}
};

TEST_F(ChallengeJourney, IsEnteredPlayedWithTheEditedDeckAndRewarded) {
    EnterLobby();
    const uint64_t diamonds = NiStub_G2C::MyCash_RP.Value();
    Tap("LH_Main/bt_Challenge");
    WaitFor("LH_Challenge/lb_Title");
    Capture("1 list");
    Tap("LH_Challenge/lb_Title");
    Capture("2 entry");
    Tap("LH_ChallengeInfo/Start");
    WaitFor("LH_Challenge/Battle");
    Capture("3 running");
    EXPECT_LT(NiStub_G2C::MyCash_RP.Value(), diamonds);
    sandbox.Patch(R"({"wins": 3, "losses": 2})", "", "challenge");

    Tap("LH_Challenge/Battle");
    Tap("LoadingScreen/bt_Deck");
    Tap("LH_ChallengeDeckEdit/Grid/wg_Info");
    const int chosen = LH_ChallengeDeckEdit::Instance()->CurrentCard->LocalData->refID;
    RunFor(0.5);
    Capture("4 editing");
    Tap("LH_ChallengeDeckEdit/go_Here");
    Tap("LH_ChallengeDeckEdit/Ready");
    WaitForPlay();
    EXPECT_TRUE(std::ranges::any_of(BiBattleInfo::MyHQ()->GetCommandList(), [&](const auto& card) {
        return card->LocalData->refID == chosen;
    }));

    Press(engine::Key::Back);
    Tap("NL_YN/Yes");
    LeaveBy("DH_PVP/bt_Exit");
    WaitFor("LH_Challenge/Collect");
    Capture("5 finished");
    Tap("LH_Challenge/Collect");
    Tap("LH_ShopResult/bt_OpenAll");
    Tap("LH_ShopResult/bt_OK");
    WaitFor("LH_Challenge/lb_Title");
}

}  // namespace

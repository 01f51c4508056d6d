// Finding, joining, founding and running a clan.
#include "handlers/game_handlers.h"
#include "lobby/clan/clan_screen.h"
#include "net/protocol/game_messages.h"
#include "tests/journeys/journey.h"
#include "tests/sandbox/bot.h"
#include "toolkit/controls/progress_bar.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class Clans : public VeteranJourney {
protected:
    void OpenScreen() {
        EnterLobby();
        Tap("bt_Clan");
        WaitFor("gr_RecommendList");
    }

    /// For a change of the account to reach the client.
    void OpenScreenAs(const std::string& patch) {
        EnterLobby();
        sandbox.Patch(patch);
        Quit();
        OpenScreen();
    }

    void Acknowledge(const std::string& message) {
        WaitForText(message);
        Press(engine::Key::Back);
        WaitUntilGone("NL_Simple");
    }

    void Answer(const std::string& button) {
        Tap(button);
        Tap("NL_YN/Yes");
    }

    void CheckName(const std::string& typed) {
        Tap("in_ClanName");
        Type(typed);
        Tap("bt_Confirm");
        Acknowledge("That name is free.");
    }

    void PickEmblem() {
        Tap("PickEmblem");
        Tap("IH_ClanMark(Clone)#1");
        Tap("IH_ClanMark(Clone)#4");
        Capture("emblems");
        Tap("LH_ClanMarkSelect/OK");
    }

    /// Replies that the sandbox would never give.
    void Inject(const CPacketUnit& reply) {
        NiStub_G2C::Dispatch(std::string(reply.Name()), ToJsonString(reply));
        RunFrames();
    }

    void Join(const std::string& clan) {
        TapText(clan);
        Answer("bt_Func");
        Acknowledge("You have joined " + clan);
    }
};

TEST_F(Clans, AFounderAcceptsPromotesAndRemovesAnotherPlayer) {
    OpenScreenAs(R"({"user": {"ulGold": 20000}})");
    Tap("tg_Create");
    CheckName("Star");
    Tap("in_ClanName");
    Type("fall");
    Tap("Found");
    Acknowledge("have it checked first");
    CheckName("");
    Tap("Found");
    Acknowledge("Choose an emblem first");
    PickEmblem();
    Tap("gr_Create/Next");
    Capture("form");
    Tap("Found");
    Acknowledge("Starfall has been founded");
    EXPECT_EQ(NiStub_G2C::MyGold_RP.Value(), 0);
    EXPECT_EQ(NiStub_G2C::UserInfo->nClanMarkId, 5);

    Tap("EditNotice");
    Type("Win five a week.");
    Answer("PromptAccept");
    Acknowledge("The notice has been changed");
    EXPECT_THAT(Texts("gr_Info"), IsSupersetOf({"Win five a week.", "On approval"}));
    Capture("overview");

    Bot other(sandbox, "other");
    other.Ask<G_C_CLAN_JOIN_REQ>(
        MESSAGE(C_G_CLAN_JOIN_REQ, m.ClanIdx = NiStub_G2C::UserInfo->ClanIdx));
    Tap("tg_JoinRequest");
    WaitForText("Pilot2");
    Capture("requests");
    // A scripted player has applied as well.
    Answer("IH_JoinRequest(Clone)/Refuse");
    Answer("IH_JoinRequest(Clone)/Accept");
    WaitUntilGone("IH_JoinRequest(Clone)");

    Tap("tg_Member");
    TapText("Pilot2");
    Answer("bt_Promote");
    EXPECT_EQ(sandbox.Stored("Pilot2").user.bUserClanState, NetDefine::USER_CLAN_STATE::ELDER);
    Answer("bt_Demote");
    Answer("bt_Demote");
    Acknowledge("Pilot2 has been removed");
    EXPECT_THAT(Texts("gr_Member"), Not(Contains("Pilot2")));
    Press(engine::Key::Back);

    Tap("tg_Info");
    Tap("EditCondition");
    Tap("LH_ClanJoinCondition/Previous");
    Tap("LH_ClanJoinCondition/Previous");
    Capture("condition");
    Tap("LH_ClanJoinCondition/OK");
    Acknowledge("The join condition has been changed");
    EXPECT_THAT(Texts("gr_Info"), Contains("2200"));

    Tap("History");
    WaitFor("UnreadLine");
    Capture("history");
    EXPECT_THAT(Texts("tb_List"), ElementsAre("New", "Pilot1 accepted Pilot2 into the clan.",
                                              "Pilot1 promoted Pilot2.", "Pilot1 demoted Pilot2.",
                                              "Pilot1 removed Pilot2 from the clan."));
}

TEST_F(Clans, FoundingNeedsTheWholePrice) {
    OpenScreenAs(R"({"user": {"ulGold": 19999}})");
    Tap("tg_Create");
    CheckName("Starfall");
    PickEmblem();
    Tap("Found");
    WaitFor("NL_YN");
    EXPECT_THAT(sandbox.Requests("C_G_CLAN_CREATE"), IsEmpty());
}

TEST_F(Clans, AnApplicationNeedsThePointsAndCanBeWithdrawn) {
    OpenScreenAs(R"({"user": {"nPvpPoint": 1700}})");
    Capture("recommended");
    TapText("Apex Wardens");
    WaitForText("Needs 1800 league points.");
    Capture("details");
    TapAt(PointAt({0, -694}));
    EXPECT_THAT(sandbox.Requests("C_G_CLAN_JOIN"), IsEmpty());
    Press(engine::Key::Back);

    Tap("SearchField");
    Type("Night Relay");
    Tap("Search");
    Tap("gr_SearchResult/IH_Clan");
    Answer("bt_Func");
    Acknowledge("You have applied to Night Relay");
    Press(engine::Key::Back);
    Tap("tg_Create");
    Acknowledge("Withdraw your application");
    Capture("applied");

    Tap("gr_Join/IH_Clan");
    Answer("bt_Func");
    Acknowledge("has been withdrawn");
    WaitFor("gr_RecommendList");
    EXPECT_EQ(NiStub_G2C::UserInfo->strClanName, "");
}

TEST_F(Clans, AMemberLooksAroundCollectsTheMissionCubeAndLeaves) {
    OpenScreen();
    Join("Open Hangar");
    EXPECT_FALSE(IsVisible("tg_JoinRequest"));
    EXPECT_FALSE(IsVisible("go_MasterFunc"));
    Tap("tg_Member");
    Tap("Sort");
    Capture("members");
    Tap("IH_ClanMemberFull(Clone)");
    WaitFor("LH_Info");
    Press(engine::Key::Back);

    Tap("tg_Rank");
    Tap("SearchField");
    Type("Apex Wardens");
    Tap("Search");
    Tap("BackToList");
    EXPECT_THAT(Texts("gr_Rank"), Contains("Night Relay"));
    EXPECT_EQ(sandbox.Requests("C_G_CLAN_RANK_LIST").size(), 1);
    Capture("ranking");

    sandbox.Patch(R"({"wins": 5})", "", "clan_mission");
    Tap("tg_Info");
    WaitForText("Mission complete");
    Capture("mission");
    Tap("bt_Receive");
    Tap("LH_ShopResult/bt_OpenAll");
    Tap("LH_ShopResult/bt_OK");
    WaitForText("Collected");

    Answer("Leave");
    Acknowledge("You have left Open Hangar");
    WaitFor("gr_RecommendList");
}

TEST_F(Clans, ARemovedMemberIsLedBackToTheSearch) {
    OpenScreen();
    Join("Open Hangar");
    sandbox.Patch(R"({"user": {"bUserClanState": 0, "ClanIdx": "000000000000000000000000"}})");
    Tap("tg_Member");
    WaitFor("NL_Simple");
    WaitFor("gr_RecommendList");
    EXPECT_EQ(NiStub_G2C::UserInfo->bUserClanState, NetDefine::USER_CLAN_STATE::NONE);
}

TEST_F(Clans, TiesShareAPlaceAndADismissedMembersRowIsHidden) {
    OpenScreen();
    Join("Open Hangar");
    G_C_CLAN_MEMBER_LIST list;
    for (const auto& [name, points] : {std::pair{"Low", 700}, {"Ann", 900}, {"Bob", 900}}) {
        CClanMemberInfo& member = list.listMemberInfo.AddNew();
        member.UserIdx = ObjectId::GenerateNewId();
        member.strNickName = name;
        member.nMemPvpPoint = points;
    }
    Inject(list);
    EXPECT_THAT(Texts("IH_ClanMemberFull(Clone)#1"), IsSupersetOf({"Bob", "1"}));
    EXPECT_THAT(Texts("IH_ClanMemberFull(Clone)#2"), IsSupersetOf({"Low", "3"}));

    Inject(MESSAGE(G_C_CLAN_APPOINT, m.UserIdx = list.listMemberInfo[1]->UserIdx));
    Acknowledge("Ann has been removed");
    EXPECT_THAT(Texts("gr_Member"), Not(Contains("Ann")));
    Inject(list);
    EXPECT_THAT(Texts("gr_Member"), IsSupersetOf({"Ann", "Bob", "Low"}));
}

TEST_F(Clans, AMissionWithoutAGoalHasAnEmptyBarAndReloadsOnceWhenItEnds) {
    OpenScreen();
    Join("Open Hangar");
    G_C_CLAN_ENTER entry = *LH_Clan::Instance()->NetData;
    entry.MissionInfo->nMaxPoint = 0;
    entry.MissionInfo->dtCurMissionCloseTIme = core::Clock::Now().AddSeconds(3);
    Inject(entry);
    EXPECT_EQ(WaitFor("pb_MissionProgress").Get<toolkit::ProgressBar>()->Value(), 0);

    const size_t entries = sandbox.Requests("C_G_CLAN_ENTER").size();
    RunFor(5);
    EXPECT_EQ(sandbox.Requests("C_G_CLAN_ENTER").size(), entries + 1);
}

}  // namespace

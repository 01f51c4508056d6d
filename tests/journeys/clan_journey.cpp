// Finding, joining, founding and running a clan.
#include "app/game_manager.h"
#include "connection/kept_texts.h"
#include "lobby/clan/clan_screen.h"
#include "lobby/clan/join_condition.h"
#include "net/protocol/chat_messages.h"
#include "tests/journeys/social_steps.h"
#include "tests/support/cpu_time.h"
#include "tests/support/honest_korean.h"
#include "toolkit/controls/progress_bar.h"
#include "toolkit/widgets/sprite.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using namespace std::chrono_literals;

// Takes the clan screen through searching, applying, founding, running and leaving a clan. Account
// values that a test depends on are patched into the sandbox, and replies that it would not send
// by itself are injected straight into the client. Other people come in three ways: scripted
// players of the sandbox, a Bot that sends requests, and in one test a second client kept in step
// through Meet. Most checks read the texts on screen or count the requests sent, so a test often
// waits for an answer before it goes on.
class Clans : public SocialJourney {
protected:
    Clans() : SocialJourney({.preset = "veteran"}) {}

    // Waiting for the recommendations makes this a step for an account without a clan, as a
    // member's screen opens on gr_Info.
    void OpenScreen() {
        EnterLobby();
        Tap("bt_Clan");
        WaitFor("gr_RecommendList");
    }

    /// For a change of the account to reach the client.
    void OpenScreenAs(const std::string& patch) {
        // The client has loaded the account by the time of the patch, so it quits and enters again
        // to read the new values. OpenScreen does the second entry.
        EnterLobby();
        sandbox.Patch(patch);
        Quit();
        OpenScreen();
    }

    // Typing adds to what the field holds: "Star" and then "fall" make "Starfall", and an empty
    // string checks the field as it stands.
    void CheckName(const std::string& typed) {
        Tap("in_ClanName");
        Type(typed);
        Tap("bt_Confirm");
        CloseNotice("That name is free.");
    }

    // Picks twice, so the second choice must replace the first. Positions count from 0: #4 is the
    // fifth emblem, which the founding test expects as mark 5.
    void PickEmblem() {
        Tap("PickEmblem");
        Tap("IH_ClanMark(Clone)#1");
        Tap("IH_ClanMark(Clone)#4");
        Capture("emblems");
        Tap("LH_ClanMarkSelect/OK");
    }
};

TEST_F(Clans, AFounderAcceptsPromotesAndRemovesAnotherPlayer) {
    // Exactly the price of a clan, so that the balance after founding is 0.
    OpenScreenAs(R"({"user": {"ulGold": 20000}})");
    Tap("tg_Create");
    CheckName("Star");
    // "Star" has just been found free, but a change of the field voids that answer. Founding is
    // refused until the whole name has been checked.
    Tap("in_ClanName");
    Type("fall");
    Tap("Found");
    CloseNotice("have it checked first");
    CheckName("");
    Tap("Found");
    CloseNotice("Choose an emblem first");
    PickEmblem();
    Tap("gr_Create/Next");
    Capture("form");
    Tap("Found");
    CloseNotice("Starfall has been founded");
    WaitFor("gr_Info");
    EXPECT_EQ(NiStub_G2C::MyGold_RP.Value(), 0);
    // Mark 5 is the emblem picked last, at position #4.
    EXPECT_EQ(NiStub_G2C::UserInfo->nClanMarkId, 5);

    Tap("EditNotice");
    Type("Win five a week.");
    Capture("notice_prompt");
    Confirm("PromptAccept");
    CloseNotice("The notice has been changed");
    EXPECT_THAT(Texts("gr_Info"), IsSupersetOf({"Win five a week.", "On approval"}));
    Capture("overview");

    // The bot becomes Pilot2 in the lists below. It applies with the index of the clan just
    // founded, which the client knows once gr_Info is up.
    Bot other(sandbox, "other");
    other.Ask<G_C_CLAN_JOIN_REQ>(
        MESSAGE(C_G_CLAN_JOIN_REQ, m.ClanIdx = NiStub_G2C::UserInfo->ClanIdx));
    Tap("tg_JoinRequest");
    WaitForText("Pilot2");
    Capture("requests");
    // A scripted player has applied as well.
    Confirm("IH_JoinRequest(Clone)/Refuse");
    // Both taps take the first row. Refusing the scripted player moves Pilot2's application up to
    // where Accept finds it.
    Confirm("IH_JoinRequest(Clone)/Accept");
    WaitUntilGone("IH_JoinRequest(Clone)");

    Tap("tg_Member");
    TapText("Pilot2");
    Confirm("bt_Promote");
    WaitForText("Demote");
    EXPECT_EQ(sandbox.Stored("Pilot2").user.bUserClanState, NetDefine::USER_CLAN_STATE::ELDER);
    // The first demotion turns the elder back into a member. The second, on the same button,
    // removes the member from the clan.
    Confirm("bt_Demote");
    Confirm("bt_Demote");
    CloseNotice("Pilot2 has been removed");
    WaitForText("Members 1/50");
    EXPECT_THAT(Texts("gr_Member"), Not(Contains("Pilot2")));
    EXPECT_FALSE(IsVisible("LH_Info"));

    Tap("tg_Info");
    Tap("EditCondition");
    // The condition stands at "On approval", as the overview showed. Two steps back reach a demand
    // of 2200 points.
    Tap("LH_ClanJoinCondition/Previous");
    Tap("LH_ClanJoinCondition/Previous");
    Capture("condition");
    Tap("LH_ClanJoinCondition/OK");
    CloseNotice("The join condition has been changed");
    EXPECT_THAT(Texts("gr_Info"), Contains("2200"));

    Tap("History");
    WaitFor("UnreadLine");
    Capture("history");
    // The match is exact: "New" heads the unread lines, which run from oldest to newest, and
    // neither the founding nor the refused application leaves a line.
    EXPECT_THAT(Texts("tb_List"), ElementsAre("New", "Pilot1 accepted Pilot2 into the clan.",
                                              "Pilot1 promoted Pilot2.", "Pilot1 demoted Pilot2.",
                                              "Pilot1 removed Pilot2 from the clan."));
    Tap("LH_ClanHistory/Close");
    // No line marks a history that has been read.
    G_C_CLAN_HISTORY read;
    read.listHistory.AddNew().Type = ToInt(NetDefine::CLAN_HISTORY_TYPE::JOIN);
    // Dated an hour back, before the history was last opened, so it counts as read.
    read.listHistory[0]->Time = core::Clock::Now().AddHours(-1);
    Inject(read);
    // The injected entry names nobody, which is why the text starts with the space that would
    // follow a name.
    EXPECT_THAT(Texts("tb_List"), ElementsAre(" joined the clan."));
    Tap("LH_ClanHistory/Close");

    // Shown directly with condition 4, from which one step forward gives "Open". This second
    // dialog must change the same condition as the first.
    LH_DlgClanCond::Instance()->Show({uint8_t{4}});
    Tap("LH_DlgClanCond/Next");
    Capture("other_condition_dialog");
    Tap("LH_DlgClanCond/Change");
    CloseNotice("The join condition has been changed");
    Tap("LH_DlgClanCond/Close");
    EXPECT_THAT(Texts("gr_Info"), Contains("Open"));

    // The founder may leave because Pilot2 has been removed. With another member present the same
    // step is refused, as the next test shows.
    Confirm("Leave");
    CloseNotice("You have left Starfall");
    WaitFor("gr_RecommendList");
    EXPECT_FALSE(Sees("Starfall"));
}

TEST_F(Clans, OneClientFoundsAndTheOtherAppliesIsAcceptedPromotedAndRemoved) {
    // Both clients run this same body and part at IsSecondPlayer. Their Meet calls must name the
    // same points in the same order (founded, applied, promoted, seen, removed), or one waits for
    // a point that the other does not reach.
    const std::string other = EnterLobbyTogether();
    if (IsSecondPlayer()) {
        // Meet hands over the text that the other client brought: the founder sends "5", the mark
        // of its clan.
        const std::string emblem = Meet("founded");
        Tap("bt_Clan");
        TapText("Starfall");
        Confirm("bt_Func");
        CloseNotice("You have applied to Starfall");
        // An application alone already gives the player the clan's emblem, before anyone accepts
        // it.
        EXPECT_EQ(std::to_string(NiStub_G2C::UserInfo->nClanMarkId), emblem);
        Tap("LH_ClanInfo/Close");
        Meet("applied");
        Meet("promoted");
        Tap("tg_Join");
        // An elder sees the applications, yet not the master's functions.
        WaitFor("tg_JoinRequest");
        EXPECT_FALSE(IsVisible("go_MasterFunc"));
        // Holds the founder back from demoting until the elder's view has been checked.
        Meet("seen");
        Meet("removed");
        // The client still shows the clan after the removal. The request behind this tab finds
        // out, and the notice leads back to the search.
        Tap("tg_Member");
        Tap("NL_Simple/OK");
        WaitFor("gr_RecommendList");
        return;
    }
    Tap("bt_Clan");
    Tap("tg_Create");
    CheckName("Starfall");
    PickEmblem();
    Tap("gr_Create/Next");
    Tap("Found");
    CloseNotice("Starfall has been founded");
    Tap("tg_JoinRequest");
    // The scripted application has to go first: once the badge is out, its return after "applied"
    // can only come from the other client.
    Confirm("IH_JoinRequest(Clone)/Refuse");
    WaitUntilGone("tg_JoinRequest/sp_New");
    Meet("founded", "5");

    Meet("applied");
    WaitFor("tg_JoinRequest/sp_New");
    Tap("tg_JoinRequest");
    TapText(other);
    WaitFor("LH_Info/lb_Nick");
    EXPECT_THAT(Texts("LH_Info"), Contains(other));
    Tap("LH_Info/Close");
    Confirm("IH_JoinRequest(Clone)/Accept");
    Tap("tg_Info");
    // Leaving is refused to the master while the other player is in the clan.
    Confirm("Leave");
    CloseNotice("only as the last member");
    Tap("tg_Member");
    TapText(other);
    Confirm("bt_Promote");
    WaitForText("Demote");
    Capture("elder");
    Meet("promoted");

    Meet("seen");
    Confirm("bt_Demote");
    Confirm("bt_Demote");
    CloseNotice(other + " has been removed");
    Meet("removed");
    Tap("tg_Info");
    Tap("History");
    WaitFor("UnreadLine");
    const std::string me = Nickname();
    EXPECT_THAT(Texts("tb_List"), IsSupersetOf({me + " accepted " + other + " into the clan.",
                                                me + " promoted " + other + ".",
                                                me + " removed " + other + " from the clan."}));
}

TEST_F(Clans, AServerThatFindsTheLevelTooLowClosesTheScreen) {
    EnterLobby();
    // Patched without a restart, unlike OpenScreenAs: the client still believes the old level and
    // lets the tap through, so the refusal must come from the server.
    sandbox.Patch(R"({"user": {"sLevel": 9}})");
    Tap("bt_Clan");
    CloseNotice("level 10");
    EXPECT_FALSE(IsVisible("LH_Clan"));
}

TEST_F(Clans, FoundingNeedsTheWholePrice) {
    // One gold short of 20,000. The name and emblem are in order, so the price is the one thing
    // missing: a question comes up and no request to found the clan is sent.
    OpenScreenAs(R"({"user": {"ulGold": 19999}})");
    Tap("tg_Create");
    CheckName("Starfall");
    PickEmblem();
    Tap("Found");
    WaitFor("NL_YN");
    EXPECT_THAT(sandbox.Requests("C_G_CLAN_CREATE"), IsEmpty());
}

TEST_F(Clans, AnApplicationNeedsThePointsAndCanBeWithdrawn) {
    // 100 points below what Apex Wardens asks, which is 1800.
    OpenScreenAs(R"({"user": {"nPvpPoint": 1700}})");
    Capture("recommended");
    TapText("Apex Wardens");
    WaitForText("Needs 1800 league points.");
    Capture("details");
    EXPECT_EQ(WaitFor("bt_Func").Get<toolkit::Button>()->GetState(),
              toolkit::Button::State::Disabled);
    // Touches a point on the screen instead of naming the button, so that nothing but the button's
    // disabled state keeps the request from being sent.
    TapAt(PointAt({0, -694}));
    EXPECT_THAT(sandbox.Requests("C_G_CLAN_JOIN"), IsEmpty());
    Press(engine::Key::Back);

    Tap("SearchField");
    Type("Night Relay");
    Tap("Search");
    Tap("gr_SearchResult/IH_Clan");
    // The same button applies and, once an application is pending, withdraws it.
    Confirm("bt_Func");
    CloseNotice("You have applied to Night Relay");
    Press(engine::Key::Back);
    Tap("tg_Create");
    // A pending application bars founding, and the screen stays on gr_Join.
    CloseNotice("Withdraw your application");
    WaitFor("gr_Join");
    Capture("applied");

    Tap("gr_Join/IH_Clan");
    Confirm("bt_Func");
    CloseNotice("has been withdrawn");
    WaitFor("gr_RecommendList");
    // Applying had put the clan's name into the player's record, and the withdrawal must clear it.
    EXPECT_EQ(NiStub_G2C::UserInfo->strClanName, "");

    Tap("gr_RecommendList/Refresh");
    // The list on screen may show Night Relay already, so the request is awaited before the text.
    RunUntil("the refreshed list", [&] { return !sandbox.Requests("C_G_CLAN_RECOMMEND").empty(); });
    WaitForText("Night Relay");
}

TEST_F(Clans, ExactlyTheRequiredPointsAdmitWithoutAQuestion) {
    // Meets the 1800 of Apex Wardens exactly, so the limit itself is enough. The button is tapped
    // without Confirm because no question may come up, and the player is in at once.
    OpenScreenAs(R"({"user": {"nPvpPoint": 1800}})");
    TapText("Apex Wardens");
    Tap("bt_Func");
    CloseNotice("You have joined Apex Wardens");
    WaitFor("gr_Info");
}

TEST_F(Clans, AMemberLooksAroundCollectsTheMissionCubeAndLeaves) {
    OpenScreen();
    JoinClan("Open Hangar");
    EXPECT_FALSE(IsVisible("tg_JoinRequest"));
    EXPECT_FALSE(IsVisible("go_MasterFunc"));
    Tap("tg_Member");
    Tap("Sort");
    Capture("members");
    Tap("IH_ClanMemberFull(Clone)");
    // A fellow member's details include ClanFight. Those of a member of another clan, opened
    // further down, do not.
    WaitFor("LH_Info/ClanFight");
    EXPECT_FALSE(IsVisible("bt_Promote"));
    Press(engine::Key::Back);

    Tap("tg_Rank");
    Tap("SearchField");
    Type("Apex Wardens");
    Tap("Search");
    WaitFor("BackToList");
    Capture("found");
    Tap("BackToList");
    EXPECT_THAT(Texts("gr_Rank"), Contains("Night Relay"));
    // Going back from the search shows the ranking that was fetched before, so the count stays at
    // one.
    EXPECT_EQ(sandbox.Requests("C_G_CLAN_RANK_LIST").size(), 1);
    Capture("ranking");
    // Each clan's own condition is drawn, though a member cannot apply.
    TapText("Night Relay");
    WaitForText("Applications need approval.");
    Tap("LH_ClanInfo/IH_ClanMember(Clone)");
    WaitFor("LH_Info/lb_Nick");
    EXPECT_FALSE(IsVisible("ClanFight"));
    Tap("LH_Info/Close");
    Tap("LH_ClanInfo/Close");

    // Patched before the tap on tg_Info, since opening that tab fetches the mission anew.
    sandbox.Patch(R"({"wins": 5})", "", "clan_mission");
    Tap("tg_Info");
    WaitForText("Mission complete");
    Capture("mission");
    Tap("MissionHelp");
    Capture("mission_help");
    Tap("go_ClanMissionInfo");
    Tap("sp_NextCube");
    WaitFor("LH_ShopUnit");
    Capture("mission_cube");
    Press(engine::Key::Back);
    Tap("bt_Receive");
    Tap("LH_ShopResult/bt_OpenAll");
    Tap("LH_ShopResult/bt_OK");
    WaitForText("Collected");

    Confirm("Leave");
    CloseNotice("You have left Open Hangar");
    WaitFor("gr_RecommendList");
}

TEST_F(Clans, ANoticeFromTheServerIsCutWhenItIsKept) {
    OpenScreen();
    JoinClan("Open Hangar");
    // Delivers the reply to a change of notice and gives the texts of the overview, so the caller
    // sees what was kept of the text.
    const auto notice_of = [&](const std::string& notice) {
        G_C_CLAN_MODI_MSG reply;
        reply.strMsg = notice;
        Inject(reply);
        CloseNotice("The notice has been changed");
        return Texts("gr_Info");
    };
    // The longest notice that its keyboard takes is kept whole, in the change's echo and in the
    // clan's record that each entry brings; a megabyte is cut.
    const std::string honest = KoreanWriter(2'000).Text(2'000);
    // Makes sure that the text is varied writing, with more than 700 different characters, rather
    // than a few repeated.
    ASSERT_GT(DistinctCharacters(honest), 700u);
    EXPECT_THAT(notice_of(honest), Contains(honest));
    // A copy of the entry on show, so that the injected one differs from it in the notice alone.
    G_C_CLAN_ENTER entry = *LH_Clan::Instance()->NetData;
    entry.MyClanInfo->strMsg = honest;
    Inject(entry);
    EXPECT_EQ(LH_Clan::Instance()->NetData->MyClanInfo->strMsg, honest);
    EXPECT_THAT(Texts("gr_Info"), Contains(honest));

    // 1,048,576 characters of one byte each, so cutting by bytes with substr gives the same text
    // as cutting by characters.
    const std::string hostile(1 << 20, 'n');
    EXPECT_THAT(notice_of(hostile), Contains(hostile.substr(0, kLongestKeptNotice)));
    entry.MyClanInfo->strMsg = hostile;
    // CPU time is taken, so that other work on the machine does not count against the one-second
    // limit.
    const auto took = CpuTimeOf([&] { Inject(entry); });
    RecordProperty("hostile_notice_entry_ms", std::to_string(took / 1ms));
    EXPECT_EQ(LH_Clan::Instance()->NetData->MyClanInfo->strMsg,
              hostile.substr(0, kLongestKeptNotice));
    EXPECT_LT(took, 1s);
    // A chat line's bound holds, for the same member of the chat's messages.
    Protocol::CChatPacket::CHAT_C_MESSAGE_SEND line;
    line.strMsg = hostile;
    KeepPlayersTexts(line);
    EXPECT_EQ(line.strMsg, hostile.substr(0, kLongestKeptLine));
}

TEST_F(Clans, ARemovedMemberIsLedBackToTheSearch) {
    OpenScreen();
    JoinClan("Open Hangar");
    // Takes the account out of the clan behind the client's back. The screen still shows the clan
    // until the next tab asks for the members.
    sandbox.Patch(R"({"user": {"bUserClanState": 0, "ClanIdx": "000000000000000000000000"}})");
    Tap("tg_Member");
    WaitFor("NL_Simple");
    WaitFor("gr_RecommendList");
    EXPECT_EQ(NiStub_G2C::UserInfo->bUserClanState, NetDefine::USER_CLAN_STATE::NONE);
}

TEST_F(Clans, TiesShareAPlaceAndADismissedMembersRowIsHidden) {
    OpenScreen();
    JoinClan("Open Hangar");
    G_C_CLAN_MEMBER_LIST list;
    // Low is sent first so that the order on screen has to come from the points. Ann and Bob share
    // place 1 with 900 each, and Low is 3rd, not 2nd, because two stand above.
    for (const auto& [name, points] : {std::pair{"Low", 700}, {"Ann", 900}, {"Bob", 900}}) {
        CClanMemberInfo& member = list.listMemberInfo.AddNew();
        // Each member needs an id of its own, as the dismissal below finds its row by UserIdx.
        member.UserIdx = ObjectId::GenerateNewId();
        member.strNickName = name;
        member.nMemPvpPoint = points;
        member.bUserClanState = ToInt(NetDefine::USER_CLAN_STATE::MEMBER);
    }
    Inject(list);
    EXPECT_THAT(Texts("IH_ClanMemberFull(Clone)#1"), IsSupersetOf({"Bob", "1"}));
    EXPECT_THAT(Texts("IH_ClanMemberFull(Clone)#2"), IsSupersetOf({"Low", "3"}));
    EXPECT_EQ(WaitFor("sp_Tag#2").Get<toolkit::Sprite>()->Name(), "frame_rank_02");

    // Index 1 is Ann in the order sent. The reply names no new state for her, and the client takes
    // that as a removal.
    Inject(MESSAGE(G_C_CLAN_APPOINT, m.UserIdx = list.listMemberInfo[1]->UserIdx));
    CloseNotice("Ann has been removed");
    EXPECT_THAT(Texts("gr_Member"), Not(Contains("Ann")));
    // The same list again must bring Ann's hidden row back into view.
    Inject(list);
    EXPECT_THAT(Texts("gr_Member"), IsSupersetOf({"Ann", "Bob", "Low"}));
}

TEST_F(Clans, AMissionWithoutAGoalHasAnEmptyBarAndReloadsOnlyWhenItRunsOut) {
    OpenScreen();
    JoinClan("Open Hangar");
    G_C_CLAN_ENTER entry = *LH_Clan::Instance()->NetData;
    // With a goal of 0 there is nothing to divide the progress by, and the bar must read 0.
    entry.MissionInfo->nMaxPoint = 0;
    entry.MissionInfo->dtCurMissionCloseTIme = core::Clock::Now().AddSeconds(3);
    Inject(entry);
    EXPECT_EQ(WaitFor("pb_MissionProgress").Get<toolkit::ProgressBar>()->Value(), 0);

    const size_t entries = sandbox.Requests("C_G_CLAN_ENTER").size();
    // Five seconds run past the deadline three seconds ahead. Exactly one more entry request shows
    // that the countdown's end reloads once and not at every frame after it.
    RunFor(5);
    EXPECT_EQ(sandbox.Requests("C_G_CLAN_ENTER").size(), entries + 1);

    // As from a server whose clock lags the device's: asking again would bring the same.
    entry.MissionInfo->dtCurMissionCloseTIme = core::Clock::Now().AddSeconds(-30);
    Inject(entry);
    RunFor(2);
    // The deadline was already 30 seconds past on arrival, so the count still stands at the single
    // reload from before.
    EXPECT_EQ(sandbox.Requests("C_G_CLAN_ENTER").size(), entries + 1);
    EXPECT_FALSE(MeGM::IsBlocked());
}

TEST_F(Clans, TheMissionHelpStaysOpenThroughATabChangeAndTheReloadAtTheMissionsEnd) {
    OpenScreen();
    JoinClan("Open Hangar");
    Tap("MissionHelp");
    Tap("tg_Member");
    WaitFor("gr_Member");
    // The tab's answer, which the injected one must follow. Its name is on screen before the
    // answer comes, and a push meanwhile lets the frames run on without it.
    const G_C_CLAN_ENTER* shown = LH_Clan::Instance()->NetData.get();
    Tap("tg_Info");
    // Each answer puts a new object into NetData, so a changed address tells that it has come. The
    // old pointer is just compared, as its object may be gone.
    RunUntil("the tab's answer", [&] { return LH_Clan::Instance()->NetData.get() != shown; });
    EXPECT_TRUE(IsVisible("go_ClanMissionInfo"));

    G_C_CLAN_ENTER entry = *LH_Clan::Instance()->NetData;
    // The lobby's messages carry whole seconds, so one second ahead could land within a frame of
    // now, and a deadline that is never seen counting down reloads nothing.
    entry.MissionInfo->dtCurMissionCloseTIme = core::Clock::Now().AddSeconds(2);
    Inject(entry);
    const size_t entries = sandbox.Requests("C_G_CLAN_ENTER").size();
    // One second more than the deadline, to leave time for the reload.
    RunFor(3);
    // An assertion, because the help staying open proves nothing unless the reload has happened.
    ASSERT_EQ(sandbox.Requests("C_G_CLAN_ENTER").size(), entries + 1);
    EXPECT_TRUE(IsVisible("go_ClanMissionInfo"));
    Capture("help_after_reload");
    Tap("go_ClanMissionInfo");
    EXPECT_FALSE(IsVisible("go_ClanMissionInfo"));
}

}  // namespace

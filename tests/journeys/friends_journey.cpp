// Friends, presents, notes, profiles and friendly matches.
#include "engine/templates/template.h"
#include "list_items/social/friend_request_rows.h"
#include "lobby/social/friends_screen.h"
#include "lobby/social/player_profile.h"
#include "net/define/economy_enums.h"
#include "tests/journeys/social_steps.h"
#include "toolkit/toolkit.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

/// One real client among the sandbox's scripted players.
class Friends : public SocialJourney {
protected:
    Friends() { EnterLobby(); }

    // Works on the requests page, where the search field is, so that tab has to be open first.
    void Search(const std::string& member_code) {
        Tap("LH_Friend/IDinput");
        Type(member_code);
        Tap("LH_Friend/Search");
    }

    /// Ends on the friend list.
    void Befriend(const std::string& member_code) {
        Tap("LH_Main/Friends");
        Tap("RequestsTab");
        WaitForText("Recommended");
        Capture("requests");
        Search(member_code);
        WaitForText("Search results");
        Tap("gr_RecommendFriend/bt_Active");
        // Waits for the button to go, as the sign that the request has gone through, before the
        // other tab is opened.
        WaitUntilGone("gr_RecommendFriend/bt_Active");
        Tap("FriendsTab");
        // The account starts with one friend, so the new one makes two.
        WaitForText("(2/30)");
    }
};

TEST_F(Friends, AFriendIsFoundGivenAPresentWrittenToAndRemoved) {
    Befriend("1003");
    Tap("LH_Friend/Sort");
    Capture("friends");
    TapText("Take present");
    CloseNotice("gave you");
    Tap("LH_GetBox/OK");
    Tap("bt_AllReceive");
    Tap("LH_GetBox/OK");
    Tap("bt_AllSend");
    CloseNotice("presents were sent");

    TapText("Profile");
    WaitFor("LH_Info/Write");
    Capture("profile");
    Tap("LH_Info/Write");
    Tap("LH_Message/Input_Main");
    Type("안녕하세요, good luck out there!");
    Capture("note");
    Tap("LH_Message/Send");
    Tap("NL_YN/Yes");
    CloseNotice("message was sent");

    Tap("LH_Info/Remove");
    Tap("NL_YN/Yes");
    CloseNotice("no longer your friend");
    WaitForText("(1/30)");
}

TEST_F(Friends, ARequestIsAcceptedAndTheNicknameChanged) {
    Tap("LH_Main/Friends");
    Tap("RequestsTab");
    Tap("gr_Accept/Accept");
    CloseNotice("are now friends");
    // A single request was waiting, so the page falls back to its empty text.
    EXPECT_TRUE(Sees("None at the moment"));
    Press(engine::Key::Back);

    Tap("LH_Main/Profile");
    Tap("LH_Info/Rename");
    Tap("in_Nick");
    Type("Orion");
    Tap("go_Change");
    CloseNotice("nickname was changed");
    Press(engine::Key::Back);
    EXPECT_THAT(Texts("LH_Main/Profile"), Contains("Orion"));
}

TEST_F(Friends, AnAcceptedInvitationLeadsIntoAFriendlyMatch) {
    Tap("LH_Main/Friends");
    Tap("bt_AllReceive");
    Tap("LH_GetBox/OK");
    // The row itself opens the profile, before any present has been sent.
    Tap("LH_Friend/go_Figure");
    WaitFor("LH_Info/Fight");
    Capture("profile_from_row");
    Tap("LH_Info/Fight");
    RunUntil("the match to start",
             [] { return BiBattleInfo::BattleStatus == BiBattleInfo::STATUS::PLAY; });
    EXPECT_EQ(BiBattleInfo::GameMode, NetDefine::GAME_MODE::PVP_FRIEND);

    Tap("bt_Chat");
    Capture("quick_chat");
    TapText("Good luck!");
    WaitFor("Own/Bubble");
    Capture("friendly_match");
}

TEST_F(Friends, AnUnknownMemberCodeLeavesThePageAsItWas) {
    Tap("LH_Main/Friends");
    Tap("RequestsTab");
    Search("999");
    CloseNotice("No player has that member code");
    EXPECT_TRUE(Sees("Recommended"));
}

TEST_F(Friends, AnInvitationIsPutToAnIdlePlayerOnly) {
    const std::string invitation = R"({"FrMatch":{"ReqUser":{"strNickName":"Mina"}}})";
    // Hands the game the raw message as if the server had pushed it, so no scripted player has to
    // act.
    NiStub_G2C::Dispatch("G_C_FRIEND_MATCH_REQ_TO", invitation);
    WaitForText("Mina challenges you");
    NiStub_G2C::Dispatch("G_C_FRIEND_MATCH_CANCEL", "{}");
    CloseNotice("called off");
    EXPECT_FALSE(IsVisible("NL_YN"));

    Tap("NP_Top/Chat");
    NiStub_G2C::Dispatch("G_C_FRIEND_MATCH_REQ_TO", invitation);
    RunFrames(2);
    EXPECT_FALSE(IsVisible("NL_YN"));
    // The invitation gets its answer although the player was not asked, so the inviter is not left
    // waiting.
    EXPECT_THAT(sandbox.Requests(), Contains("C_G_FRIEND_MATCH_RES_FROM"));
}

TEST_F(Friends, RequestsAreSentAndRefusedFromProfiles) {
    Tap("LH_Main/Friends");
    // The bubble closes when it is tapped, or anywhere else, but the tap goes no further.
    Tap("LH_Friend/Help");
    Capture("help");
    Tap("go_HelpPopup/Bubble");
    EXPECT_FALSE(IsVisible("go_HelpPopup"));
    Tap("LH_Friend/Help");
    TapAt(PointAt({-80, 644}));  // the requests tab, under the bubble's edge
    EXPECT_FALSE(IsVisible("go_HelpPopup"));
    // Still the friend list: had the tap gone through the bubble, the requests tab would have
    // opened.
    EXPECT_TRUE(IsVisible("LH_Friend/Friends"));
    Capture("help_closed");
    Tap("RequestsTab");
    Tap("gr_Accept/Info");
    WaitFor("LH_Info/Refuse");
    Capture("asked");
    Tap("LH_Info/Refuse");
    WaitForText("None at the moment");
    EXPECT_FALSE(IsVisible("LH_Info"));
    WaitUntilGone("LH_Friend/go_New");

    Tap("gr_RecommendFriend/bt_Info");
    Tap("GO_FrReqBtn");
    CloseNotice("request was sent");
    Tap("FriendsTab");
    WaitForText("(2/30)");
}

TEST_F(Friends, TheListIsSortedByLoginOrByPoints) {
    Tap("LH_Main/Friends");
    WaitForText("(1/30)");
    G_C_FRIEND_ENTER list;
    // Each entry is a name, the hours since the player was last online, and the points. No two
    // entries share a value, so each order has one right answer.
    for (const auto& [name, hours_away, points] :
         {std::tuple{"Old", 50, 900}, {"Here", 0, 300}, {"Late", 2, 1200}, {"Low", 3, 100}}) {
        CFriend& player = list.listFriend.AddNew();
        player.strNickName = name;
        player.nPvpPoint = points;
        player.bConnect = hours_away == 0;
        // Here is online but gets the oldest logout, 99 hours ago, against 50 for Old. Sorting by
        // that time alone would put Here last, so its first place shows that being online counts
        // before the time.
        player.dtDisConTime = core::Clock::Now().AddHours(player.bConnect ? -99 : -hours_away);
    }
    const auto order = [&] {
        // Reads the rows anew on each call, from the data behind them, in the grid's own order.
        std::vector<std::string> names;
        for (engine::Object* row : WaitFor("LH_Friend/Grid").Get<toolkit::Grid>()->Items())
            names.push_back(row->Get<IH_Friend>()->data->strNickName);
        return names;
    };
    Inject(list);
    Capture("by_login");
    EXPECT_THAT(order(), ElementsAre("Here", "Late", "Low", "Old"));
    Tap("LH_Friend/Sort");
    Capture("by_rank");
    EXPECT_THAT(order(), ElementsAre("Late", "Old", "Here", "Low"));
}

TEST_F(Friends, RepliesAboutUnknownFriendsGoodsAndProfilesDoNoHarm) {
    // The goods of an unknown type below make the game log an error with this word in it, which
    // would otherwise fail the journey when it ends.
    AllowError("dicItemGoods");
    Tap("LH_Main/Friends");
    WaitForText("(1/30)");
    const ObjectId stranger = ObjectId::GenerateNewId();
    G_C_FRIEND_PRESENT_RECV present;
    present.FrUserIdx = stranger;
    CGoodsAddInfo& gold = present.listGoods.AddNew();
    gold.nGoodsType = ToInt(NetDefine::GOODS_TYPE::GOLD);
    gold.ulGoods = 777777;
    CGoodsAddInfo& unknown = present.listGoods.AddNew();
    // Type and amount are both 3. The x3 in the notice is the amount, and the two spaces before it
    // are where the goods' name would stand.
    unknown.nGoodsType = unknown.nAddGoods = 3;
    Inject(present);
    CloseNotice(" gave you  x3");
    Tap("LH_GetBox/OK");
    // ulGoods is the balance after the present and not the amount given, so the gold becomes
    // exactly this number, whatever it was before.
    EXPECT_EQ(NiStub_G2C::MyGold_RP.Value(), 777777);

    Inject(MESSAGE(G_C_FRIEND_DEL, m.FrUserIdx = stranger));
    CloseNotice("no longer your friend");
    // One request comes from opening the page and one from the removal, after which the game asks
    // for the list again.
    EXPECT_EQ(sandbox.Requests("C_G_FRIEND_ENTER").size(), 2);

    TapText("Take present");
    CloseNotice("gave you");
    Tap("LH_GetBox/OK");
    TapText("Send present");
    TapText("Profile");
    Tap("LH_Info/Write");
    // Read before the reply arrives. The reply names a stranger, and the notice has to name the
    // player whose profile is open.
    const std::string recipient = LH_Info::Instance()->NetData->strNickName;
    Inject(MESSAGE(G_C_POST_FRIEND_SEND, m.FrUserIdx = stranger));
    CloseNotice("was sent to " + recipient);

    NiStub_G2C::Dispatch("G_C_PLAYER_INFO", R"({"PlayerInfo": null})");
    CloseNotice("userdata is null");
    EXPECT_FALSE(IsVisible("LH_Info"));
}

TEST_F(Friends, TheCombinedRequestRowAnswersAFriendRequest) {
    Tap("LH_Main/Friends");
    Tap("RequestsTab");
    // Borrows the data of a request that is really waiting, so that the server has something to
    // accept when the new row is tapped.
    const auto request = WaitFor("gr_Accept").Child(0)->Get<IH_FriendAccept>()->data;
    engine::Object& row =
        engine::Instantiate("lobby/social/accept_row", &LH_Friend::Instance()->object());
    row.SetLocalPosition({0, 770, 0});
    row.Get<IH_Accept>()->SetData(request);
    Capture("row");
    EXPECT_THAT(Texts("IH_Accept"), Contains(request->strNickName));
    Tap("IH_Accept/Accept");
    CloseNotice(request->strNickName + " are now friends");
}

/// The first player asks, and the second answers.
class TwoFriends : public SocialJourney {
protected:
    TwoFriends()
        : SocialJourney({.preset = "veteran", .settings = {{"sandbox.login_wait_ms", "600000"}}}) {}

    /// Leaves the first player in the second's profile, and the second on the friend list.
    void BecomeFriendsAndGiveAPresent() {
        other = EnterLobbyTogether();
        Tap("LH_Main/Friends");
        // The second player opens the requests tab after the first has asked, so that the request
        // is there when the page loads.
        if (IsSecondPlayer()) Meet("the request");
        Tap("RequestsTab");
        if (IsSecondPlayer()) {
            TapInRow("gr_Accept", other, "Accept");
            CloseNotice("You and " + other + " are now friends");
        } else {
            TapInRow("gr_RecommendFriend", other, "bt_Active");
            Meet("the request");
        }
        // Until the second player has accepted, the first would not find two friends in the list.
        Meet("the answer");
        // The second player opens its friend list after the present has been sent, and so finds it
        // there to be taken.
        if (IsSecondPlayer()) Meet("the present");
        Tap("FriendsTab");
        WaitForText("(2/30)");
        if (IsSecondPlayer()) return;
        TapInRow("LH_Friend/Grid", other, "bt_Active");
        TapText("Profile");
        Meet("the present");
    }

    std::string other;
};

TEST_F(TwoFriends, ARequestAPresentAndANoteArrive) {
    BecomeFriendsAndGiveAPresent();
    if (!IsSecondPlayer()) {
        Tap("LH_Info/Write");
        Tap("LH_Message/Input_Main");
        Type("오늘 밤 한 판 어때요? Rematch tonight?");
        Confirm("LH_Message/Send");
        CloseNotice("was sent to " + other);
        Meet("the note");
        return;
    }
    const int energy = sandbox.Stored(Nickname()).energy;
    TapInRow("LH_Friend/Grid", other, "bt_Active");
    WaitForText(other + " gave you");
    Capture("present");
    CloseNotice("gave you");
    Tap("LH_GetBox/OK");
    EXPECT_GT(sandbox.Stored(Nickname()).energy, energy);

    Meet("the note");
    Tap("LH_Friend/Close");
    Tap("Mail");
    Tap("Notes");
    // The list shows the first 15 characters of the note and then dots. Korean letters and spaces
    // count as one each, so the cut falls after the R of Rematch.
    TapText("[오늘 밤 한 판 어때요? R...]");
    WaitForText("오늘 밤 한 판 어때요? Rematch tonight?");
}

TEST_F(TwoFriends, AnInvitationFindsThemBusyIsRefusedIsWithdrawnAndLeadsIntoABattle) {
    BecomeFriendsAndGiveAPresent();
    // The two branches run at once in two processes, and both must meet at the same points in the
    // same order: busy, turned away, idle, refused, asked again, withdrawn. A point met on one
    // side alone would hold that side until it gives up.
    if (IsSecondPlayer()) {
        Tap("LH_Friend/Close");
        Tap("bt_Shop");
        WaitFor("LH_Shop");
        Meet("busy");
        Meet("turned away");
        EXPECT_FALSE(IsVisible("NL_YN"));
        Press(engine::Key::Back);
        WaitForLobby();
        Meet("idle");
        WaitForText(other + " challenges you");
        Capture("invitation");
        Tap("NL_YN/No");
        Meet("refused");
        WaitFor("NL_YN");
        // Tells the first player that the dialog is up. A withdrawal before that could leave no
        // dialog to be called off.
        Meet("asked again");
        CloseNotice("called off");
        Meet("withdrawn");
        Tap("NL_YN/Yes");
    } else {
        Meet("busy");
        Tap("LH_Info/Fight");
        CloseNotice(other + " cannot play right now");
        Meet("turned away");
        Meet("idle");
        Tap("LH_Info/Fight");
        CloseNotice(other + " declined");
        Meet("refused");
        Tap("LH_Info/Fight");
        Meet("asked again");
        Capture("waiting");
        Tap("BT_Cancel");
        WaitUntilGone("LH_Matching");
        Meet("withdrawn");
        Tap("LH_Info/Fight");
    }
    WaitForPlay();
    EXPECT_EQ(BiBattleInfo::GameMode, NetDefine::GAME_MODE::PVP_FRIEND);
    Meet("the battle");
    if (IsSecondPlayer()) {
        Press(engine::Key::Back);
        Tap("NL_YN/Yes");
    }
    // Called for its wait and not for the point: the capture is taken once the exit button of the
    // result screen can be touched.
    PointOf("DH_PVPF/go_ExitBtn");
    Capture("result");
    LeaveBy("DH_PVPF/go_ExitBtn");
    EXPECT_TRUE(IsVisible("LH_Main"));
}

}  // namespace

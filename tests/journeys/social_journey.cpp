// Friends, profiles and the chat, with the sandbox's scripted players.
#include "battle_client/battle_info.h"
#include "core/text.h"
#include "handlers/game_handlers.h"
#include "lobby/social/chat_screen.h"
#include "tests/journeys/journey.h"

namespace {

// Takes a player through the friend list, presents, profiles, notes, friendly matches and the
// chat, with the other side played by the sandbox. The constructor enters the lobby, so each test
// starts there, and the helpers move on from whichever screen the previous step left open. Most
// steps go through taps and typed text, with a wait for the text that proves the answer has
// arrived. Messages that other players would cause are dispatched to the client directly or added
// to the chat screen, and the requests recorded by the sandbox show how the client answered them.
class Social : public Journey {
protected:
    Social() { EnterLobby(); }

    // Waits until the notice has gone, because the next tap could otherwise meet it instead of the
    // screen below.
    void CloseNotice(const std::string& part_of_its_text) {
        WaitForText(part_of_its_text);
        Press(engine::Key::Back);
        WaitUntilGone("NL_Simple");
    }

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
        // The button disappears once the request has been dealt with, so the tab is not changed
        // before that.
        WaitUntilGone("gr_RecommendFriend/bt_Active");
        Tap("FriendsTab");
        // The account starts with one friend, so the count of two shows that the new one was
        // added.
        WaitForText("(2/30)");
    }

    void Say(const std::string& text) {
        Tap("LH_Chat/Input_Msg");
        Type(text);
        Press(engine::Key::Enter);
    }

    void GoToChannel(const std::string& number) {
        Tap("LH_Chat/Channel");
        // The field for the number comes up with the tap. Two frames let it get ready before the
        // typing starts.
        RunFrames(2);
        Type(number);
        Press(engine::Key::Enter);
    }
};

TEST_F(Social, AFriendIsFoundGivenAPresentWrittenToAndRemoved) {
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
    // Back to the one friend that the account began with.
    WaitForText("(1/30)");
}

TEST_F(Social, ARequestIsAcceptedAndTheNicknameChanged) {
    Tap("LH_Main/Friends");
    Tap("RequestsTab");
    Tap("gr_Accept/Accept");
    CloseNotice("are now friends");
    // The accepted request has to leave the list, which was its only entry.
    EXPECT_TRUE(Sees("None at the moment"));
    Press(engine::Key::Back);

    Tap("LH_Main/Profile");
    Tap("LH_Info/Rename");
    Tap("in_Nick");
    Type("Orion");
    Tap("go_Change");
    CloseNotice("nickname was changed");
    Press(engine::Key::Back);
    EXPECT_THAT(Texts("LH_Main/Profile"), testing::Contains("Orion"));
}

TEST_F(Social, AnAcceptedInvitationLeadsIntoAFriendlyMatch) {
    Tap("LH_Main/Friends");
    Tap("bt_AllReceive");
    Tap("LH_GetBox/OK");
    TapText("Send present");
    TapText("Profile");
    Tap("LH_Info/Fight");
    // Nobody answers by hand here: the sandbox's player accepts, and the match starts from that.
    RunUntil("the match to start",
             [] { return BiBattleInfo::BattleStatus == BiBattleInfo::STATUS::PLAY; });
    EXPECT_EQ(BiBattleInfo::GameMode, NetDefine::GAME_MODE::PVP_FRIEND);

    Tap("bt_Chat");
    Capture("quick_chat");
    TapText("Good luck!");
    WaitFor("Own/Bubble");
    Capture("friendly_match");
}

TEST_F(Social, AnUnknownMemberCodeLeavesThePageAsItWas) {
    Tap("LH_Main/Friends");
    Tap("RequestsTab");
    Search("999");
    CloseNotice("No player has that member code");
    EXPECT_TRUE(Sees("Recommended"));
}

TEST_F(Social, AnInvitationIsPutToAnIdlePlayerOnly) {
    const std::string invitation = R"({"FrMatch":{"ReqUser":{"strNickName":"Mina"}}})";
    NiStub_G2C::Dispatch("G_C_FRIEND_MATCH_REQ_TO", invitation);
    WaitForText("Mina challenges you");
    // Calling off the invitation must take away the question too, or the player could accept a
    // match that no longer exists.
    NiStub_G2C::Dispatch("G_C_FRIEND_MATCH_CANCEL", "{}");
    CloseNotice("called off");
    EXPECT_FALSE(IsVisible("NL_YN"));

    // With the chat open the player is no longer idle. The same invitation must then be answered
    // by the client itself, without a question.
    Tap("NP_Top/Chat");
    NiStub_G2C::Dispatch("G_C_FRIEND_MATCH_REQ_TO", invitation);
    RunFrames(2);
    EXPECT_FALSE(IsVisible("NL_YN"));
    EXPECT_THAT(sandbox.Requests(), testing::Contains("C_G_FRIEND_MATCH_RES_FROM"));
}

TEST_F(Social, ChatLinesAreEchoedCutAndKept) {
    Tap("NP_Top/Chat");
    Say("안녕 everyone");
    WaitForText("안녕 everyone");

    std::string pasted;
    // Each of these characters takes three bytes in UTF-8, so the text has 120 characters but 360
    // bytes. A limit counted in bytes would cut it after 33.
    for (int i = 0; i < 120; ++i) pasted += "가";
    Tap("LH_Chat/Input_Msg");
    Type(pasted);
    CloseNotice("100 characters");
    Tap("LH_Chat/Send");
    // Exactly one line must match the first 100 characters, so the text was shortened and not
    // refused or sent twice.
    RunUntil("the cut line", [&] {
        return std::ranges::count(Texts("tb_Normal"), core::TextPrefix(pasted, 100)) == 1;
    });

    GoToChannel("9999");
    WaitForText("no such channel");
    GoToChannel("2");
    WaitForText("entered channel 2");
    Tap("ClanTab");
    CloseNotice("Join a clan");

    // Leaves the chat after a change of channel and comes back, so the first line must have
    // outlived both.
    Press(engine::Key::Back);
    Tap("NP_Top/Chat");
    WaitForText("안녕 everyone");
    Capture("chat");
}

TEST_F(Social, AFloodOfLinesKeepsTheLastHundredAndNamesTheSenderOnce) {
    Tap("NP_Top/Chat");
    Protocol::CChatPacket::CHAT_C_MESSAGE_SEND line;
    line.UserInfo->strNickName = "Mina";
    line.UserInfo->bLeague = 5;
    line.dtTime = core::Clock::UtcNow();
    for (int i = 1; i <= 130; ++i) {
        if (i == 128) LH_Chat::Instance()->ChangeChannel(7);
        line.strMsg = "Line " + std::to_string(i);
        LH_Chat::Instance()->AddChat_Normal(line);
    }
    // Until the list has been laid out, the new rows are visible but not yet in their places.
    RunFor(1);
    EXPECT_TRUE(Sees("Line 130"));
    // The 130 lines are more than the list holds, so the oldest rows must have been dropped.
    EXPECT_EQ(WaitFor("tb_Normal").ChildCount(), 100);
    // All the lines have the same sender, and the name must head them once instead of being
    // repeated on each row.
    EXPECT_EQ(std::ranges::count(Texts("tb_Normal"), "Mina"), 1);

    Tap("tb_Normal/GO_Profile");
    WaitForText("Add friend");
    Capture("sender");
}

}  // namespace

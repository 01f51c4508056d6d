// The lobby's chat: its channels, its clan tab and its history.
#include <chrono>
#include "app/game_manager.h"

#include "connection/chat_handlers.h"
#include "connection/chat_proxy.h"
#include "connection/kept_texts.h"
#include "connection/network_manager.h"
#include "connection/socket_io_connection.h"
#include "core/text.h"
#include "list_items/social/chat_rows.h"
#include "lobby/social/chat_screen.h"
#include "net/protocol/chat_messages.h"
#include "tests/journeys/social_steps.h"
#include "ui/wait_indicator.h"

namespace {

using namespace Protocol::CChatPacket;
using testing::Contains;
using testing::IsSupersetOf;

class Chat : public SocialJourney {
protected:
    Chat() : SocialJourney({.preset = "veteran"}) {
        // The history lasts as long as the process.
        NiStub_Chat2C::NormalMsgList.clear();
        NiStub_Chat2C::ClanMsgList.clear();
    }

    void OpenChat() {
        EnterLobby();
        Tap("NP_Top/Chat");
    }

    static CHAT_C_MESSAGE_SEND LineOfMina(int number) {
        CHAT_C_MESSAGE_SEND line;
        line.UserInfo->strNickName = "Mina";
        line.UserInfo->bLeague = 5;
        line.dtTime = core::Clock::UtcNow();
        line.strMsg = "Line " + std::to_string(number);
        return line;
    }

    void Say(const std::string& text) {
        Tap("LH_Chat/Input_Msg");
        Type(text);
        Press(engine::Key::Enter);
    }

    void GoToChannel(const std::string& number) {
        Tap("LH_Chat/Channel");
        RunFrames(2);
        Type(number);
        Press(engine::Key::Enter);
    }
};

TEST_F(Chat, AChangeOfChannelOutlivesTheChatLink) {
    OpenChat();
    sandbox.FailNext("C_CHAT_CHANGE_CHANNEL", "cut");
    GoToChannel("2");
    RunUntil("the request", [&] { return !sandbox.Requests("C_CHAT_CHANGE_CHANNEL").empty(); });
    PointOf("LH_Chat/Channel");

    // As after the last attempt to reconnect.
    CiNetworkMgr::chatClient->Close();
    GoToChannel("3");
    WaitForText("entered channel 3");
    Say("Back again");
    WaitForText("Back again");
    Tap("LH_Chat/Close");
    Tap("NP_Top/Chat");
    EXPECT_TRUE(Sees("entered channel 3"));
}

TEST_F(Chat, ChatLinesAreEchoedCutAndKept) {
    OpenChat();
    Say("안녕 everyone");
    WaitForText("안녕 everyone");

    std::string pasted;
    for (int i = 0; i < 120; ++i) pasted += "가";
    Tap("LH_Chat/Input_Msg");
    Type(pasted);
    CloseNotice("100 characters");
    Tap("LH_Chat/Send");
    RunUntil("the cut line", [&] {
        return std::ranges::count(Texts("tb_Normal"), core::TextPrefix(pasted, 100)) == 1;
    });

    GoToChannel("9999");
    WaitForText("The last one is 10");
    GoToChannel("99999999999");
    GoToChannel("1");
    WaitForText("on that channel already");
    // The lines of the channel left stay, above the notice of the new one.
    Tap("LH_Chat/Channel");
    RunFrames(2);
    EXPECT_THAT(Texts("Prompt"),
                IsSupersetOf({"Channel", "Type the number of the channel to go to."}));
    Capture("channel_prompt");
    Type("2");
    Press(engine::Key::Enter);
    WaitForText("entered channel 2");
    EXPECT_TRUE(Sees("안녕 everyone"));
    RunFor(0.5);
    Capture("channel_changed");
    Tap("ClanTab");
    CloseNotice("Join a clan");

    Press(engine::Key::Back);
    Tap("NP_Top/Chat");
    WaitForText("안녕 everyone");
    Capture("chat");
    EXPECT_EQ(sandbox.Requests("C_G_CHAT_SERVER_INFO").size(), 2);
}

TEST_F(Chat, LongLinesThatArriveWhileTheChatIsClosedAreCutWhenKeptAndOpenInGoodTime) {
    EnterLobby();
    // Each as long as the longest line of the history that a player can send, or 400 times that.
    std::string honest;
    for (int i = 0; i < 100; ++i) honest += "가";
    const auto line = [](int number) {
        return "Hostile " + std::to_string(number) + " " + std::string(40'000, 'a');
    };
    for (int number = 1; number <= 99; ++number)
        NiProxy_C2Chat::Request_C_CHAT_MESSAGE_SEND({}, line(number));
    NiProxy_C2Chat::Request_C_CHAT_MESSAGE_SEND({}, honest);
    const auto kept = [](std::string_view start) {
        return std::ranges::count_if(NiStub_Chat2C::NormalMsgList, [&](const auto& entry) {
            return entry.Msg && entry.Msg->strMsg.starts_with(start);
        });
    };
    RunUntil(
        "the lines", [&] { return kept(honest) == 1; }, 30);
    EXPECT_EQ(kept("Hostile 99 "), 1);
    for (const auto& entry : NiStub_Chat2C::NormalMsgList) {
        if (entry.Msg) {
            EXPECT_LE(core::TextLength(entry.Msg->strMsg), kLongestKeptLine);
        }
    }

    const auto started = std::chrono::steady_clock::now();
    Tap("NP_Top/Chat");
    WaitForText("Hostile 99 ");
    RunFrames(3);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    RecordProperty("open_seconds", std::to_string(took.count()));
    EXPECT_LT(took.count(), 2.0);
}

TEST_F(Chat, ASendersNameIsCutWhenTheHistoryKeepsIt) {
    EnterLobby();
    // The history keeps each line's author, which the chat's rows show whenever it opens: the
    // longest name that a player may take is kept whole, and one of 6,000 characters, as long as
    // the server's records let this test write, is cut. The sender's own lines name nobody, so
    // the cost of showing other players' is told by the ranking's test of the replies.
    std::string honest;
    for (int i = 0; i < 12; ++i) honest += "별";
    const auto rename = [&](const std::string& name) {
        sandbox.Patch(R"({"user": {"strNickName": ")" + name + R"("}})");
    };
    const auto author_of = [](std::string_view line) -> std::string {
        for (const auto& entry : NiStub_Chat2C::NormalMsgList) {
            if (entry.Msg && entry.Msg->strMsg == line) return entry.Msg->UserInfo->strNickName;
        }
        return "";
    };
    rename(honest);
    NiProxy_C2Chat::Request_C_CHAT_MESSAGE_SEND({}, "Honest");
    // The line goes over the chat link and the rename over another, which may overtake it.
    RunUntil("the honest line", [&] { return !author_of("Honest").empty(); });
    rename(std::string(6'000, 'n'));
    // The history keeps 100 entries, one of them the channel's.
    for (int number = 1; number <= 90; ++number)
        NiProxy_C2Chat::Request_C_CHAT_MESSAGE_SEND({}, "Line " + std::to_string(number));
    RunUntil(
        "the lines", [&] { return !author_of("Line 90").empty(); }, 30);
    EXPECT_EQ(author_of("Honest"), honest);
    for (const auto& entry : NiStub_Chat2C::NormalMsgList) {
        if (entry.Msg) {
            EXPECT_LE(core::TextLength(entry.Msg->UserInfo->strNickName), kLongestKeptName);
        }
    }
}

TEST_F(Chat, AFloodOfLinesKeepsTheLastHundredAndNamesTheSenderOnce) {
    OpenChat();
    for (int i = 1; i <= 130; ++i) {
        if (i == 128) LH_Chat::Instance()->ChangeChannel(7);
        LH_Chat::Instance()->AddChat_Normal(LineOfMina(i));
    }
    // Until the list has been laid out, the new rows are visible but not yet in their places.
    RunFor(1);
    EXPECT_TRUE(Sees("Line 130"));
    EXPECT_EQ(WaitFor("tb_Normal").ChildCount(), 100);
    EXPECT_EQ(std::ranges::count(Texts("tb_Normal"), "Mina"), 1);

    Tap("tb_Normal/GO_Profile");
    WaitForText("Add friend");
    Capture("sender");
}

TEST_F(Chat, ANewBubbleAndAnOpenedPopupShowAtTheirThirdFrame) {
    OpenChat();
    WaitFor("LH_Chat/Input_Msg");
    const auto seen_after = [&](int frames, const char* text) {
        RunFrames(frames);
        return Sees(text);
    };
    LH_Chat::Instance()->AddChat_Normal(LineOfMina(1));
    EXPECT_FALSE(seen_after(2, "Line 1"));
    EXPECT_TRUE(seen_after(1, "Line 1"));

    const auto bubbles = WaitFor("tb_Normal").GetAllInChildren<IH_OtherChat>();
    const auto shown = std::ranges::find_if(
        bubbles, [](const IH_OtherChat* bubble) { return bubble->object().IsActiveInHierarchy(); });
    ASSERT_NE(shown, bubbles.end());
    (*shown)->PopUP(true, false, false);
    EXPECT_FALSE(seen_after(2, "Add friend"));
    EXPECT_TRUE(seen_after(1, "Add friend"));
    Capture("popup");
}

TEST_F(Chat, AReaderWhoScrolledBackStaysThereAndTheOldestRowMayGoWhileItIsAskedAbout) {
    OpenChat();
    LH_Chat& screen = *LH_Chat::Instance();
    for (int i = 1; i <= 100; ++i) screen.AddChat_Normal(LineOfMina(i));
    WaitForText("Line 100");
    Drag(PointAt({200, 400}), PointAt({200, -600}));
    RunFor(3);
    screen.AddChat_Normal(LineOfMina(101));
    RunFor(1);
    EXPECT_FALSE(Sees("Line 101"));

    // Both notices replace a bubble in one frame.
    screen.CurPopupChat = WaitFor("tb_Normal").Child(0)->Get<IH_OtherChat>();
    screen.ChangeChannel(2);
    screen.ChangeChannel(3);
    MeGM::ResponseWait()->Show();
    RunFrames();
    Inject(G_C_FRIEND_CHECK{});
    EXPECT_FALSE(MeGM::IsBlocked() || Sees("Add friend"));
    EXPECT_EQ(WaitFor("tb_Normal").ChildCount(), 100);
}

TEST_F(Chat, TheFirstRowKeepsItsSenderWhenTheWindowOpensAgain) {
    NiStub_Chat2C::NormalMsgList.push_back(
        {.Msg = std::make_shared<CHAT_C_MESSAGE_SEND>(LineOfMina(1))});
    OpenChat();
    Tap("LH_Chat/Close");
    Tap("NP_Top/Chat");
    // The bubbles fade in anew.
    WaitForText("Line 1");
    EXPECT_THAT(Texts("tb_Normal"), IsSupersetOf({"Mina", "Line 1"}));
}

TEST_F(Chat, ALonePlayerIsGreetedAndBefriendsTheSender) {
    OpenChat();
    Say("Anyone here?");
    WaitForText("Hello, " + Nickname());
    // The next frame puts the new row in its place.
    RunFrames();
    for (const bool is_friend : {false, true}) {
        Tap("tb_Normal/GO_Profile");
        Tap("bt_FrRequest");
        if (is_friend) CloseNotice("already friends");
    }
    EXPECT_EQ(sandbox.Requests("C_G_FRIEND_REQ_ADD").size(), 1);
}

TEST_F(Chat, LinesReachTheOtherClientInPublicInTheClanAndOnAnotherServer) {
    const std::string other = EnterLobbyTogether();
    const auto talk = [&](const char* first, const char* second,
                          const char* second_shown = nullptr) {
        Say(IsSecondPlayer() ? second : first);
        WaitForText(first);
        WaitForText(second_shown ? second_shown : second);
    };
    Tap("bt_Clan");
    JoinClan("Open Hangar");
    Tap("LH_Clan/Close");
    Tap("NP_Top/Chat");
    Meet("the public channel");
    talk("안녕하세요, 반갑습니다", "Hello, you idiot!", "Hello, you *****!");
    EXPECT_THAT(Texts("tb_Normal"), Contains(other));
    Capture("public");

    // The second player stays on the public tab until the clan tab's badge lights.
    Meet("the clan");
    if (IsSecondPlayer()) WaitFor("go_New_Clan");
    Tap("ClanTab");
    talk("Mission first?", "좋아요, 지금 가요");
    EXPECT_FALSE(IsVisible("go_New_Clan"));
    Capture("clan");
    Tap("NormalTab");
    EXPECT_FALSE(Sees("Mission first?"));

    GoToChannel("7");
    WaitForText("entered channel 7");
    Meet("the other server");
    talk("First is over here", "Second is over here");
    EXPECT_EQ(sandbox.Requests("C_CHAT_PUB_DISCONNECT").size(), 2);

    Tap("LH_Chat/Close");
    Tap("NP_Top/Chat");
    WaitForText("First is over here");
    EXPECT_THAT(Texts("tb_Normal"), IsSupersetOf({"안녕하세요, 반갑습니다", "Hello, you *****!",
                                                  "First is over here"}));
    EXPECT_TRUE(Sees("entered channel 7"));
    Tap("ClanTab");
    WaitForText("Mission first?");
    EXPECT_THAT(Texts("tb_Clan"), IsSupersetOf({"Mission first?", "좋아요, 지금 가요"}));
}

}  // namespace

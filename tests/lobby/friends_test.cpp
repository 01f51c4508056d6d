// The friends' screen, against a game server that only listens.
#include "lobby/social/friends_screen.h"
#include "net/protocol/game/friend_messages.h"
#include "tests/ui/lobby_test_base.h"

namespace {

using testing::ElementsAre;

class FriendsScreen : public LobbyTest {
protected:
    FriendsScreen() {
        AddWindows({"friends_screen"});
        LH_Friend::Instance()->Show();
        // As the reply to the friend list does.
        LH_Friend::Instance()->Reveal();
        MeGM::ResponseWait()->Hide();
        RunFrames();
    }
};

TEST_F(FriendsScreen, ASearchLeavesWhileThePlayerWaitsForIt) {
    Tap("RequestsTab");
    // As the reply to the requests does.
    LH_Friend::Instance()->SetFriendReq({});
    LH_Friend::Instance()->RevealLists();
    MeGM::ResponseWait()->Hide();
    RunFrames();
    Tap("IDinput");
    Type("123");
    Tap("Search");
    EXPECT_THAT(TakeSent(),
                ElementsAre("C_G_FRIEND_ENTER", "C_G_FRIEND_REQ_ENTER", "C_G_FRIEND_REQ_SEARCH"));
    // Only then has its reply a time limit.
    EXPECT_EQ(server->waited_for.back(), "C_G_FRIEND_REQ_SEARCH");
}

}  // namespace

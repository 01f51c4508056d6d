// From launch to the lobby.
#include "tests/journeys/journey.h"

namespace {

using Startup = Journey;

TEST_F(Startup, ANewPlayerReachesTheHomeScreen) {
    Launch();
    WaitFor("go_Screen");
    Capture("title");
    EnterLobby();
    Capture("home");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Pilot1", "1,000"}));
    EXPECT_EQ(sandbox.Requests("C_CHAT_PUB_CONNECT").size(), 1);
}

}  // namespace

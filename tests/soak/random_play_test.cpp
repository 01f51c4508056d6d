// Random input over the lobby and battles. QUEENFALL_SOAK_MOVES is shared among the players.
#include "tests/soak/soak.h"

namespace {

struct Player {
    const char* name;
    const char* preset;
    /// Whether the server keeps refusing requests and garbling replies.
    bool unlucky = false;
};

void PrintTo(const Player& player, std::ostream* out) { *out << player.name; }

constexpr Player kPlayers[] = {{"Newcomer", "fresh"},
                               {"Graduate", "graduate"},
                               {"Veteran", "veteran"},
                               {"Unlucky", "veteran", true}};
constexpr int kShortRun = 2000;
constexpr int kMovesPerOuting = 250;

class RandomPlay : public Soak, public testing::WithParamInterface<Player> {
protected:
    RandomPlay() : Soak({.preset = GetParam().preset}) {}

    /// Some of the next requests fail, each where the player happens to make it.
    void PlanFaults() {
        static const std::set<std::string> requests = LobbyRequests();
        for (const std::string& request : requests) {
            if (chance.Next(8) > 0) continue;
            chance.Next(2) == 0 ? sandbox.FailNext(request, "malformed")
                                : sandbox.FailNext(request, Protocol::ErrorNum::UNKOWN_DB_FAIL);
        }
    }
};

TEST_P(RandomPlay, NeverBreaksOrTrapsThePlayer) {
    if (GetParam().unlucky) AllowError("cannot be read");
    Launch();
    const int moves = Option("QUEENFALL_SOAK_MOVES", kShortRun) / core::Count(kPlayers);
    for (int made = 0; made < moves; made += kMovesPerOuting) {
        if (GetParam().unlucky) PlanFaults();
        for (int move = 0; move < kMovesPerOuting; ++move) MakeRandomMove();
        FindTheWayHome();
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(kPlayers),
                         testing::PrintToStringParamName());

}  // namespace

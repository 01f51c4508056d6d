// Random input over the lobby and battles. QUEENFALL_SOAK_MOVES is shared among the players.
#include "tests/soak/soak.h"

namespace {

enum class Trouble { None, SlowNetwork, FailingServer };

struct Player {
    const char* name;
    const char* preset;
    Trouble trouble = Trouble::None;
};

void PrintTo(const Player& player, std::ostream* out) { *out << player.name; }

constexpr Player kPlayers[] = {{"Newcomer", "fresh"},
                               {"Graduate", "graduate"},
                               {"Veteran", "veteran"},
                               {"Lagging", "veteran", Trouble::SlowNetwork},
                               {"Unlucky", "veteran", Trouble::FailingServer}};
constexpr int kShortRun = 2500;
constexpr int kMovesPerOuting = 500;

class RandomPlay : public Soak, public testing::WithParamInterface<Player> {
protected:
    RandomPlay() : Soak({.preset = GetParam().preset}) {}

    /// Some of the next requests fail, each where the player happens to make it.
    void PlanFaults() {
        static const std::set<std::string> requests = LobbyRequests();
        const std::string refusal = std::to_string(ToInt(Protocol::ErrorNum::UNKOWN_DB_FAIL));
        const std::string faults[] = {refusal, refusal, "malformed", "malformed", "cut"};
        for (const std::string& request : requests) {
            if (chance.Next(3) == 0)
                sandbox.FailNext(request, faults[chance.Next(core::Count(faults))]);
        }
    }

    void GoOnAnOuting(Trouble trouble) {
        if (trouble == Trouble::FailingServer) PlanFaults();
        for (int made = 0; made < kMovesPerOuting;) {
            const bool stalls = trouble == Trouble::SlowNetwork && chance.Next(3) == 0;
            const int moves = stalls ? chance.Next(2, 10) : 1;
            stalls ? MakeMovesUnanswered(moves) : MakeRandomMove();
            made += moves;
        }
        FindTheWayHome();
    }
};

TEST_P(RandomPlay, NeverBreaksOrTrapsThePlayer) {
    if (GetParam().trouble == Trouble::FailingServer) AllowError("cannot be read");
    Launch();
    const int moves = Option("QUEENFALL_SOAK_MOVES", kShortRun) / core::Count(kPlayers);
    for (int made = 0; made < moves; made += kMovesPerOuting) GoOnAnOuting(GetParam().trouble);
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(kPlayers),
                         testing::PrintToStringParamName());

}  // namespace

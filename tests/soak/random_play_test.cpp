// Random input over the lobby and battles. A long run shares QUEENFALL_SOAK_MOVES among its
// players.
#include "connection/game_proxy.h"
#include "tests/soak/soak.h"
#include "tutorial/tutorial_manager.h"

namespace {

enum class Trouble { None, SlowNetwork, FailingServer, CrashingServer };

struct Player {
    const char* name;
    const char* preset;
    Trouble trouble = Trouble::None;
    /// Is given what random moves hardly ever earn: a clan of their own, and the fruits of wins.
    bool is_champion = false;
};

void PrintTo(const Player& player, std::ostream* out) { *out << player.name; }

constexpr int kMovesPerOuting = 500;
constexpr int kStallsPerCrash = 25;
constexpr int kSecondsBetweenOutings = 7 * 3600;

int MovesOfALongRun() { return SoakOption("QUEENFALL_SOAK_MOVES", 0); }

std::vector<Player> Players() {
    std::vector<Player> players{{"Newcomer", "fresh"},
                                {"Champion", "veteran", Trouble::None, true},
                                {"Lagging", "veteran", Trouble::SlowNetwork},
                                {"Unlucky", "veteran", Trouble::FailingServer}};
    if (MovesOfALongRun() == 0) return players;
    players.insert(players.end(), {{"Graduate", "graduate"},
                                   {"LaggingNewcomer", "fresh", Trouble::SlowNetwork},
                                   {"UnluckyNewcomer", "fresh", Trouble::FailingServer},
                                   {"UnluckyChampion", "veteran", Trouble::FailingServer, true},
                                   {"Abandoned", "veteran", Trouble::CrashingServer},
                                   {"AbandonedNewcomer", "fresh", Trouble::CrashingServer}});
    return players;
}

class RandomPlay : public Soak, public testing::WithParamInterface<Player> {
protected:
    RandomPlay() : Soak({.preset = GetParam().preset}) {
        if (GetParam().trouble < Trouble::FailingServer) return;
        // What failed requests, broken links and the lessons that they end have to say.
        for (const char* line :
             {"is not JSON", "Error: ", "onnectResult", "after a refusal", "stops at its step"})
            AllowError(line);
    }

    static bool IsInALesson() {
        const auto tutorial = TUTO::TManager::Instance();
        return tutorial && tutorial->IsPlaying;
    }

    void FoundAClan() {
        EnterLobby();
        Tap("bt_Clan");
        NiProxy_C2G::Request_C_G_CLAN_CREATE("Stumblers", /*mark=*/1, /*join_condition=*/1, "");
        WaitFor("gr_Info");
    }

    void GrantWins() {
        const auto cube = [] {
            return fmt::format(R"({{"rewardIdx": "{}", "nItemID": 14400, "sWaitTime": 180}})",
                               ObjectId::GenerateNewId().ToString());
        };
        sandbox.Patch(R"({"cubes": [)" + cube() + "," + cube() + "]}", "", "ladder");
        sandbox.Patch(R"({"wins": 3})", "", "shop");
        sandbox.Patch(R"({"wins": 5})", "", "clan_mission");
        sandbox.Patch(R"({"wins": 3, "losses": 2})", "", "challenge");
        sandbox.AdvanceSeconds(kSecondsBetweenOutings);
    }

    /// Some of the next requests fail, each where the player happens to make it.
    void PlanFaults() {
        static const std::set<std::string> requests = LobbyRequests();
        const std::string refusal = std::to_string(ToInt(Protocol::ErrorNum::UNKOWN_DB_FAIL));
        const std::string faults[] = {refusal, refusal, "malformed", "malformed", "cut"};
        for (const std::string& request : requests) {
            if (chance.Next(3) == 0)
                sandbox.FailNext(request, faults[chance.Next(core::Count(faults))]);
        }
        // A battle link takes its real time to notice.
        if (MovesOfALongRun() == 0 || chance.Next(2) == 0) return;
        // The protocol cannot ask again for the replies that come between these.
        const char* const steps[] = {"LOGIN_SINGLE", "LOGIN_PVP", "MATCH_RESULT", "LOGOUT"};
        sandbox.FailNext(std::string("C_PVP_") + steps[chance.Next(core::Count(steps))], "cut");
    }

    void GoOnAnOuting(const Player& player) {
        const bool can_crash = player.trouble == Trouble::CrashingServer;
        const bool can_stall = player.trouble == Trouble::SlowNetwork || can_crash;
        if (player.is_champion) GrantWins();
        if (player.trouble == Trouble::FailingServer) PlanFaults();
        for (int made = 0; made < kMovesPerOuting;) {
            if (can_stall && chance.Next(3) == 0) {
                const int moves = chance.Next(2, 10);
                MakeMovesUnanswered(moves, can_crash && chance.Next(kStallsPerCrash) == 0);
                made += moves;
            } else {
                MakeRandomMove();
                ++made;
            }
        }
    }
};

TEST_P(RandomPlay, NeverBreaksOrTrapsThePlayer) {
    Launch();
    if (GetParam().is_champion) FoundAClan();
    const int moves = std::max(MovesOfALongRun() / core::Count(Players()), kMovesPerOuting);
    for (int made = 0; made < moves; made += kMovesPerOuting) {
        GoOnAnOuting(GetParam());
        // The way home leads through the whole tutorial, which would so be spared the trouble.
        if (!IsInALesson()) FindTheWayHome();
    }
    FindTheWayHome();
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(Players()),
                         testing::PrintToStringParamName());

}  // namespace

// The fixture of the soak tests: a journey whose player touches whatever there is.
#pragma once

#include <deque>

#include "core/random.h"
#include "tests/journeys/battle_steps.h"

/// A whole number from the environment.
int SoakOption(const char* name, int fallback);
/// What the pattern's first group matches in the code of the files of a source folder, leaving out
/// their comments and literals.
std::set<std::string> NamesInSources(const std::string& folder, const std::string& pattern);
/// The classes of the gate, game and chat requests that the client is able to send.
std::set<std::string> LobbyRequests();

/// The player prefers what they have touched least, and what leads there, and so gets to the far
/// corners of the game. A failure lists their last moves.
class Soak : public BattleJourney {
protected:
    explicit Soak(SandboxOptions options = {.preset = "veteran"});
    ~Soak() override;

    /// A tap, drag, text, key or pause, after which there has to be something to touch again.
    void MakeRandomMove();
    /// As on a slow network: the replies come only after all of them. If the servers `crash`, they
    /// are started again instead, and the requests are lost.
    void MakeMovesUnanswered(int moves, bool crash);
    /// From wherever the game is, by closing, quitting and trying things out.
    void FindTheWayHome();
    bool IsHome() const;

    /// For what takes real time, such as a time-out of the network.
    void Await(const std::string& what, const std::function<bool()>& condition);

    core::Random chance;

private:
    struct Target {
        std::string path;
        engine::Vec2 point;
    };

    struct Knowledge {
        int touches = 0;
        /// That of the best widget which the last touch brought into view.
        double appeal_behind = 0;
    };

    static std::vector<Target> Targets();
    double Appeal(const std::string& path);
    void LearnFrom(const std::vector<Target>& targets);
    Target ChooseTarget();
    engine::Vec2 AnyPoint();

    void Move();
    void UpdateResolve();
    void TapTarget();
    void TapTwoAtOnce();
    void DragTarget();
    void TypeSomething();
    void PressBack();
    void Pause();
    void LeaveAndComeBack();
    void Recover();
    void Note(const std::string& move);

    std::map<std::string, Knowledge> known_;
    std::set<std::string> in_view_;
    std::string last_touched_;
    std::deque<std::string> last_moves_;
    int moves_ = 0;
    /// For how many more moves the player declines to leave this battle.
    int resolve_ = 0;
};

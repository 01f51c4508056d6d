#include <benchmark/benchmark.h>

#include "tests/battle/sample_battle.h"

namespace {

using namespace sample;

void MakeQueensImmortal(Match& match) {
    for (CTeam* team : {&match.Room().m_TeamBlue, &match.Room().m_TeamRed}) {
        team->m_ActorHQ->m_nMaxHP = team->m_ActorHQ->m_nCurHP = 1'000'000'000;
    }
}

/// Replaces a team's losses with random units of its deck, near the middle of the field.
void Reinforce(CTeam& team, int64_t strength, core::Random& random) {
    const auto deck =
        team.m_BattleRoom->GetCon(team.m_TeamFlag)->Session().m_MgrCard.m_dicCard.Values();
    for (int units = team.GetUnitCount() - 1; units < strength;) {
        const auto& card = deck[random.Next(core::Count(deck))];
        if (!card->UnitRow()) continue;
        const CVector3 position{random.Range(-13, 13), 0,
                                -team.m_fZMoveForward * random.Range(1, 20)};
        team.QueueUnit(card, card->UnitRow(), position, position);
        ++units;
    }
}

/// Two equal armies that search, chase, fight and die. Target: 1 ms for 200 units.
void TickWithFightingUnits(benchmark::State& state) {
    LoadTables();
    Match match({.mode = GAME_MODE::PVP_FRIEND, .red = NewPlayer()});
    MakeQueensImmortal(match);
    core::Random random(1);
    for (auto _ : state) {
        Reinforce(match.Room().m_TeamBlue, state.range(0) / 2, random);
        Reinforce(match.Room().m_TeamRed, state.range(0) / 2, random);
        match.Tick();
        match.inbox.Take();
    }
    if (!match.battle->IsPlaying()) state.SkipWithError("the battle ended");
}
BENCHMARK(TickWithFightingUnits)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

/// All 300 s of it. Target: 0.5 s.
void WholeMatchAgainstTheComputer(benchmark::State& state) {
    LoadTables();
    for (auto _ : state) {
        Match match({.mode = GAME_MODE::PVP, .red = NewPlayer()});
        MakeQueensImmortal(match);
        while (match.battle->IsPlaying()) match.TickWithPlayer();
    }
}
BENCHMARK(WholeMatchAgainstTheComputer)->Unit(benchmark::kMillisecond);

}  // namespace

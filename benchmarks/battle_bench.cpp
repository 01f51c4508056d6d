/*
 * Times the battle simulation with nothing drawn: single ticks of one long battle whose armies are
 * topped up in between, and whole matches played until they stop.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/armies.h"
#include "tests/battle/sample_battle.h"

namespace {

using namespace sample;

/// Two equal armies that search, chase, fight and die. Target: 1 ms for 200 units.
void TickWithFightingUnits(benchmark::State& state) {
    LoadTables();
    Match match({.mode = GAME_MODE::PVP_FRIEND, .red = NewPlayer()});
    MakeQueensImmortal(match.Room());
    core::Random random(1);
    for (auto _ : state) {
        // The new units are only queued here, so this has to come before the tick that brings them
        // in. With an argument of 50, each side is filled up to 25.
        Reinforce(match.Room(), state.range(0), random);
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
        MakeQueensImmortal(match.Room());
        while (match.battle->IsPlaying()) match.TickWithPlayer();
    }
}
BENCHMARK(WholeMatchAgainstTheComputer)->Unit(benchmark::kMillisecond);

}  // namespace

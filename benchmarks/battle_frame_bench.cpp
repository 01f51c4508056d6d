// The whole client in a battle of 200 units, against a sandbox of its own: unit views, projectiles,
// effects, life bars, HUD and fog, all in view. The simulation's ticks count too, although the game
// runs them on another thread.
#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>

#include "app/game_manager.h"
#include "app/scenes/restart_scene.h"
#include "battle_client/battle_camera.h"
#include "benchmarks/armies.h"
#include "connection/battle_proxy.h"
#include "data/client/table_loader.h"
#include "engine/audio/audio.h"
#include "engine/render/rendering.h"
#include "engine/window.h"
#include "tests/journeys/deck_battle.h"

namespace {

using engine::Rendering;

constexpr int kUnits = 200;
/// Long enough for the armies to meet, and for the pools to fill.
constexpr int kWarmUpFrames = 300;

/// From the kernel's account of this process, such as "VmRSS:".
double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
    }
    return 0;
}

class MassBattle : DeckBattle {
public:
    MassBattle() {
        smooth_captures = false;
        // The headless benchmarks before this one load the tables without a client, which would
        // otherwise find every row twice.
        SH_Restart::ForgetRecords();
        MeGM::ClearTables();
        EnterLobby();
    }

    void Enter() {
        RequestBattle(NetDefine::GAME_MODE::SINGLE_TRAINING);
        WaitForPlay();
        MakeQueensImmortal(Simulation().Room());
        for (const auto& team : BiBattleInfo::HQs) team->SetQueenLife(kImmortalHP);
        BiCamera::SpringTo({0, 0, 0}, 0.1f);
        for (int frame = 0; frame < kWarmUpFrames; ++frame) RunFrame();
    }

    void Leave() {
        NiProxy_C2PVP::Send_C_PVP_MATCH_END();
        RunUntil("the Queen's fall",
                 [] { return BiBattleInfo::BattleStatus == BiBattleInfo::STATUS::RESULT; });
        BiBattleClient::Instance()->Exit();
        RunUntil("the battle to close",
                 [] { return BiBattleClient::State == QD::LoaderState::None; });
        WaitForLobby();
    }

    /// Without a journey's checks of the screen.
    void RunFrame() {
        if (const uint32_t tick = Simulation().PlayTime(); std::exchange(tick_, tick) != tick)
            Reinforce(Simulation().Room(), kUnits, random_);
        core::Clock::Advance(core::TimeSpan::FromSeconds(kFrameSeconds));
        engine::World::RunFrame();
    }

    /// Waits until the rasteriser has finished.
    void Draw() { benchmark::DoNotOptimize(GameWindow().Capture()); }

    static int UnitsShown() { return core::Count(Shown()); }

    /// Also forgets the log, which would otherwise count as the game's memory.
    void FailOnErrors(benchmark::State& state) {
        if (const auto errors = log.Errors(); !errors.empty())
            state.SkipWithError(errors.front().c_str());
        log.Clear();
    }

private:
    void TestBody() override {}

    core::Random random_{1};
    uint32_t tick_ = 0;
};

benchmark::Counter PerFrame(double sum) { return {sum, benchmark::Counter::kAvgIterations}; }

/// Everything up to the sorted draw lists of all cameras. Target: 4 ms of CPU.
void BattleFrameBeforeRasterising(benchmark::State& state) {
    MassBattle battle;
    battle.Enter();
    for (auto _ : state) {
        battle.RunFrame();
        Rendering::Prepare();
        for (const engine::Camera* camera : engine::Camera::All())
            benchmark::DoNotOptimize(Rendering::Collect(*camera));
    }
    state.counters["units"] = MassBattle::UnitsShown();
    battle.FailOnErrors(state);
}
BENCHMARK(BattleFrameBeforeRasterising)->Iterations(1800)->Unit(benchmark::kMillisecond);

/// At 540 x 960, with the pixels read back. Aim: 33 ms on the software rasteriser. "CPU" is the
/// main thread, which also transforms the vertices; the other threads fill the pixels.
void BattleFrameDrawn(benchmark::State& state) {
    MassBattle battle;
    battle.Enter();
    battle.Draw();
    double draw_calls = 0, triangles = 0;
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        battle.RunFrame();
        battle.Draw();
        draw_calls += Rendering::LastFrame().draw_calls;
        triangles += Rendering::LastFrame().triangles;
    }
    state.counters["units"] = MassBattle::UnitsShown();
    state.counters["all_threads_ms"] = PerFrame(1000.0 * (std::clock() - start) / CLOCKS_PER_SEC);
    state.counters["draw_calls"] = PerFrame(draw_calls);
    state.counters["triangles"] = PerFrame(triangles);
    battle.FailOnErrors(state);
}
BENCHMARK(BattleFrameDrawn)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Resident memory over twenty such battles, with sound. Targets: a peak of 350 MB, and no growth
/// from the middle battle to the last, but for a music track first heard then. Run it alone, since
/// the figures are the whole process's.
void BattleMemory(benchmark::State& state) {
    constexpr int kDrawnFrames = 10;
    setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/true);
    const engine::AudioDevice audio;
    MassBattle battle;
    std::vector<double> in_battle;
    for (auto _ : state) {
        battle.Draw();
        battle.Enter();
        for (int frame = 0; frame < kDrawnFrames; ++frame) {
            battle.RunFrame();
            battle.Draw();
        }
        in_battle.push_back(Megabytes("VmRSS:"));
        battle.Leave();
        battle.FailOnErrors(state);
        if (state.error_occurred()) return;
    }
    state.counters["first_MB"] = in_battle.front();
    state.counters["middle_MB"] = in_battle[in_battle.size() / 2];
    state.counters["last_MB"] = in_battle.back();
    state.counters["peak_MB"] = Megabytes("VmHWM:");
}
BENCHMARK(BattleMemory)->Iterations(20)->Unit(benchmark::kSecond);

}  // namespace

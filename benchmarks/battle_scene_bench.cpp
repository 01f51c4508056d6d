// A frame of 200 models that attack each other on a map, with their projectiles and hit effects.
#include <benchmark/benchmark.h>

#include "battle_client/battle_timer.h"
#include "battle_fx/map_markers.h"
#include "battle_fx/projectile_display.h"
#include "battle_fx/unit_display.h"
#include "core/build_info.h"
#include "core/clock.h"
#include "engine/render/rendering.h"
#include "engine/window.h"

namespace {

using namespace engine;

constexpr int kUnits = 200;
constexpr int kFramesPerAttack = 30;

// Units and projectiles are paired by index: bullets_[i] is fired by units_[i] alone. The
// constructor and the destructor both reset the global World, so two of these cannot live at once.
class Skirmish {
public:
    Skirmish() {
        World::Reset();
        BiTimer::SetIsPauseTimer(true);
        Load("stage_01").InstantiateChildren();
        for (TiArea* area : World::FindAll<TiArea>()) area->Hide();
        Camera::Main()->field_of_view = 42;
        Camera::Main()->object().SetPosition({0, 80, -42});
        Camera::Main()->object().SetLocalEuler({62, 0, 0});

        const Template* models[] = {&Load("u_marine.sd"), &Load("u_warrior.sd"),
                                    &Load("u_plasmatank.sd"), &Load("u_drone.sd")};
        const Template& bullet = Load("p_bullet.sd");
        for (int i = 0; i < kUnits; ++i) {
            DiSetUnit& unit = *units_.emplace_back(models[i % 4]->Instantiate().Get<DiSetUnit>());
            // Ten columns 3 apart, x from -13.5 to 13.5, and twenty rows, z from -28 to 29. The
            // integer division picks the row: unit 57 stands at x 7.5, z -13.
            unit.object().SetPosition({i % 10 * 3 - 13.5f, 0, i / 10 * 3 - 28});
            unit.SetShadowCastMode(ShadowMode::On);
            unit.SetShadowQuality(2);
            bullets_.push_back(bullet.Instantiate().Get<DiSetProj>());
        }
        // One whole round of attacks, so that timing starts with the fight under way.
        for (int frame = 0; frame < kFramesPerAttack; ++frame) RunFrame();
    }
    ~Skirmish() {
        FN_Player::Cleanup();
        World::Reset();
    }

    void RunFrame() {
        // Attacks are spread over the round: remainder 5 starts units 5, 35 and so on to 185, so a
        // frame has six or seven attackers.
        for (int i = Time::Frame() % kFramesPerAttack; i < kUnits; i += kFramesPerAttack) {
            // The target stands three rows away in the same column. The halves aim in opposite
            // directions, which keeps the index in range: 99 aims at 129, and 100 at 70.
            DiSetUnit& target = *units_[i < kUnits / 2 ? i + 30 : i - 30];
            const auto damage = std::make_shared<DamageList>();
            damage->Part(0).Add(target, 1);
            target.Play_Hit();
            units_[i]->Look_Target(target.trHit.get());
            units_[i]->Play_Animation("Attack");
            bullets_[i]->Fire(nullptr, units_[i]->trFire.get(), 1, damage);
        }
        clock_.AdvanceSeconds(1.0 / 30);
        World::RunFrame();
    }

private:
    // The list keeps the template alive, and the returned reference stays valid when the list
    // grows, since only the pointers move.
    const Template& Load(const std::filesystem::path& bundle) {
        return *loaded_.emplace_back(
            FolderSource({core::SourceFolder() / "content/bundles" / bundle})
                .Load<Template>(bundle.stem()));
    }

    core::ManualClock clock_;
    std::vector<std::shared_ptr<Template>> loaded_;
    std::vector<DiSetUnit*> units_;
    std::vector<DiSetProj*> bullets_;
};

void BattleSceneBeforeRasterising(benchmark::State& state) {
    Skirmish skirmish;
    for (auto _ : state) {
        skirmish.RunFrame();
        Rendering::Prepare();
        state.counters["draw_list"] = Rendering::Collect(*Camera::Main()).size();
    }
}
BENCHMARK(BattleSceneBeforeRasterising)->Unit(benchmark::kMillisecond);

void BattleSceneDrawn(benchmark::State& state) {
    // Declared before the scene, so that it is destroyed after it.
    Window window({.offscreen = true, .smooth_captures = false});
    Skirmish skirmish;
    window.Capture();
    for (auto _ : state) {
        skirmish.RunFrame();
        benchmark::DoNotOptimize(window.Capture());
    }
}
BENCHMARK(BattleSceneDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

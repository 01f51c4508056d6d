/*
 * Times one frame of a screen full of widgets, from the world's update to the event camera's draw
 * list, with no pixels drawn. The screen is built once from the inline template; each iteration
 * then alters one progress bar and one label, so the cost of refreshing them is included. After
 * the loop, the run fails if the last frame took too many draw calls.
 */
#include <benchmark/benchmark.h>

#include "core/work_budget.h"
#include "engine/engine.h"
#include "engine/render/rendering.h"
#include "toolkit/toolkit.h"

namespace {

constexpr size_t kMostDrawCalls = 20;

/// 500 widgets: 125 cards of four, in five panels.
constexpr const char* kScreen = R"(
ui_root:
children:
  - event_camera:
  - repeat: 5
    step: [0, 150]
    panel:
    children:
      - repeat: 25
        at: [-480, 0]
        step: [40, 0]
        sprite: {name: prompt_button, size: [140, 140]}
        button:
        children:
          - sprite: {name: prompt_accept, size: 90}
          - {sprite: {name: solid_circle, size: 120, fill: Radial}, progress: 0.5}
          - label: {text: "[FFD662]Lv[-] 12", size: [130, 40], outline: "000000"}
)";

/// Everything before rasterising, while a card's fill and text change in every frame.
void WidgetFrame(benchmark::State& state) {
    // The lambda ends the work budget with the build, so the timed frames run outside it.
    engine::Object& screen = []() -> engine::Object& {
        // As a template's load builds it.
        const core::WorkBudget work("the template Screen", engine::Template::kLoadWork);
        return engine::Template(core::Node::Parse(kScreen, "bench"), engine::BuiltIn(), "Screen")
            .Instantiate();
    }();
    const auto bars = screen.GetAllInChildren<toolkit::ProgressBar>();
    const auto labels = screen.GetAllInChildren<toolkit::Label>();
    size_t frame = 0, draw_calls = 0;
    for (auto _ : state) {
        ++frame;
        // Bars and labels take turns: with 125 of each, frame 130 sets bar 5 to 0.3 and label 5 to
        // 130.
        bars[frame % bars.size()]->SetValue(frame % 100 / 100.0f);
        labels[frame % labels.size()]->SetText(std::to_string(frame));
        engine::World::RunFrame();
        engine::Rendering::Prepare();
        draw_calls =
            engine::Rendering::Collect(toolkit::EventCamera::Current()->GetCamera()).size();
    }
    state.counters["draw_calls"] = static_cast<double>(draw_calls);
    if (draw_calls > kMostDrawCalls) state.SkipWithError("the widgets take too many draw calls");
    engine::World::Reset();
}
BENCHMARK(WidgetFrame)->Unit(benchmark::kMillisecond);

}  // namespace

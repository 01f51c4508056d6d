#include <benchmark/benchmark.h>

#include "core/build_info.h"
#include "engine/templates/expansion.h"
#include "engine/templates/template.h"

namespace {

/// The largest screens of the sample content, with their includes, parameters, repeats and styles.
/// Files are read and parsed once, so this measures the expansion alone.
void LobbyTemplateExpansion(benchmark::State& state) {
    engine::FolderSource assets({core::SourceFolder() / "content/resources"});
    std::vector<const core::Node*> screens;
    for (const char* file :
         {"scenes/10_Main.yaml", "lobby/windows/pvp_hub.yaml", "lobby/windows/cube_result.yaml"}) {
        const core::WorkBudget work("the template", engine::Template::kLoadWork);
        screens.push_back(&assets.ReadYaml(file));
    }
    size_t nodes = 0;
    for (auto _ : state) {
        for (const core::Node* screen : screens) {
            // As the game expands them, which charges what they copy.
            const core::WorkBudget work("the template", engine::Template::kLoadWork);
            const core::Node expanded = engine::ExpandTemplate(*screen, assets);
            nodes += expanded.items.size();
        }
    }
    benchmark::DoNotOptimize(nodes);
}
BENCHMARK(LobbyTemplateExpansion)->Unit(benchmark::kMillisecond);

}  // namespace

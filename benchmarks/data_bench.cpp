#include <benchmark/benchmark.h>

#include "app/game_manager.h"
#include "core/build_info.h"
#include "core/files.h"
#include "core/settings.h"
#include "data/client/cubes.h"
#include "data/client/table_loader.h"
#include "data/stage/map.h"

namespace {

/// Decrypt, read and link, with the texts of both languages. Target: 100 ms.
void LoadTablePack(benchmark::State& state) {
    core::Settings::Current() =
        core::Settings::Load(core::SourceFolder() / "sandbox/settings.yaml");
    const auto pack = core::ReadFile(core::BuildFolder() / "content/server/aos/ccs.pak");
    if (!pack) return state.SkipWithError("the content is not packed");
    for (auto _ : state) {
        MeGM::ClearTables();
        CSingleton<PVPServer::CTableMap>::Instance().Clear();
        CiCubeContainer::Clear();
        const core::ArchiveFiles texts = CiTableLoader::OpenPack(*pack, "ccs.pak");
        CiTableLoader::ReadTexts(texts);
        CiTableLoader::Link(texts);
    }
    // So that a benchmark after this one loads the tables anew.
    MeGM::ClearTables();
    CSingleton<PVPServer::CTableMap>::Instance().Clear();
    CiCubeContainer::Clear();
}
BENCHMARK(LoadTablePack)->Unit(benchmark::kMillisecond);

}  // namespace

// queenfall-bench: the hot paths, measured with the sandbox's development settings.
#include <benchmark/benchmark.h>

#include "core/build_info.h"
#include "core/settings.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    core::Settings::Current() =
        core::Settings::Load(core::SourceFolder() / "sandbox/settings.yaml");
    // The library says so when the filter matches nothing.
    return benchmark::RunSpecifiedBenchmarks() > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

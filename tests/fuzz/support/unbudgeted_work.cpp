// Makes work that is charged with no work budget open a finding of the fuzz target that charges it,
// since in the game such work is bounded by nothing.
#include <sanitizer/common_interface_defs.h>

#include <cstdlib>
#include <string>

#include "core/work_budget.h"

namespace {

void CrashOnUnbudgetedWork(const std::source_location& caller) {
    // The fuzzer closes the standard error stream, but keeps the sanitizers' reports.
    const std::string report = std::string(caller.file_name()) + ":" +
                               std::to_string(caller.line()) + ": " + caller.function_name() +
                               " charges work with no work budget open";
    __sanitizer_report_error_summary(report.c_str());
    std::abort();
}

[[maybe_unused]] const core::UnbudgetedWorkHandler installed =
    core::SetUnbudgetedWorkHandler(CrashOnUnbudgetedWork);

}  // namespace

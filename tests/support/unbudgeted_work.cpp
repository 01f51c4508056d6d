// Makes work that is charged with no work budget open a failure of the test that charges it, named
// by the file, line and function that charged it, since in the game such work is bounded by
// nothing. A decoder charges each trip of its loops, so each place is named once in a test.
#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "core/work_budget.h"

namespace {

std::mutex named_mutex;
/// The places named in the running test.
std::set<std::pair<std::string, unsigned>> named;

void FailOnUnbudgetedWork(const std::source_location& caller) {
    {
        const std::lock_guard lock(named_mutex);
        if (!named.emplace(caller.file_name(), caller.line()).second) return;
    }
    ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line()))
        << caller.function_name() << " charges work with no work budget open";
}

struct ForgetNamedPlaces : testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        const std::lock_guard lock(named_mutex);
        named.clear();
    }
};

bool Install() {
    testing::UnitTest::GetInstance()->listeners().Append(new ForgetNamedPlaces);
    // A program with a handler of its own keeps it: a fuzz target that runs a battle links these
    // helpers as well, and must still crash.
    if (const core::UnbudgetedWorkHandler own =
            core::SetUnbudgetedWorkHandler(FailOnUnbudgetedWork))
        core::SetUnbudgetedWorkHandler(own);
    return true;
}

[[maybe_unused]] const bool installed = Install();

}  // namespace

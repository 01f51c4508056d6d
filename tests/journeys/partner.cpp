/*
 * Runs the current test a second time in a child process and lets the two processes exchange
 * values through files. An environment variable hands the sandbox's folder to the child and also
 * keeps the child from starting another. Whether `second_` is set tells each side which notes to
 * write and which to read. Notes are not removed, so a point works once.
 */
#include "tests/journeys/partner.h"

#include <fmt/core.h>
#include <unistd.h>

#include "core/error.h"

namespace {

constexpr const char* kSandboxVariable = "QUEENFALL_FIRST_PLAYERS_SANDBOX";

}  // namespace

std::optional<std::filesystem::path> Partner::BorrowedSandbox() {
    const char* folder = getenv(kSandboxVariable);
    return folder ? std::optional(folder) : std::nullopt;
}

Partner::Partner(const std::filesystem::path& sandbox_folder)
    : folder_(sandbox_folder / "partner") {
    if (BorrowedSandbox()) return;
    create_directories(folder_);
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // Inherited sharding could skip the test in the child, and an inherited output setting could
    // overwrite the first player's report. The path holds this process's own number, because
    // "/proc/self/exe" would be `env` itself.
    second_.emplace(std::vector<std::string>{
        "env", "--unset=GTEST_TOTAL_SHARDS", "--unset=GTEST_SHARD_INDEX", "--unset=GTEST_OUTPUT",
        fmt::format("{}={}", kSandboxVariable, sandbox_folder.string()),
        "TMPDIR=" + folder_.string(), fmt::format("/proc/{}/exe", getpid()),
        fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name()),
        "--gtest_also_run_disabled_tests", "--gtest_repeat=1", "--gtest_brief=1"});
}

void Partner::Announce(const std::string& point, const std::string& value) const {
    const auto file = NoteFile(point, /*of_first=*/second_.has_value());
    if (exists(file)) throw std::logic_error("the players have met before at: " + point);
    // Written atomically, so the other process cannot read half a note.
    if (!core::WriteFileAtomically(file, value)) throw core::Error("cannot write " + file.string());
}

std::optional<std::string> Partner::NoteAt(const std::string& point) const {
    return core::ReadTextFile(NoteFile(point, /*of_first=*/!second_));
}

std::optional<int> Partner::ExitStatus() { return second_ ? second_->ExitStatus() : std::nullopt; }

std::filesystem::path Partner::NoteFile(const std::string& point, bool of_first) const {
    return folder_ / ((of_first ? "first " : "second ") + point);
}

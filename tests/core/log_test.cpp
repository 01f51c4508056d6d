/*
 * Checks captured log lines and the thinning out of a line that repeats. A LogCapture gathers what
 * is logged while it exists, either all of it or only the newest entries, and the tests for
 * RepeatedLine read their results through one.
 */
#include <gtest/gtest.h>

#include "core/log.h"

namespace {

using core::LogLevel;

TEST(LogCapture, KeepsOnlyTheNewestLinesItIsAskedForAndCountsAll) {
    core::LogCapture newest(2);
    core::LogCapture all;
    core::LogInfo("one");
    core::LogWarning("two {}", 2);
    core::LogError("three");
    EXPECT_EQ(newest.Entries(), (std::vector<core::LogCapture::Entry>{{LogLevel::Warning, "two 2"},
                                                                      {LogLevel::Error, "three"}}));
    // Written also counts "one", which the limit of two has pushed out.
    EXPECT_EQ(newest.Written(), 3u);
    EXPECT_EQ(all.Lines(), (std::vector<std::string>{"one", "two 2", "three"}));
}

TEST(RepeatedLine, WritesTheFirstFewAsTheyComeAndThenACountAtEachTenfold) {
    core::LogCapture log;
    core::RepeatedLine line(LogLevel::Warning);
    // Of 12,345 calls nine leave a line: the first five, then the 10th, 100th, 1,000th and
    // 10,000th. The next would be due at 100,000.
    for (int shot = 1; shot <= 12'345; ++shot) line.Write("shot {}", shot);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "shot 1", "shot 2", "shot 3", "shot 4", "shot 5",
                               "[Repeated] : \"shot {}\" has come 10 times; the first 5 were "
                               "written, and after them only each tenfold",
                               "[Repeated] : \"shot {}\" has come 100 times; the first 5 were "
                               "written, and after them only each tenfold",
                               "[Repeated] : \"shot {}\" has come 1000 times; the first 5 were "
                               "written, and after them only each tenfold",
                               "[Repeated] : \"shot {}\" has come 10000 times; the first 5 were "
                               "written, and after them only each tenfold"}));
    EXPECT_EQ(log.Entries().back().first, LogLevel::Warning);
    // The count goes on through the calls that write nothing.
    EXPECT_EQ(line.Count(), 12'345u);
}

TEST(RepeatedLine, WritesTheFirstFewAgainAfterEveryCountStartsAgain) {
    core::LogCapture log;
    core::RepeatedLine line(LogLevel::Error), other(LogLevel::Error);
    for (int shot = 1; shot <= 12; ++shot) line.Write("shot {}", shot);
    other.Write("other {}", 1);
    // Called on the type rather than on one line, this sets the counts of both line and other back
    // to zero.
    core::RepeatedLine::StartAgain();
    EXPECT_EQ(line.Count(), 0u);
    EXPECT_EQ(other.Count(), 0u);
    // Without this the lines from before the restart would still be in the capture.
    log.Clear();
    // Twelve more calls count from one again: shots 13 to 17 are written, and shot 22, the tenth,
    // brings the count line.
    for (int shot = 13; shot <= 24; ++shot) line.Write("shot {}", shot);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "shot 13", "shot 14", "shot 15", "shot 16", "shot 17",
                               "[Repeated] : \"shot {}\" has come 10 times; the first 5 were "
                               "written, and after them only each tenfold"}));
    EXPECT_EQ(line.Count(), 12u);
}

}  // namespace

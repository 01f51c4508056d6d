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
    EXPECT_EQ(newest.Written(), 3u);
    EXPECT_EQ(all.Lines(), (std::vector<std::string>{"one", "two 2", "three"}));
}

}  // namespace

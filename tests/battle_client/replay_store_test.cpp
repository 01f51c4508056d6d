/*
 * Checks that storing a replay keeps its folder at 20 files by deleting the oldest, refuses a name
 * that points outside the folder, and answers a failure with false and one logged error, each test
 * working in a temporary folder of its own.
 */
#include "battle_client/replay_store.h"

#include <gmock/gmock.h>

#include "core/files.h"
#include "core/log.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::Not;

class ReplayStoreTest : public testing::Test {
protected:
    /// The higher the number in its name, the older the file.
    void AddOldFiles(int count) {
        for (int age = 1; age <= count; ++age) {
            const fs::path file = folder / std::to_string(age);
            ASSERT_TRUE(core::WriteFileAtomically(file, "old"));
            // Files written in a row have nearly the same time, so each is set back by its number
            // in hours to give a clear order.
            fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(age));
        }
    }

    core::TemporaryFolder home;
    const fs::path folder = home.Path() / "Replay";
    const core::Bytes replay = core::ToBytes("battle");
};

TEST_F(ReplayStoreTest, TheOldestFilesMakeRoomForTheNewOne) {
    AddOldFiles(25);
    EXPECT_TRUE(StoreReplay(folder, "new", replay));
    const auto files = core::FilesUnder(folder);
    EXPECT_EQ(files.size(), 20);
    // Of the 25 old files, 20 to 25 go, and 1 to 19 with the new one make 20.
    EXPECT_THAT(files, testing::AllOf(Contains("1"), Contains("19"), Not(Contains("20"))));
    EXPECT_EQ(core::ReadFile(folder / "new"), replay);
}

TEST_F(ReplayStoreTest, ANameThatLeavesTheFolderWritesAndDeletesNothing) {
    AddOldFiles(20);
    const core::LogCapture log;
    EXPECT_FALSE(StoreReplay(folder, "../options", replay));
    // The folder is full, so a name checked only after making room would have cost an old file.
    // Counting from the parent also catches a file written beside the folder.
    EXPECT_EQ(core::FilesUnder(home.Path()).size(), 20);
    EXPECT_EQ(log.Errors().size(), 1);
}

TEST_F(ReplayStoreTest, AFolderThatCannotBeMadeIsLogged) {
    // A plain file at the folder's path keeps the folder from being created.
    ASSERT_TRUE(core::WriteFileAtomically(folder, "in the way"));
    const core::LogCapture log;
    EXPECT_FALSE(StoreReplay(folder, "new", replay));
    EXPECT_EQ(log.Errors().size(), 1);
}

}  // namespace

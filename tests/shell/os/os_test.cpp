// The platform seam's promises that the writers and the temporary-file
// cleaner build on: process ids, exclusive creation, renames that never
// replace, and file status.
#include "shell/os/os.h"

#include <gtest/gtest.h>

#include "temporary_folder.h"

namespace {

TEST(OsProcessTest, ThisProcessRunsAndAnUnusedIdDoesNot) {
    EXPECT_GT(os::CurrentProcessId(), 0);
    EXPECT_TRUE(os::ProcessIsRunning(os::CurrentProcessId()));
    // Above the largest process id that Linux or Windows hands out.
    EXPECT_FALSE(os::ProcessIsRunning(1L << 30));
    // Id 0 must be reported as not running as well.
    EXPECT_FALSE(os::ProcessIsRunning(0));
}

TEST(OsWriteTest, ExclusiveWriteNeverReplaces) {
    TemporaryFolder folder;
    const std::string path = folder.Path() + "/a.txt";
    // The third argument true asks for exclusive creation: the second such write fails, sets
    // alreadyExists with a reason, and leaves the first contents in place.
    ASSERT_TRUE(os::WriteFileDurably(path, "first", true));
    const os::Outcome again = os::WriteFileDurably(path, "second", true);
    EXPECT_FALSE(again.ok);
    EXPECT_TRUE(again.alreadyExists);
    EXPECT_FALSE(again.reason.empty());
    EXPECT_EQ(folder.ReadFile("a.txt"), "first");
    // With false the write replaces the existing file.
    ASSERT_TRUE(os::WriteFileDurably(path, "third", false));
    EXPECT_EQ(folder.ReadFile("a.txt"), "third");
}

TEST(OsWriteTest, WriteIntoAMissingFolderIsNotCreated) {
    TemporaryFolder folder;
    // A missing parent folder is not made: the write fails with notCreated set.
    const os::Outcome outcome = os::WriteFileDurably(folder.Path() + "/no/a.txt", "x", false);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.notCreated);
}

TEST(OsRenameTest, RenameWithoutReplacingKeepsTheOtherFile) {
    TemporaryFolder folder;
    folder.WriteFile("from", "new");
    folder.WriteFile("to", "old");
    const os::Outcome outcome =
        os::RenameWithoutReplacing(folder.Path() + "/from", folder.Path() + "/to");
    // A refused rename leaves both files as they were, so from is still there to be moved to a
    // free name.
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.alreadyExists);
    EXPECT_EQ(folder.ReadFile("to"), "old");
    ASSERT_TRUE(os::RenameWithoutReplacing(folder.Path() + "/from", folder.Path() + "/free"));
    EXPECT_EQ(folder.ReadFile("free"), "new");
    EXPECT_FALSE(folder.Exists("from"));
}

TEST(OsRenameTest, RenameReplacingReplaces) {
    TemporaryFolder folder;
    folder.WriteFile("from", "new");
    folder.WriteFile("to", "old");
    // RenameReplacing overwrites the existing target, and the source name is gone afterwards.
    ASSERT_TRUE(os::RenameReplacing(folder.Path() + "/from", folder.Path() + "/to"));
    EXPECT_EQ(folder.ReadFile("to"), "new");
    EXPECT_FALSE(folder.Exists("from"));
}

TEST(OsStatusTest, TellsFilesFoldersAndMissingNames) {
    TemporaryFolder folder;
    folder.WriteFile("sub/file", "12345");
    const os::FileStatus file = os::StatusOf(folder.Path() + "/sub/file");
    // StatusOf tells a regular file from a folder and gives its size in bytes and a modification
    // time in nanoseconds.
    EXPECT_TRUE(file.found && file.regular && !file.directory);
    EXPECT_EQ(file.size, 5);
    EXPECT_GT(file.modifiedNanoseconds, 0);
    const os::FileStatus sub = os::StatusOf(folder.Path() + "/sub");
    EXPECT_TRUE(sub.found && sub.directory && !sub.regular);
    const os::FileStatus missing = os::StatusOf(folder.Path() + "/none");
    // A missing name has found false and missing true; LinkStatusOf reports it the same way.
    EXPECT_TRUE(!missing.found && missing.missing);
    EXPECT_TRUE(os::LinkStatusOf(folder.Path() + "/none").missing);
    EXPECT_TRUE(os::Exists(folder.Path() + "/sub/file"));
    EXPECT_FALSE(os::Exists(folder.Path() + "/none"));
}

}  // namespace

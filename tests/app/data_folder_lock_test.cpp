// One window per data folder: a second start on a folder whose lock another
// window holds says so and ends without changing a file; the subcommands
// that only read keep working beside the window.
#include "app/data_folder_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/command_line.h"
#include "app/entry_point.h"
#include "platform_limits.h"
#include "run_command.h"
#include "sample_pack_folder.h"
#include "shell/os/os.h"

namespace fs = std::filesystem;

namespace {

// Every file under the folder with its bytes, to tell that nothing changed.
std::map<std::string, std::string> FolderContents(const TemporaryFolder& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = fs::relative(entry.path(), folder.Path()).generic_u8string();
        contents[relative] = folder.ReadFile(relative);
    }
    return contents;
}

class DataFolderLockTest : public testing::Test {
protected:
    SamplePackFolder folder;
};

TEST_F(DataFolderLockTest, ASecondWindowOnTheFolderRefusesAndWritesNothing) {
    // A leftover of a write whose process is gone: a start that went on
    // would clean it away.
    folder.WriteFile("Baggage/Misc/.Session.txt.bwk-999999999-0.tmp", "left behind");
    os::FileLock firstWindow(kDataFolderLockPath);
    ASSERT_TRUE(firstWindow.taken());
    const auto before = FolderContents(folder);
#ifdef _WIN32
    // A Windows death test runs in a new process, which takes the lock again
    // itself and so is turned away by that process's own id.
    const std::string pid = "\\d+";
#else
    const std::string pid = std::to_string(os::CurrentProcessId());
#endif
    EXPECT_EXIT(
        {
            EndProcessAfter(20);
            std::exit(RunTool());
        },
        testing::ExitedWithCode(255),
        std::string(u8"ほかのウィンドウ（プロセスID ") + pid + u8"）で開いています");
    EXPECT_EQ(FolderContents(folder), before);
}

TEST_F(DataFolderLockTest, TheLockIsFreeAgainOnceItsHolderLetsGo) {
    {
        os::FileLock firstWindow(kDataFolderLockPath);
        ASSERT_TRUE(firstWindow.taken());
        os::FileLock secondWindow(kDataFolderLockPath);
        EXPECT_FALSE(secondWindow.taken());
        EXPECT_TRUE(secondWindow.heldElsewhere());
        EXPECT_EQ(secondWindow.holder(), os::CurrentProcessId());
    }
    std::optional<DataFolderInUse> refusal;
    EXPECT_NE(LockDataFolder(refusal), nullptr);
    EXPECT_FALSE(refusal);
}

TEST_F(DataFolderLockTest, GenerateAndListWorkBesideAWindow) {
    os::FileLock window(kDataFolderLockPath);
    ASSERT_TRUE(window.taken());
    for (const char* subcommand : {"generate", "list"}) {
        const CommandResult result = RunCommand(RunCommandLine, "bwk-supply-maker", {subcommand});
        EXPECT_EQ(result.status, 0) << subcommand << ": " << result.err;
        EXPECT_FALSE(result.out.empty()) << subcommand;
    }
}

}  // namespace

// A save killed half way leaves FILE.PID.tmp beside its file; the next start
// removes those whose process is gone and nothing else.
#ifdef _WIN32
#include <gtest/gtest.h>

TEST(SkippedOnWindows, StaleTemporaryFiles) { GTEST_SKIP() << "makes the id of an ended process with fork(); OsProcessTest checks the Windows process test"; }
#else
#include "app/stale_temporary_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "data/session_file.h"
#include "data/supply_database.h"
#include "program_under_test.h"
#include "temporary_folder.h"

namespace {

// The id of a process that has ended.
pid_t EndedProcessId() {
    // Forks a child that exits at once and reaps it with waitpid, so the id returned names a
    // process that has ended and is no longer a zombie; without the wait the child could still
    // count as existing.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// Builds the temporary name a save leaves beside its file: ("Baggage/Misc/SupplyDataBase.csv",
// 4242) gives "Baggage/Misc/SupplyDataBase.csv.4242.tmp".
std::string Beside(const std::string& file, pid_t pid) {
    return file + "." + std::to_string(pid) + ".tmp";
}

TEST(StaleTemporaryFilesTest, OnlyTheToolsOwnNamesOfEndedProcessesGo) {
    TemporaryFolder folder;
    const std::string dataBase = kSupplyDataBasePath;
    const std::string session = kSessionFilePath;
    const pid_t ended = EndedProcessId();
    const std::string endedPid = std::to_string(ended);
    struct Row {
        std::string name;
        bool removed;
    };
    // Only the two named files with the ended id or this process's own id go. The parent and pid 1
    // are alive, and the other names differ: no id, a leading zero, a trailing letter, text after
    // .tmp, another file, or the same file name in another folder.
    const Row rows[] = {
        {Beside(dataBase, ended), true},
        {Beside(session, ended), true},
        {Beside(dataBase, getpid()), true},  // this process has not saved yet
        {Beside(dataBase, getppid()), false},
        {Beside(dataBase, 1), false},
        {dataBase + ".tmp", false},
        {dataBase + ".0" + endedPid + ".tmp", false},
        {dataBase + "." + endedPid + "x.tmp", false},
        {dataBase + "." + endedPid + ".tmp.keep", false},
        {Beside("Baggage/Misc/Other.csv", ended), false},
        {Beside("Baggage/SupplyDataBase.csv", ended), false},
    };
    for (const Row& row : rows) folder.WriteFile(row.name, "partial");
    // A folder with a stale-looking name, made from a second ended id, must stay along with what
    // it holds.
    const std::string folderOfThatName = Beside(dataBase, EndedProcessId());
    folder.WriteFile(folderOfThatName + "/inside", "kept");

    testing::internal::CaptureStderr();
    // Only temporaries of the paths passed here are examined, so those of Other.csv stay.
    RemoveStaleTemporaryFiles({folder.Path() + "/" + dataBase, folder.Path() + "/" + session});
    const std::string messages = testing::internal::GetCapturedStderr();

    for (const Row& row : rows) {
        EXPECT_EQ(folder.Exists(row.name), !row.removed) << row.name;
        // Each removed file is named on stderr, and each kept one is not mentioned.
        EXPECT_EQ(messages.find(row.name) != std::string::npos, row.removed) << row.name;
    }
    EXPECT_TRUE(folder.Exists(folderOfThatName + "/inside"));
}

TEST(StaleTemporaryFilesTest, TheStartCleansTheDataFolder) {
    // The files are written before Start(), so the start-up finds them.
    SamplePackProgram program(SamplePackProgram::kStartLater);
    const std::string stale = Beside(kSupplyDataBasePath, EndedProcessId());
    // The parent process is alive, so its temporary counts as a save still being written.
    const std::string live = Beside(kSessionFilePath, getppid());
    program.folder().WriteFile(stale, "partial");
    program.folder().WriteFile(live, "being written");
    ASSERT_TRUE(program.Start());
    EXPECT_FALSE(program.folder().Exists(stale));
    EXPECT_TRUE(program.folder().Exists(live));
}

}  // namespace
#endif

// A write killed half way leaves its temporary file, named by the one rule;
// a later start (or picture) removes those whose process is gone and nothing
// else.
#ifdef _WIN32
#include <gtest/gtest.h>

// Skipped on Windows because EndedProcessId relies on fork() and waitpid().
TEST(SkippedOnWindows, StaleTemporaryFiles) { GTEST_SKIP() << "makes the id of an ended process with fork(); OsProcessTest checks the Windows process test"; }
#else
#include "data/stale_temporary_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "data/new_file_write.h"
#include "data/session_file.h"
#include "data/supply_database.h"
#include "data/temporary_file_name.h"
#include "program_under_test.h"
#include "temporary_folder.h"

namespace {

// The id of a process that has ended.
pid_t EndedProcessId() {
    const pid_t child = fork();
    // The child exits at once. waitpid reaps it, so its id no longer belongs to a running process
    // when it is returned.
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// A name of the rule is hidden with a leading dot and ends in .bwk-<id>-<n>.tmp, where <id> is a
// positive number with no leading zero. The rows reject a missing dot, a missing counter, a zero
// or non-digit id, a trailing suffix, an empty stem and an id that is too long. When two suffixes
// are stacked, the last one gives the owner, 99.
TEST(TemporaryFileNameTest, TheRuleReadsBackTheIdOfItsOwnNamesOnly) {
    struct Row {
        std::string name;
        long owner;  // 0: not a name of the rule
    };
    const Row rows[] = {
        {".SupplyDataBase.csv.bwk-4242-0.tmp", 4242},
        {".Dawn 2026-12-17 10.00.png.bwk-17-3.tmp", 17},
        {".a.bwk-1-0.tmp.bwk-99-0.tmp", 99},
        {"SupplyDataBase.csv.bwk-4242-0.tmp", 0},  // not hidden
        {".SupplyDataBase.csv.4242.tmp", 0},
        {".SupplyDataBase.csv.bwk-4242.tmp", 0},
        {".SupplyDataBase.csv.bwk-04242-0.tmp", 0},
        {".SupplyDataBase.csv.bwk-0-0.tmp", 0},
        {".SupplyDataBase.csv.bwk-42x-0.tmp", 0},
        {".SupplyDataBase.csv.bwk-4242-0.tmp.keep", 0},
        {".bwk-4242-0.tmp", 0},
        {".SupplyDataBase.csv.bwk-1234567890-0.tmp", 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TemporaryFileOwner(row.name).value_or(0), row.owner) << row.name;
    }
    // With two arguments, the current process id is used, so the owner read back from the made
    // name is getpid(). The dot goes in front of the file name, inside the same folder.
    const std::string made = TemporaryFilePath("Baggage/Misc/Session.txt", 2);
    EXPECT_EQ(made.rfind("Baggage/Misc/.Session.txt.bwk-", 0), 0u) << made;
    EXPECT_EQ(TemporaryFileOwner(made.substr(made.rfind('/') + 1)).value_or(0),
              static_cast<long>(getpid()));
#ifdef _WIN32
    // Windows paths may use backslashes, and full paths there usually do.
    EXPECT_EQ(TemporaryFilePath("C:\\Data\\Baggage\\Misc\\Session.txt", 2, 7),
              "C:\\Data\\Baggage\\Misc\\.Session.txt.bwk-7-2.tmp");
#else
    // Off Windows a backslash is an ordinary name character and not a separator, so the dot goes
    // after a/ only.
    EXPECT_EQ(TemporaryFilePath("a/b\\c.txt", 2, 7), "a/.b\\c.txt.bwk-7-2.tmp");
#endif
}

// Only rule names whose owner is gone are removed, or this process's own names, since it has begun
// no write. The parent process and process 1 are still running, so their files stay. Names outside
// the rule stay, and Deeper is not searched because only the listed folder is scanned.
TEST(StaleTemporaryFilesTest, OnlyTheToolsOwnNamesOfEndedProcessesGo) {
    TemporaryFolder folder;
    const pid_t ended = EndedProcessId();
    struct Row {
        std::string name;
        bool removed;
    };
    const Row rows[] = {
        {TemporaryFilePath(kSupplyDataBasePath, 0, ended), true},
        {TemporaryFilePath(kSessionFilePath, 0, ended), true},
        {TemporaryFilePath("Baggage/Misc/Other.csv", 7, ended), true},
        {TemporaryFilePath(kSupplyDataBasePath, 0, getpid()), true},  // no write has begun
        {TemporaryFilePath(kSupplyDataBasePath, 0, getppid()), false},
        {TemporaryFilePath(kSupplyDataBasePath, 0, 1), false},
        {std::string(kSupplyDataBasePath) + "." + std::to_string(ended) + ".tmp", false},
        {"Baggage/Misc/notes.tmp", false},
        {TemporaryFilePath("Baggage/Misc/Deeper/file", 0, ended), false},  // another folder
    };
    for (const Row& row : rows) folder.WriteFile(row.name, "partial");
    // A folder that happens to have a rule name is left alone, together with the file inside it.
    const std::string folderOfThatName = TemporaryFilePath(kSupplyDataBasePath, 1, ended);
    folder.WriteFile(folderOfThatName + "/inside", "kept");

    testing::internal::CaptureStderr();
    RemoveStaleTemporaryFiles({folder.Path() + "/Baggage/Misc"});
    const std::string messages = testing::internal::GetCapturedStderr();

    for (const Row& row : rows) {
        EXPECT_EQ(folder.Exists(row.name), !row.removed) << row.name;
        // Every removed file is named on stderr, and no kept file is.
        EXPECT_EQ(messages.find(row.name) != std::string::npos, row.removed) << row.name;
    }
    EXPECT_TRUE(folder.Exists(folderOfThatName + "/inside"));
}

TEST(StaleTemporaryFilesTest, TheFoldersOfLinkedFilesAreSearchedToo) {
    TemporaryFolder folder;
    folder.WriteFile("elsewhere/lists.csv", "");
    folder.WriteFile("Baggage/Misc/Session.txt", "");
    const std::string link = folder.Path() + "/Baggage/Misc/SupplyDataBase.csv";
    ASSERT_EQ(symlink((folder.Path() + "/elsewhere/lists.csv").c_str(), link.c_str()), 0);
    // A symbolic link is followed to its target's folder, an ordinary path gives its parent
    // folder, and a bare file name gives ".".
    EXPECT_EQ(FoldersWrittenFor({link, folder.Path() + "/Baggage/Misc/Session.txt", "x.ini"}),
              (std::vector<std::string>{folder.Path() + "/Baggage/Misc",
                                        folder.Path() + "/elsewhere", "."}));
}

// Every kind of file the tool writes: the settings file's, the database's
// and the session file's beside the database, and a picture's.
TEST(StaleTemporaryFilesTest, TheStartCleansTheDataFolder) {
    // kStartLater leaves time to put the stale files in the data folder before the program starts.
    SamplePackProgram program(SamplePackProgram::kStartLater);
    const pid_t ended = EndedProcessId();
    const std::string stale[] = {TemporaryFilePath(kSupplyDataBasePath, 0, ended),
                                 TemporaryFilePath(kSessionFilePath, 0, ended),
                                 TemporaryFilePath("BwkSupplyMaker.ini", 0, ended),
                                 TemporaryFilePath("Book.dat", 0, ended)};
    // Owned by the still-running parent process, so the start must keep it.
    const std::string live = TemporaryFilePath(kSessionFilePath, 0, getppid());
    for (const std::string& name : stale) program.folder().WriteFile(name, "partial");
    program.folder().WriteFile(live, "being written");
    ASSERT_TRUE(program.Start());
    for (const std::string& name : stale) EXPECT_FALSE(program.folder().Exists(name)) << name;
    EXPECT_TRUE(program.folder().Exists(live));
}

TEST(StaleTemporaryFilesTest, APictureCleansThePicturesFolderFirst) {
    TemporaryFolder folder;
    // A stale temporary name for the picture, owned by a process that has ended.
    const std::string stale = TemporaryFilePath("Supply.png", 0, EndedProcessId());
    folder.WriteFile(stale, "partial");
    testing::internal::CaptureStderr();
    // stderr is captured to hold the removal message. The picture keeps its plain name,
    // Supply.png, and the stale file in the same folder is gone.
    const NewFileResult written = WriteNewFile(folder.Path(), "Supply", ".png", "picture");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(written.name, "Supply.png");
    EXPECT_FALSE(folder.Exists(stale));
}

}  // namespace
#endif

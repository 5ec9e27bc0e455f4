// A new file never replaces one that is there, and leaves no temporary file.
#include "data/new_file_write.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "parameter_names.h"
#include "platform_limits.h"
#include "temporary_folder.h"

namespace fs = std::filesystem;

namespace {

// Lists every entry name in the folder, hidden ones included, so a leftover temporary file or any
// extra entry shows up in the comparisons.
std::set<std::string> FileNames(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(WriteNewFileTest, EachWriteGetsTheNextFreeNameAndKeepsTheOthers) {
    TemporaryFolder folder;
    // Names run shot.png, shot-2.png, shot-3.png: the first write takes the bare name and
    // numbering starts at 2 after it.
    EXPECT_EQ(WriteNewFile(folder.Path(), "shot", ".png", "one").name, "shot.png");
    EXPECT_EQ(WriteNewFile(folder.Path(), "shot", ".png", "two").name, "shot-2.png");
    EXPECT_EQ(WriteNewFile(folder.Path(), "shot", ".png", "three").name, "shot-3.png");
    EXPECT_EQ(folder.ReadFile("shot.png"), "one");
    EXPECT_EQ(folder.ReadFile("shot-2.png"), "two");
    EXPECT_EQ(folder.ReadFile("shot-3.png"), "three");
    // A set of exactly these three names shows that no temporary file stayed behind.
    EXPECT_EQ(FileNames(folder.Path()),
              (std::set<std::string>{"shot.png", "shot-2.png", "shot-3.png"}));
}

// Whatever holds the name already stays as it is.
struct Occupant {
    const char* name;
    // Puts the occupying entry at shot.png inside the given folder before the write.
    void (*make)(const TemporaryFolder& folder);
};

class WriteNewFileOccupiedNameTest : public testing::TestWithParam<Occupant> {};

TEST_P(WriteNewFileOccupiedNameTest, IsLeftAloneAndTheFileTakesTheNextName) {
    // The dangling-link row is skipped wherever WhyNoPosixFileModes gives a reason.
    if (std::string(GetParam().name) == "DanglingLink") {
        if (const auto why = WhyNoPosixFileModes()) GTEST_SKIP() << *why;
    }
    TemporaryFolder folder;
    GetParam().make(folder);
    // symlink_status does not follow links, so the dangling link reports a symlink rather than a
    // missing file, and any change to it is caught.
    const auto typeBefore = fs::symlink_status(folder.Path() + "/shot.png").type();
    // is_regular_file follows links and is false for both the dangling link and the folder, so
    // only the File row reads and compares contents.
    const bool isFile = fs::is_regular_file(folder.Path() + "/shot.png");
    const std::string contentsBefore = isFile ? folder.ReadFile("shot.png") : "";

    const NewFileResult written = WriteNewFile(folder.Path(), "shot", ".png", "picture");
    EXPECT_EQ(written.name, "shot-2.png");
    EXPECT_EQ(folder.ReadFile("shot-2.png"), "picture");
    EXPECT_EQ(fs::symlink_status(folder.Path() + "/shot.png").type(), typeBefore);
    if (isFile) {
        EXPECT_EQ(folder.ReadFile("shot.png"), contentsBefore);
    }
    // The link points at target, so its absence shows the write did not go through the link.
    EXPECT_FALSE(folder.Exists("target"));
    // Two entries only: the occupant and shot-2.png, with no temporary file left.
    EXPECT_EQ(FileNames(folder.Path()).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Occupants, WriteNewFileOccupiedNameTest,
                         testing::Values(Occupant{"File",
                                                  [](const TemporaryFolder& folder) {
                                                      folder.WriteFile("shot.png", "old");
                                                  }},
                                         Occupant{"DanglingLink",
                                                  [](const TemporaryFolder& folder) {
                                                      fs::create_symlink(
                                                          folder.Path() + "/target",
                                                          folder.Path() + "/shot.png");
                                                  }},
                                         Occupant{"Folder",
                                                  [](const TemporaryFolder& folder) {
                                                      fs::create_directory(folder.Path() +
                                                                           "/shot.png");
                                                  }}),
                         RowName());

TEST(WriteNewFileTest, AFolderThatIsNotThereGivesTheReason) {
    TemporaryFolder folder;
    // The missing subfolder makes the write fail: the name comes back empty and error carries the
    // system message.
    const NewFileResult written = WriteNewFile(folder.Path() + "/missing", "shot", ".png", "x");
    EXPECT_EQ(written.name, "");
    // The system's own words: strerror's on Linux, FormatMessage's on Windows.
#ifdef _WIN32
    EXPECT_FALSE(written.error.empty());
#else
    EXPECT_EQ(written.error, "No such file or directory");
#endif
}

}  // namespace

// Which file a resource path reads while archives are in use.
#include <gtest/gtest.h>

#include <filesystem>

#include "archive_fixture.h"
#include "scoped_data_folder.h"
#include "shell/kit/kit_archive.h"
#include "shell/kit/kit_resource.h"

namespace {

using namespace archive_test;
namespace fs = std::filesystem;

// Plain files sit under Book and Other, with Book.dat holding ui/a.png and a second archive deeper
// in, at Book/ui.dat.
class ArchiveLookupTest : public testing::Test {
protected:
    void SetUp() override {
        folder.WriteFile("Book/ui/a.png", "plain a");
        folder.WriteFile("Book/ui/only-plain.png", "plain only");
        folder.WriteFile("Other/x.csv", "plain x");
        // Book.dat stands for the Book folder: it holds ui/a.png but not only-plain.png.
        WriteBytes("Book.dat", Pack(Folder("", {}, {Folder("ui", {{"a.png", "archived a"}})})));
        // A deeper archive is never reached: the archive nearest the root wins.
        WriteBytes("Book/ui.dat", Pack(Folder("", {{"a.png", "deeper archive a"}})));
    }
    // Reads through the kit's resource access and returns text, or nothing when the path is not
    // found.
    static std::optional<std::string> Read(const std::string& path) {
        const auto bytes = kit::ReadResource(path);
        if (!bytes) return std::nullopt;
        return Text(*bytes);
    }

    ScopedDataFolder folder;
    ArchiveSettingsScope settings;
};

struct PathCase {
    const char* name;
    std::string path;
    std::optional<std::string> contents;
};

TEST_F(ArchiveLookupTest, ArchiveServesItsFolderAlone) {
    // Once Book.dat serves Book, a plain file there that the archive lacks is not read, as the
    // third row shows.
    const std::vector<PathCase> cases{
        {"ArchiveWinsOverPlainFile", "Book/ui/a.png", "archived a"},
        {"NamesInsideInAnyCase", "Book/UI/A.PNG", "archived a"},
        {"MissingFromTheArchiveIsNotOpened", "Book/ui/only-plain.png", std::nullopt},
        {"FolderWithoutArchiveReadsPlainFiles", "Other/x.csv", "plain x"},
        {"DotsResolvedFirst", "Other/../Book/./ui/a.png", "archived a"},
        {"Backslashes", "Book\\ui\\a.png", "archived a"},
        {"AbsolutePath", folder.Path() + "/Book/ui/a.png", "archived a"},
    };
    for (const PathCase& row : cases) {
        EXPECT_EQ(Read(row.path), row.contents) << row.name;
        // ResourceSize must agree with the read: the text's length, or -1 when nothing is found.
        EXPECT_EQ(kit::ResourceSize(row.path),
                  row.contents ? static_cast<long long>(row.contents->size()) : -1)
            << row.name;
    }
}

// An archive named after the data folder itself, or any folder above it,
// would otherwise serve every resource the tool reads.
TEST_F(ArchiveLookupTest, ArchivesAtOrAboveTheDataFolderAreIgnored) {
    // Named after the data folder and placed beside it; relative, absolute and '..' paths must all
    // still read the plain file.
    const std::string planted = folder.Path() + ".dat";
    WriteBytes(planted, Pack(Folder("", {}, {Folder("Other", {{"x.csv", "planted x"}})})));
    EXPECT_EQ(Read("Other/x.csv"), "plain x");
    EXPECT_EQ(Read(folder.Path() + "/Other/x.csv"), "plain x");
    EXPECT_EQ(Read("../" + fs::path(folder.Path()).filename().string() + "/Other/x.csv"),
              "plain x");
    // Removed by hand, since the file lies outside the scoped data folder.
    fs::remove(planted);
}

TEST_F(ArchiveLookupTest, ArchivesOffReadPlainFiles) {
    // With archives off, both paths read plain files, including the one Book.dat would otherwise
    // cover.
    kit::UseArchiveFiles(false);
    EXPECT_EQ(Read("Book/ui/a.png"), "plain a");
    EXPECT_EQ(Read("Book/ui/only-plain.png"), "plain only");
}

TEST_F(ArchiveLookupTest, FilesThatAreNoArchivesForTheKeyAreLeftAside) {
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> notArchives{
        {"Junk", Bytes("this is no archive at all, only text")},
        {"Empty", {}},
        {"OtherKey",
         Pack(Folder("", {{"x.csv", "archived x"}}), 5, ka::MakeWorkingKey("otherkey"))},
        {"VersionSix",
         [] {
             PlainArchive plain(Pack(Folder("", {{"x.csv", "archived x"}})));
             // Keeps the 0x5844 mark but puts 6 in the high half of the first header field.
             plain.SetHeaderField(0, 0x5844u | (6u << 16));
             return plain.bytes();
         }()},
    };
    for (const auto& [name, bytes] : notArchives) {
        WriteBytes("Other.dat", bytes);
        EXPECT_EQ(Read("Other/x.csv"), "plain x") << name;
    }
}

TEST_F(ArchiveLookupTest, FixedWorkingKeyServesWhateverTheKeyText) {
    // Packed with FixedWorkingKey rather than the test key, yet it is read.
    WriteBytes("Other.dat", Pack(Folder("", {{"x.csv", "archived x"}}), 5, ka::FixedWorkingKey()));
    EXPECT_EQ(Read("Other/x.csv"), "archived x");
}

TEST_F(ArchiveLookupTest, RememberedArchiveIsDroppedWhenItsFileChanges) {
    // The first read leaves Book.dat remembered; a rewrite must be noticed, and once it is removed
    // Book/ui.dat is the nearest archive.
    EXPECT_EQ(Read("Book/ui/a.png"), "archived a");
    WriteBytes("Book.dat", Pack(Folder("", {}, {Folder("ui", {{"a.png", "repacked a!"}})})));
    EXPECT_EQ(Read("Book/ui/a.png"), "repacked a!");
    ASSERT_EQ(std::remove("Book.dat"), 0);
    EXPECT_EQ(Read("Book/ui/a.png"), "deeper archive a");
}

}  // namespace

// The program on packed resource folders: the pack command, the sample pack
// served from archives, and the supply database that a save writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "archive_fixture.h"
#include "data/card_catalogue.h"
#include "data/supply_database.h"
#include "parameter_names.h"
#include "program_under_test.h"
#include "run_command.h"
#include "sample_data.h"
#include "app/archive_key_setting.h"
#include "shell/kit/kit_archive.h"
#include "shell/kit/kit_resource.h"
#include "app/pack_command.h"
#include "platform_limits.h"

namespace {

namespace fs = std::filesystem;
using namespace archive_test;

// Relative paths, resolved in the working directory that the sample program's folder provides.
const char* const kResourceFolders[] = {"Baggage", "Book", "Holster", "Melodies"};

CommandResult Pack(const std::vector<std::string>& arguments) {
    return RunCommand(RunPackCommand, "pack", arguments);
}

// Every file under the folders, by relative path.
std::map<std::string, std::string> Snapshot(const ScopedDataFolder& folder) {
    // Paths are relative, so the keys match the names that kit::ReadResource is later asked for.
    std::map<std::string, std::string> files;
    for (const char* top : kResourceFolders) {
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            if (entry.is_regular_file())
                files[entry.path().string()] = folder.ReadFile(entry.path().string());
        }
    }
    return files;
}

class PackedSamplePackTest : public testing::Test {
protected:
    void SetUp() override {
        // A missing sample pack skips rather than fails.
        if (!fs::is_directory(SamplePackFolder::PackPath())) GTEST_SKIP() << "no sample pack";
        tool = std::make_unique<SamplePackProgram>(SamplePackProgram::kStartLater);
        original = Snapshot(tool->folder());
        // Each folder is packed into an archive; the folders are then removed, so every later read
        // must come from the archives.
        const CommandResult packed = Pack({"Baggage", "Book", "Holster", "Melodies"});
        ASSERT_EQ(packed.status, 0) << packed.err;
        for (const char* top : kResourceFolders) fs::remove_all(top);
        // Archive settings are switched on only after packing and removing. They are declared
        // before tool, so tool is destroyed first and the settings go only after the program has
        // ended.
        settings = std::make_unique<ArchiveSettingsScope>(ArchiveKeySetting());
    }

    // Switched off only after the program has ended.
    std::unique_ptr<ArchiveSettingsScope> settings;
    std::unique_ptr<SamplePackProgram> tool;
    std::map<std::string, std::string> original;
};

// Every file that was on disk before packing must read back byte for byte through the resource
// layer.
TEST_F(PackedSamplePackTest, EveryFileReadsBackUnchanged) {
    ASSERT_FALSE(original.empty());
    for (const auto& [path, contents] : original) {
        const auto bytes = kit::ReadResource(path);
        ASSERT_TRUE(bytes) << path;
        EXPECT_TRUE(Text(*bytes) == contents) << path;
    }
    // The card catalogue must also load from the archives.
    LoadCardCatalogue();
    EXPECT_GT(cardCount(), 0);
}

TEST_F(PackedSamplePackTest, ToolStartsAndRuns) {
    ASSERT_TRUE(tool->Start());
    // Steps the program until it quits, with 3 passed as the limit, and expects status 0.
    EXPECT_EQ(tool->program().StepUntilQuit(3), 0);
}

class SavedDatabaseTest : public testing::Test {
protected:
    // Three rows, of which only the third has ten distinct cards; the test expects only that row
    // to load.
    static std::string DataBase(const std::string& name) {
        return CrLfLines({"SupplyDataBase,,,,,,,,,,,",
                          "ID,Name,Card1,Card2,Card3,Card4,Card5,Card6,Card7,Card8,Card9,Card10",
                          "1,x,1,1,1,1,1,1,1,1,1,1", "2,y,1,1,1,1,1,1,1,1,1,1",
                          "3," + name + ",18,19,20,21,22,23,24,25,26,27"});
    }
    // Gives the single supply's name, or the count in parentheses, so that a failing comparison
    // shows how many supplies loaded.
    static std::string LoadedName() {
        std::vector<CSupplyData> list;
        LoadSupplyDataBase(list);
        return list.size() == 1 ? list[0].name : "(" + std::to_string(list.size()) + " supplies)";
    }

    ScopedDataFolder folder;
    ArchiveSettingsScope settings;
};

// The archive Baggage.dat holds Misc/SupplyDataBase.csv. The empty plain folder gives the save a
// place to write, yet the archive copy is read until the save.
TEST_F(SavedDatabaseTest, PlainFileThatTheSaveWritesWinsOverTheArchive) {
    WriteBytes("Baggage.dat",
               archive_test::Pack(
                   Folder("", {}, {Folder("Misc", {{"SupplyDataBase.csv", DataBase("Packed")}})})));
    fs::create_directories("Baggage/Misc");
    EXPECT_EQ(LoadedName(), "Packed");
    CSupplyData saved;
    saved.name = "Saved";
    ASSERT_TRUE(SaveSupplyDataBase({saved}));
    // After the save, the plain file is read instead of the archive.
    EXPECT_EQ(LoadedName(), "Saved");
    // The archives stay in use; only that one file is now read from disk.
    EXPECT_TRUE(kit::ArchiveFilesInUse());
}

struct PackCommandCase {
    const char* name;
    std::vector<std::string> files;  // made before packing
    std::vector<std::string> arguments;
    int status;
    const char* archive;  // expected afterwards, or nullptr for none
};

// Gives gtest the case's name in messages instead of the struct's raw bytes.
void PrintTo(const PackCommandCase& row, std::ostream* out) { *out << row.name; }

class PackCommandTest : public testing::TestWithParam<PackCommandCase> {
protected:
    ScopedDataFolder folder;
};

TEST_P(PackCommandTest, WritesTheArchiveOrNothing) {
    // A filesystem that cannot hold a.png and A.png side by side cannot build this case, so it
    // skips with the reason.
    if (std::string(GetParam().name) == "NamesDifferOnlyInCase") {
        if (const auto why = WhyNamesDoNotDifferInCase()) GTEST_SKIP() << *why;
    }
    // Each file's contents are its own path.
    for (const std::string& file : GetParam().files) folder.WriteFile(file, file);
    EXPECT_EQ(Pack(GetParam().arguments).status, GetParam().status);
    if (GetParam().archive) {
        EXPECT_TRUE(folder.Exists(GetParam().archive));
    }
    // Only Pack.dat is checked for absence, the one name that the cases without an archive could
    // produce.
    EXPECT_FALSE(folder.Exists("Pack.dat") && !GetParam().archive);
}

// "Pack/" still gives Pack.dat; no folder at all gives 2, a missing folder 1. With one bad folder
// of two, the good one is packed and the status is still 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackCommandTest,
    testing::Values(
        PackCommandCase{"TrailingSlash", {"Pack/a/b.csv"}, {"Pack/"}, 0, "Pack.dat"},
        PackCommandCase{"NoFolder", {}, {}, 2, nullptr},
        PackCommandCase{"MissingFolder", {}, {"Pack"}, 1, nullptr},
        PackCommandCase{
            "NamesDifferOnlyInCase", {"Pack/a.png", "Pack/A.png"}, {"Pack"}, 1, nullptr},
        PackCommandCase{"OneBadFolderOfTwo", {"Good/x.csv"}, {"Missing", "Good"}, 1, "Good.dat"}),
    RowName());

}  // namespace

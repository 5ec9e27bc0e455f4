// Data files that are not what they should be, at the level of the readers;
// the whole program meets the same files in the main scene's tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "data/config.h"
#include "data/csv_file.h"
#include "data/supply_database.h"
#include "sample_data.h"
#include "scoped_data_folder.h"
#include "shell/kit/kit_file.h"
#include "shell/shift_jis_text.h"

namespace {

// A folder where a file should be opens as a stream whose first read
// fails; reading it must not throw.
class FolderInsteadOfAFileTest : public testing::Test {
protected:
    void MakeFolder(const std::string& path) { ASSERT_TRUE(std::filesystem::create_directory(path)); }
    ScopedDataFolder folder;
};

TEST_F(FolderInsteadOfAFileTest, ResourceCannotBeOpenedAndHasNoSize) {
    MakeFolder("table.csv");
    EXPECT_EQ(kit::OpenFile("table.csv"), 0);
    EXPECT_EQ(kit::GetFileSize("table.csv"), -1);
    testing::internal::CaptureStderr();
    CCsvFile file("table.csv");
    EXPECT_EQ(file.isOpen, 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("ERROR with opening file:table.csv"),
              std::string::npos);
}

TEST_F(FolderInsteadOfAFileTest, SettingsFileReadsAsMissing) {
    MakeFolder("BwkSupplyMaker.ini");
    CConfigEX config;
    config.ReadSettings();
    EXPECT_EQ(config.VolumeSe(), 160);
}

// A supply line that fits the 1023 bytes of a row when read grows when it is
// saved (the identifier 3 for an empty one, -25536 for 40000); the name gives
// way so that the line still reads back as one row and nothing after it is
// lost.
TEST(SupplyLineNearTheLimit, SavesANameCutToFitAndKeepsEveryCardAndSupply) {
    ScopedDataFolder folder;
    std::string name;
    for (int character = 0; character < 480; ++character) name += ShiftJis("カ");
    const std::string cards = ",40000,40000,40000,40000,40000,40000,40000,40000,40000,40000";
    folder.WriteFile(kSupplyDataBasePath,
                     CrLfLines({"head", "head", "1,a,1,1,1,1,1,1,1,1,1,1", "2,b,1,1,1,1,1,1,1,1,1,1",
                                "," + name + cards, "9,next,18,19,20,21,22,23,24,25,26,27"}));
    std::vector<CSupplyData> loaded;
    LoadSupplyDataBase(loaded);
    ASSERT_EQ(loaded.size(), 2u);
    ASSERT_TRUE(SaveSupplyDataBase(loaded));

    std::vector<CSupplyData> reloaded;
    LoadSupplyDataBase(reloaded);
    ASSERT_EQ(reloaded.size(), 2u);
    EXPECT_EQ(reloaded[0].name, name.substr(0, 950));  // 1023 - "3," - ten cards, whole characters
    EXPECT_EQ(reloaded[0].cards[9], -25536);
    EXPECT_EQ(reloaded[1], loaded[1]);
}

}  // namespace

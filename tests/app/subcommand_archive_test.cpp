// The commands that read the data folder find the card master and the
// supply database inside resource archives, as the window does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/archive_key_setting.h"
#include "app/command_line.h"
#include "archive_fixture.h"
#include "data/card_catalogue.h"
#include "run_command.h"
#include "sample_data.h"
#include "scoped_data_folder.h"

namespace {

using namespace archive_test;

CommandResult Program(const std::vector<std::string>& arguments) {
    return RunCommand(RunCommandLine, "bwk-supply-maker", arguments);
}

class PackedDataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        // The archives are packed with a key made from the same ArchiveKeySetting that the
        // settings scope restores after the test.
        const auto key = ka::MakeWorkingKey(ArchiveKeySetting());
        std::string master = SampleCardMaster(70);
        // Renames card 33 of the 70-card sample master to Packed33, so output that shows the new
        // name proves the archive copy was read.
        const std::string row = "\r\n33,Card33,";
        master.replace(master.find(row), row.size(), "\r\n33,Packed33,");
        WriteBytes(
            "Melodies.dat",
            Pack(Folder("", {}, {Folder("Note", {{"CardDataMaster.csv", master}})}), 5, key));
        WriteBytes(
            "Baggage.dat",
            Pack(Folder("", {}, {Folder("Misc", {{"SupplyDataBase.csv", DataBase()}})}), 5, key));
        // Plain folders without the files: only the archives hold them.
        std::filesystem::create_directories("Melodies/Note");
        std::filesystem::create_directories("Baggage/Misc");
    }
    // Clears the catalogue loaded from the archive so that it does not carry into later tests.
    void TearDown() override { cardCatalogue.clear(); }

    // CRLF rows: two header lines, then entries 1, 2 and 3; entry 3 is named Packed and holds card
    // 33.
    static std::string DataBase() {
        return CrLfLines({"SupplyDataBase,,,,,,,,,,,",
                          "ID,Name,Card1,Card2,Card3,Card4,Card5,Card6,Card7,Card8,Card9,Card10",
                          "1,x,1,1,1,1,1,1,1,1,1,1", "2,y,1,1,1,1,1,1,1,1,1,1",
                          "3,Packed,33,19,20,21,22,23,24,25,26,27"});
    }

    ScopedDataFolder folder;
    // Switches the archives off again after the command switched them on.
    ArchiveSettingsScope settings{ArchiveKeySetting()};
};

TEST_F(PackedDataFolderTest, GenerateReadsTheCardMasterFromItsArchive) {
    // --lock 1=33 puts card 33 in the first slot, and --names adds each card's name beside it.
    const CommandResult result = Program({"generate", "--seed", "4", "--lock", "1=33", "--names"});
    ASSERT_EQ(result.status, 0) << result.err;
    // rfind at position 0 checks that the output begins with "33 ".
    EXPECT_EQ(result.out.rfind("33 ", 0), 0u) << result.out;
    EXPECT_NE(result.out.find("\tPacked33\t"), std::string::npos) << result.out;
}

TEST_F(PackedDataFolderTest, ListReadsTheDatabaseFromItsArchive) {
    const CommandResult result = Program({"list"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The expected listing holds only the Packed row, with its ten cards.
    EXPECT_EQ(result.out, "1\tPacked\t33 19 20 21 22 23 24 25 26 27\n");
    const CommandResult json = Program({"list", "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    // The JSON names card 33 from the packed master, not from the sample master.
    EXPECT_NE(json.out.find("\"name\":\"Packed33\""), std::string::npos) << json.out;
}

}  // namespace

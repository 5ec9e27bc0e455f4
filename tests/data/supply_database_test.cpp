/*
 * Tests loading and saving the comma-separated supply database. The first four lines are a fixed
 * head that a save always writes back as kHead. Each later line is read as a supply: an id, a name
 * and ten card numbers. Saving renumbers the supplies from 3 and writes through a temporary file
 * named by TemporaryFilePath. The failure fixture captures stderr and checks that a failed save
 * reports the error and leaves the old bytes in place. Load errors that end the program are
 * checked with EXPECT_EXIT and exit code 255.
 */
#include "data/temporary_file_name.h"
#include "data/supply_database.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "platform_limits.h"
#include "sample_data.h"
#include "scoped_data_folder.h"
#include "shell/kit/kit_encoding.h"
#include "shell/shift_jis_text.h"
#include "shell/os/os.h"
#include "error_output.h"

namespace {

// A title line, the column names, and the two fixed rows with ids 1 and 2, each line ended by CR
// LF.
const std::string kHead = CrLfLines(
    {"SupplyDataBase,,,,,,,,,,,",
     "ID,Name,Card1,Card2,Card3,Card4,Card5,Card6,Card7,Card8,Card9,Card10",
     ShiftJis("1,カスタム,1,1,1,1,1,1,1,1,1,1"), ShiftJis("2,ランダム,1,1,1,1,1,1,1,1,1,1")});

class SupplyDataBaseTest : public testing::Test {
protected:
    void WriteDataBase(const std::string& bytes) { folder.WriteFile(kSupplyDataBasePath, bytes); }
    std::string DataBase() const { return folder.ReadFile(kSupplyDataBasePath); }
    // Starts with a stale entry to show that loading replaces the list's contents instead of
    // adding to them.
    std::vector<CSupplyData> Load() {
        std::vector<CSupplyData> list{Supply("stale", 1)};
        LoadSupplyDataBase(list);
        return list;
    }

    ScopedDataFolder folder;
};

TEST_F(SupplyDataBaseTest, RoundTripKeepsTheBytes) {
    const std::string file =
        kHead + CrLfLines({ShiftJis("3,はじめての工房,18,19,20,21,22,23,24,25,26,27"),
                           "4,,30,31,32,-5,0,70,71,72,73,80",
                           ShiftJis("5,のんびり手仕事,40,41,42,43,44,45,46,47,49,50")});
    WriteDataBase(file);
    const std::vector<CSupplyData> list = Load();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], Supply(ShiftJis("はじめての工房"), 18));
    EXPECT_EQ(list[1].name, "");
    EXPECT_EQ(list[1].cards[3], -5);
    // The file is overwritten first, so the match after saving shows the whole file was rewritten.
    WriteDataBase("old");
    ASSERT_TRUE(SaveSupplyDataBase(list));
    EXPECT_EQ(DataBase(), file);
}

// The ids in the file are not kept: the two rows both numbered 9 are saved as 3 and 4.
TEST_F(SupplyDataBaseTest, IdentifiersAreRenumberedFrom3) {
    WriteDataBase(kHead + CrLfLines({ShiftJis("9,星読みの夜,18,19,20,21,22,23,24,25,26,27"),
                                     ShiftJis("9,黄金の織機,18,19,20,21,22,23,24,25,26,27")}));
    ASSERT_TRUE(SaveSupplyDataBase(Load()));
    EXPECT_EQ(DataBase(),
              kHead + CrLfLines({ShiftJis("3,星読みの夜,18,19,20,21,22,23,24,25,26,27"),
                                 ShiftJis("4,黄金の織機,18,19,20,21,22,23,24,25,26,27")}));
}

// The first four lines are skipped whatever they hold, so the rows with ids 1 and 2 are not
// loaded. The save replaces those lines with kHead.
TEST_F(SupplyDataBaseTest, FixedRowsAreSkippedAndWrittenBack) {
    WriteDataBase(CrLfLines({"x", "y", "1,Real,18,19,20,21,22,23,24,25,26,27",
                             "2,Real,18,19,20,21,22,23,24,25,26,27",
                             "3,Kept,18,19,20,21,22,23,24,25,26,27"}));
    const std::vector<CSupplyData> list = Load();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "Kept");
    ASSERT_TRUE(SaveSupplyDataBase(list));
    EXPECT_EQ(DataBase(), kHead + CrLfLines({"3,Kept,18,19,20,21,22,23,24,25,26,27"}));
}

TEST_F(SupplyDataBaseTest, EmptyDataBaseGivesAnEmptyListAndBack) {
    WriteDataBase(kHead);
    EXPECT_TRUE(Load().empty());
    ASSERT_TRUE(SaveSupplyDataBase({}));
    EXPECT_EQ(DataBase(), kHead);
}

// Line B has only nine card numbers, so the list ends there. C is never loaded and is lost when
// the list is saved.
TEST_F(SupplyDataBaseTest, ShortLineEndsTheListAndLaterLinesAreDroppedOnSave) {
    WriteDataBase(kHead +
                  CrLfLines({"3,A,18,19,20,21,22,23,24,25,26,27", "4,B,18,19,20,21,22,23,24,25,26",
                             "5,C,18,19,20,21,22,23,24,25,26,27"}));
    const std::vector<CSupplyData> list = Load();
    ASSERT_EQ(list.size(), 1u);
    ASSERT_TRUE(SaveSupplyDataBase(list));
    EXPECT_EQ(DataBase(), kHead + CrLfLines({"3,A,18,19,20,21,22,23,24,25,26,27"}));
}

// A thirteenth field is not read, and it is not written back.
TEST_F(SupplyDataBaseTest, FieldsAfterTheTenCardsAreIgnored) {
    WriteDataBase(kHead + CrLfLines({"3,A,18,19,20,21,22,23,24,25,26,27,extra"}));
    const std::vector<CSupplyData> list = Load();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], Supply("A", 18));
    ASSERT_TRUE(SaveSupplyDataBase(list));
    EXPECT_EQ(DataBase(), kHead + CrLfLines({"3,A,18,19,20,21,22,23,24,25,26,27"}));
}

// Each number is cut to a signed 16-bit value: 70000 - 65536 = 4464, 40000 - 65536 = -25536, and
// 65536 becomes 0.
TEST_F(SupplyDataBaseTest, CardNumbersKeepTheirLow16Bits) {
    WriteDataBase(kHead + CrLfLines({"3,W,70000,40000,-1,32767,-32768,65536,1,1,1,1"}));
    const std::vector<CSupplyData> list = Load();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(std::vector<int>(list[0].cards, list[0].cards + 6),
              (std::vector<int>{4464, -25536, -1, 32767, -32768, 0}));
}

// On save the name's comma becomes a full-width comma, so the saved row still splits into twelve
// fields.
TEST_F(SupplyDataBaseTest, NameWithACommaSurvivesSaveAndLoad) {
    WriteDataBase(kHead);
    ASSERT_TRUE(SaveSupplyDataBase({Supply(ShiftJis("薬草摘み, 糸紡ぎ"), 18), Supply("Next", 30)}));
    const std::vector<CSupplyData> list = Load();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], Supply(ShiftJis("薬草摘み， 糸紡ぎ"), 18));
    EXPECT_EQ(list[1], Supply("Next", 30));
}

// Only single-byte commas and control characters change. The second byte of a two-byte character,
// and a lead byte left at the end of the name, pass through untouched.
TEST(StorableSupplyName, ReplacesCommasAndControlCharactersOnly) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"a,b,", ShiftJis("a，b，")},
        {ShiftJis("ソ,表"), ShiftJis("ソ，表")},  // trail bytes 0x5C after the lead byte
        {"a\r\nb\tc", "abc"},
        {ShiftJis("ｶﾅ,"), ShiftJis("ｶﾅ，")},  // single-byte katakana
        {"", ""},
        {std::string("x\x83"), std::string("x\x83")}};  // a lead byte cut off at the end
    for (const auto& [name, storable] : cases) {
        // The name is turned into UTF-8 only so that the failure message can be read.
        EXPECT_EQ(MakeStorableSupplyName(name), storable) << kit::Cp932ToUtf8(name);
    }
}

class SupplyDataBaseSaveFailure : public SupplyDataBaseTest {
protected:
    // Records the bytes before saving, then checks that the save returns false, prints the
    // save-failure message and leaves those bytes unchanged.
    void ExpectFailedSaveLeavesTheOldFile() {
        const std::string before = DataBase();
        testing::internal::CaptureStderr();
        const bool saved = SaveSupplyDataBase({Supply("New", 18)});
        const std::string messages = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(saved);
        EXPECT_NE(messages.find(u8"サプライデータの保存に失敗しました。"), std::string::npos);
        EXPECT_EQ(DataBase(), before);
    }
    // The name that a save by this process would use for its temporary file.
    std::string TemporaryPath() const {
        return TemporaryFilePath(kSupplyDataBasePath);
    }
};

TEST_F(SupplyDataBaseSaveFailure, NewFileCannotBeMade) {
    WriteDataBase(kHead + CrLfLines({"3,Old,18,19,20,21,22,23,24,25,26,27"}));
    // A folder already sitting at that name stops the temporary file from being made.
    ASSERT_TRUE(std::filesystem::create_directory(TemporaryPath()));
    ExpectFailedSaveLeavesTheOldFile();
}

TEST_F(SupplyDataBaseSaveFailure, FolderCannotBeWritten) {
    // Skipped where WhyPermissionsDoNotBind gives a reason, because then chmod would not block the
    // write.
    if (auto why = WhyPermissionsDoNotBind()) GTEST_SKIP() << *why;
    WriteDataBase(kHead + CrLfLines({"3,Old,18,19,20,21,22,23,24,25,26,27"}));
    ASSERT_EQ(chmod("Baggage/Misc", 0555), 0);
    ExpectFailedSaveLeavesTheOldFile();
    // Write access is given back before checking that no temporary file was left.
    chmod("Baggage/Misc", 0755);
    EXPECT_FALSE(folder.Exists(TemporaryPath()));
}

TEST_F(SupplyDataBaseSaveFailure, ReadOnlyFileIsNotReplaced) {
    if (auto why = WhyPermissionsDoNotBind()) GTEST_SKIP() << *why;
    WriteDataBase(kHead);
    // Even though the folder can still be written, a file marked read-only must not be replaced.
    ASSERT_EQ(chmod(kSupplyDataBasePath, 0444), 0);
    ExpectFailedSaveLeavesTheOldFile();
}

TEST_F(SupplyDataBaseSaveFailure, MissingFolder) {
    // ScopedDataFolder makes no Baggage/Misc here, so the save fails and creates no database file.
    ExpectFailedSaveLeavesTheOldFile();
    EXPECT_FALSE(folder.Exists(kSupplyDataBasePath));
}

// A database kept elsewhere and linked into the data folder stays linked,
// and the file it leads to receives the save.
TEST_F(SupplyDataBaseTest, SaveThroughASymbolicLinkReplacesItsTarget) {
    if (auto why = WhyNoPosixFileModes()) GTEST_SKIP() << *why;
    folder.WriteFile("Elsewhere/Supplies.csv", kHead);
    ASSERT_TRUE(std::filesystem::create_directory("Baggage"));
    ASSERT_TRUE(std::filesystem::create_directory("Baggage/Misc"));
    // The relative target is resolved from Baggage/Misc and leads to Elsewhere/Supplies.csv.
    std::filesystem::create_symlink("../../Elsewhere/Supplies.csv", kSupplyDataBasePath);
    ASSERT_TRUE(SaveSupplyDataBase({Supply("New", 18)}));
    EXPECT_TRUE(std::filesystem::is_symlink(kSupplyDataBasePath));
    EXPECT_NE(folder.ReadFile("Elsewhere/Supplies.csv").find("New"), std::string::npos);
    // The temporary file was made beside the target, and nothing of it is left there.
    EXPECT_FALSE(folder.Exists(TemporaryFilePath("Elsewhere/Supplies.csv")));
}

TEST_F(SupplyDataBaseTest, SaveLeavesNoTemporaryFileAndKeepsPermissions) {
    if (auto why = WhyNoPosixFileModes()) GTEST_SKIP() << *why;
    WriteDataBase(kHead);
    ASSERT_EQ(chmod(kSupplyDataBasePath, 0640), 0);
    ASSERT_TRUE(SaveSupplyDataBase({Supply("New", 18)}));
    // The new file takes over the old file's mode, 0640.
    EXPECT_EQ(std::filesystem::status(kSupplyDataBasePath).permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    EXPECT_FALSE(
        folder.Exists(TemporaryFilePath(kSupplyDataBasePath)));
}

TEST_F(SupplyDataBaseTest, MissingFileEndsTheProgram) {
    // A missing file ends the program with exit code 255, and loading does not create the file.
    EXPECT_EXIT(Load(), testing::ExitedWithCode(255),
                "ERROR with opening file:Baggage/Misc/SupplyDataBase\\.csv");
    EXPECT_FALSE(folder.Exists(kSupplyDataBasePath));
}

// One message that says what is in the way, not a failed open and then a
// missing file.
TEST_F(SupplyDataBaseTest, AFolderInPlaceOfTheFileEndsTheProgramWithOneMessage) {
    folder.WriteFile(std::string(kSupplyDataBasePath) + "/inside.txt", "kept");
    // The pattern is anchored to a single line, so the error output must hold exactly one message.
    EXPECT_EXIT(Load(), testing::ExitedWithCode(255),
                ErrorOutputMatches(u8"^ERROR: [^\n]*フォルダです:Baggage/Misc/SupplyDataBase\\.csv\n$"));
    EXPECT_EQ(folder.ReadFile(std::string(kSupplyDataBasePath) + "/inside.txt"), "kept");
}

TEST_F(SupplyDataBaseTest, CardThatIsNotANumberEndsTheProgramAndKeepsTheFile) {
    const std::string file = kHead + CrLfLines({"3,A,18,19,20,21,22,23,24,25,26,27",
                                                "4,B,18,19,20,21,22,23,24,25,2.6,27"});
    WriteDataBase(file);
    EXPECT_EXIT(Load(), testing::ExitedWithCode(255),
                ErrorOutputMatches(u8"Baggage/Misc/SupplyDataBase\\.csv(.|\n)*6行目.*2\\.6"));
    EXPECT_EQ(DataBase(), file);
}

}  // namespace

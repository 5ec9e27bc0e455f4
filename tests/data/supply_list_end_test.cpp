// Where the supply database's list ends before the end of its file, what
// the user is told, and the copy kept before a save drops the rest.
#include "data/supply_list_end.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/supply_database.h"
#include "parameter_names.h"
#include "sample_data.h"
#include "scoped_data_folder.h"
#include "shell/kit/kit_encoding.h"
#include "shell/shift_jis_text.h"
#include "shell/os/os.h"

namespace {

// Only four lines with short fixed rows, which shows that the head is skipped without its fields
// being checked.
const std::string kHead =
    CrLfLines({"SupplyDataBase,,,,,,,,,,,", "ID,Name,Card1,Card2", "1,a", "2,b"});
const std::string kGood = "3,Good,18,19,20,21,22,23,24,25,26,27";
// The ten card numbers with a leading comma, to be appended after an id and a name.
const std::string kCards = ",18,19,20,21,22,23,24,25,26,27";

struct ListEndCase {
    const char* name;
    std::vector<std::string> lines;  // after the four head lines
    size_t loaded;
    int endLine;         // 0: the list reached the end of the file
    const char* reason;  // UTF-8, part of the reason; nullptr when endLine is 0
};

// Blank lines at the end of the file do not count as an early end, but a blank line followed by
// more supplies does.
const ListEndCase kListEnds[] = {
    {"EveryLineRead", {kGood, kGood}, 2, 0, nullptr},
    {"BlankLinesAfterTheLastSupply", {kGood, "", ""}, 1, 0, nullptr},
    {"ShortLineBeforeMoreSupplies", {kGood, "4,B,18,19", kGood}, 1, 6, u8"12個より少ない"},
    {"ShortLastLine", {kGood, kGood, "5,C"}, 2, 7, u8"12個より少ない"},
    {"BlankLineBeforeMoreSupplies", {kGood, "", kGood}, 1, 6, u8"12個より少ない"},
    {"NulInAName", {kGood, std::string("4,B\0x", 5) + kCards, kGood}, 1, 6, u8"NUL"},
    {"NulAloneOnALine", {std::string(1, '\0')}, 0, 5, u8"NUL"},
    {"NameLongerThanALine", {"3," + std::string(1100, 'n') + kCards}, 0, 5, u8"1023バイト"},
    // The line's first 1023 bytes hold a whole supply, which loads; its
    // rest ends the list, still on the same line.
    {"LastFieldLongerThanALine",
     {kGood + "," + std::string(1100, 'x'), kGood},
     1,
     5,
     u8"1023バイト"},
};

// Gives each parameter row its name in test output.
void PrintTo(const ListEndCase& row, std::ostream* out) { *out << row.name; }

class ListEndTest : public testing::TestWithParam<ListEndCase> {
protected:
    ScopedDataFolder folder;
};

TEST_P(ListEndTest, LoadsTheSuppliesBeforeTheLineThatEndsTheListAndNamesIt) {
    const ListEndCase& row = GetParam();
    folder.WriteFile(kSupplyDataBasePath, kHead + CrLfLines(row.lines));
    std::vector<CSupplyData> list;
    // list starts empty, and LoadSupplyDataBase returns where the list ended, with line set to 0
    // when it reached the end of the file.
    const SupplyListEnd end = LoadSupplyDataBase(list);
    EXPECT_EQ(list.size(), row.loaded);
    EXPECT_EQ(end.line, row.endLine);
    EXPECT_EQ(end.Early(), row.endLine > 0);
    if (!row.reason) return;
    // The warning comes in CP932 and is turned into UTF-8 so it can be matched against the UTF-8
    // literals.
    const std::string warning = kit::Cp932ToUtf8(SupplyListEndWarning(end));
    EXPECT_NE(warning.find(u8"Baggage/Misc/SupplyDataBase.csvの" + std::to_string(row.endLine) +
                           u8"行目"),
              std::string::npos)
        << warning;
    EXPECT_NE(warning.find(row.reason), std::string::npos) << warning;
    EXPECT_NE(warning.find(u8"セーブするとそれより後のサプライは消えます"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Files, ListEndTest, testing::ValuesIn(kListEnds), RowName());

class BackUpTest : public testing::Test {
protected:
    ScopedDataFolder folder;
};

TEST_F(BackUpTest, CopiesTheFileByteForByteOverAnOlderCopy) {
    // A NUL byte, an 0xFF byte and a lead byte cut off at the end show that the copy is byte for
    // byte.
    const std::string bytes = kHead + CrLfLines({kGood, std::string("4,B\0\xFF\x83", 7)});
    folder.WriteFile(kSupplyDataBasePath, bytes);
    folder.WriteFile(kSupplyDataBaseBackupPath, "older copy");
    ASSERT_TRUE(BackUpSupplyDataBase());
    EXPECT_EQ(folder.ReadFile(kSupplyDataBaseBackupPath), bytes);
    EXPECT_EQ(folder.ReadFile(kSupplyDataBasePath), bytes);
    // No temporary file named with the process id is left beside the copy.
    EXPECT_FALSE(folder.Exists(std::string(kSupplyDataBaseBackupPath) + "." +
                               std::to_string(os::CurrentProcessId()) + ".tmp"));
}

TEST_F(BackUpTest, WithoutAPlainFileThereIsNothingToKeep) {
    // With no database file the backup still reports success and makes no copy.
    ASSERT_TRUE(BackUpSupplyDataBase());
    EXPECT_FALSE(folder.Exists(kSupplyDataBaseBackupPath));
}

TEST_F(BackUpTest, ACopyThatCannotBeWrittenIsReported) {
    folder.WriteFile(kSupplyDataBasePath, kHead);
    // A folder at the backup path makes the copy fail.
    folder.WriteFile(std::string(kSupplyDataBaseBackupPath) + "/inside", "in the way");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(BackUpSupplyDataBase());
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("cannot keep a copy of Baggage/Misc/SupplyDataBase.csv as "
                            "Baggage/Misc/SupplyDataBase.csv.bak"),
              std::string::npos)
        << messages;
    // The database itself is left as it was.
    EXPECT_EQ(folder.ReadFile(kSupplyDataBasePath), kHead);
}

}  // namespace

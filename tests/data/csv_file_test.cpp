/*
 * Checks the CSV reader: a file opens by path, lines can be skipped, and each ReadRow fills a row
 * with the comma fields of one line, returning 0 while rows remain. Lines end only at CR LF,
 * quotes and blanks are plain text, and a line over 1023 bytes goes on as further rows without
 * splitting a double-byte Shift-JIS character. Each row can report its line number and whether it
 * was such a piece or held a zero byte. ParseInt takes only plain signed decimal within int.
 */
#include "data/csv_file.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

#include "sample_data.h"
#include "scoped_data_folder.h"
#include "shell/shift_jis_text.h"
#include "error_output.h"

namespace {

using Row = std::vector<std::string>;

class CsvFileTest : public testing::Test {
protected:
    // Every row of a file holding the bytes, after skipping lines.
    std::vector<Row> ReadAll(const std::string& bytes, int skip = 0) {
        folder.WriteFile("table.csv", bytes);
        CCsvFile file("table.csv");
        EXPECT_EQ(file.isOpen, 1);
        file.SkipLines(skip);
        std::vector<Row> rows;
        Row row;
        while (file.ReadRow(row) == 0) rows.push_back(row);
        return rows;
    }

    ScopedDataFolder folder;
};

struct SplitCase {
    const char* name;
    const char* line;
    Row fields;
};

// Lets gtest print the case name for a failing parameter instead of the struct's raw bytes.
void PrintTo(const SplitCase& row, std::ostream* out) { *out << row.name; }

class CsvSplit : public CsvFileTest, public testing::WithParamInterface<SplitCase> {};

TEST_P(CsvSplit, CutsTheLineAtEveryComma) {
    EXPECT_EQ(ReadAll(std::string(GetParam().line) + "\r\n"), std::vector<Row>{GetParam().fields});
}

// No quoting is done: a quoted comma still splits and the quote marks stay in the fields; an empty
// line gives one empty field, not none.
INSTANTIATE_TEST_SUITE_P(Cases, CsvSplit,
                         testing::Values(SplitCase{"Plain", "3,a,7", {"3", "a", "7"}},
                                         SplitCase{"EmptyBetween", "3,,7", {"3", "", "7"}},
                                         SplitCase{"TrailingComma", "3,7,", {"3", "7", ""}},
                                         SplitCase{"EmptyLine", "", {""}},
                                         SplitCase{"QuotesAreText", "\"a,b\"", {"\"a", "b\""}},
                                         SplitCase{"BlanksKept", " 3 ,\t7", {" 3 ", "\t7"}},
                                         SplitCase{"ShiftJis", ShiftJis("ソ,表").c_str(),
                                                   {ShiftJis("ソ"), ShiftJis("表")}}),
                         [](const testing::TestParamInfo<SplitCase>& info) {
                             return info.param.name;
                         });

TEST(CsvParseInt, AcceptsSignAndDigitsWithin32Bits) {
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int before
    // it is negated.
    const std::pair<const char*, int> accepted[] = {{"42", 42},
                                                    {"+42", 42},
                                                    {"-0", 0},
                                                    {"007", 7},
                                                    {"-2147483648", -2147483647 - 1},
                                                    {"2147483647", 2147483647}};
    for (const auto& [text, value] : accepted) EXPECT_EQ(CCsvFile::ParseInt(text), value) << text;
}

// Blanks on either side, a decimal point, a hex prefix, one past either int limit, a lone sign, a
// thousands comma and trailing letters all throw.
TEST(CsvParseInt, RejectsEverythingElse) {
    for (const char* text :
         {"", " 42", "42 ", "4.0", "0x10", "2147483648", "-2147483649", "-", "+", "1,000", "4a"}) {
        EXPECT_THROW(CCsvFile::ParseInt(text), boost::bad_lexical_cast) << '"' << text << '"';
    }
}

TEST_F(CsvFileTest, HeaderOnlyFileHasNoRows) {
    EXPECT_TRUE(ReadAll(CrLfLines({"head,er", "second"}), 2).empty());
}

TEST_F(CsvFileTest, SkippingPastTheEndLeavesNoRows) {
    EXPECT_TRUE(ReadAll(CrLfLines({"only"}), 4).empty());
}

TEST_F(CsvFileTest, SkipLinesEndsAtLineFeedOnly) {
    // The first skipped line runs to the first line feed, CR included.
    EXPECT_EQ(ReadAll("a\rb\nc,d\r\n", 1), (std::vector<Row>{{"c", "d"}}));
}

TEST_F(CsvFileTest, LastLineWithoutLineEndIsRead) {
    EXPECT_EQ(ReadAll("1,2\r\n3,4"), (std::vector<Row>{{"1", "2"}, {"3", "4"}}));
}

// A bare LF stays inside its field, so the whole file is one row whose fields carry the LFs.
TEST_F(CsvFileTest, LineFeedAloneDoesNotEndALine) {
    EXPECT_EQ(ReadAll("1,2\n3,4\n"), (std::vector<Row>{{"1", "2\n3", "4\n"}}));
}

TEST_F(CsvFileTest, LongLineGoesOnAsTheNextRow) {
    // 1500 bytes come back as 1023 and 477: a row holds at most 1023 bytes of a line.
    const std::string line(1500, 'x');
    EXPECT_EQ(ReadAll(line + "\r\n"),
              (std::vector<Row>{{std::string(1023, 'x')}, {std::string(477, 'x')}}));
}

TEST_F(CsvFileTest, CutDoesNotSplitADoubleByteCharacter) {
    // The character takes bytes 1023 and 1024, so the first row stops before it.
    const std::string line = std::string(1022, 'x') + ShiftJis("表") + "y";
    EXPECT_EQ(ReadAll(line + "\r\n"),
              (std::vector<Row>{{std::string(1022, 'x')}, {ShiftJis("表") + "y"}}));
}

// Two skipped lines plus two rows read put the count at 4, so numbers are the file's lines, not
// rows.
TEST_F(CsvFileTest, LineNumbersCountSkippedLines) {
    folder.WriteFile("table.csv", CrLfLines({"h1", "h2", "a", "b"}));
    CCsvFile file("table.csv");
    file.SkipLines(2);
    Row row;
    file.ReadRow(row);
    file.ReadRow(row);
    EXPECT_EQ(file.LineNumber(), 4);
}

// What each row says of its line: its number, whether it is a piece of a
// longer line, whether the line held a zero byte.
TEST_F(CsvFileTest, RowsNameTheirLineAndTellCutAndZeroByteLines) {
    struct Seen {
        int line;
        bool piece;
        bool zero;
        bool operator==(const Seen& other) const {
            return line == other.line && piece == other.piece && zero == other.zero;
        }
    };
    folder.WriteFile("table.csv", CrLfLines({"head", "a", std::string(1500, 'x'),
                                             std::string("b\0c", 3), std::string(1023, 'y'), "d"}));
    CCsvFile file("table.csv");
    file.SkipLines(1);
    std::vector<Seen> seen;
    Row row;
    while (file.ReadRow(row) == 0) {
        seen.push_back({file.LineNumber(), file.RowIsPieceOfLongLine(), file.RowHeldZeroByte()});
    }
    const std::vector<Seen> expected = {{2, false, false}, {3, true, false},  {3, true, false},
                                        {4, false, true},  {5, false, false}, {6, false, false}};
    EXPECT_TRUE(seen == expected);
}

// A failed open leaves isOpen and handle at 0 and writes the path to stderr; ReadRow then returns
// -1 without touching the row.
TEST_F(CsvFileTest, MissingFileIsReported) {
    testing::internal::CaptureStderr();
    CCsvFile file("Absent/table.csv");
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(file.isOpen, 0);
    EXPECT_EQ(file.handle, 0);
    EXPECT_NE(messages.find("ERROR with opening file:Absent/table.csv"), std::string::npos);
    Row row{"kept"};
    EXPECT_EQ(file.ReadRow(row), -1);
    EXPECT_EQ(row, Row{"kept"});
}

TEST_F(CsvFileTest, FieldThatIsNotANumberEndsTheProgramNamingFileLineAndField) {
    folder.WriteFile("table.csv", CrLfLines({"head", "1,2", "3,4x"}));
    CCsvFile file("table.csv");
    file.SkipLines(1);
    Row row;
    file.ReadRow(row);
    file.ReadRow(row);
    EXPECT_EXIT(file.ParseIntOrExit(row[1]), testing::ExitedWithCode(255),
                ErrorOutputMatches(u8"table\\.csv(.|\n)*3行目.*4x"));
}

}  // namespace

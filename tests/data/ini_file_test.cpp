/*
 * Checks the INI reader and writer from the outside. IniFile::Parse answers ReadText and ReadInt
 * lookups by section and key, ParseIniInteger turns text into an int, IniFile::Load reads a file
 * from the data folder, and WithIniValue returns a copy of file text with one key set. The lookup
 * and write tables are value-parameterised, and each row is named after its own name field. Every
 * write result is parsed again, so each row checks both the exact text produced and that a later
 * read finds the new value.
 */
#include "data/ini_file.h"

#include <gtest/gtest.h>

#include "parameter_names.h"
#include "scoped_data_folder.h"
#include "shell/shift_jis_text.h"

namespace {

// One lookup row: the INI text, the section and key asked for, and the text ReadText must return
// when its fallback is "default".
struct LookupCase {
    const char* name;
    const char* contents;
    const char* section;
    const char* key;
    const char* expected;
};

// googletest prints a failing parameter through this overload, so a failure shows the row's name
// instead of its raw bytes.
void PrintTo(const LookupCase& row, std::ostream* out) { *out << row.name; }

class IniLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(IniLookup, ReadsTheKeysValue) {
    const LookupCase& c = GetParam();
    EXPECT_EQ(IniFile::Parse(c.contents).ReadText(c.section, c.key, "default"), c.expected);
}

// The last argument turns each row's name into the test name, so every name must stay unique and
// made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniLookup,
    testing::Values(
        LookupCase{"Plain", "[USER]\r\nNAME=Alice\r\n", "USER", "NAME", "Alice"},
        LookupCase{"LineFeedOnly", "[USER]\nNAME=Alice\n", "USER", "NAME", "Alice"},
        LookupCase{"SectionCase", "[user]\r\nNAME=Alice\r\n", "USER", "NAME", "Alice"},
        LookupCase{"KeyCase", "[USER]\r\nname=Alice\r\n", "USER", "NAME", "Alice"},
        LookupCase{"Blanks", "  [ USER ]  \r\n  NAME \t=  Alice Smith  \r\n", "USER", "NAME",
                   "Alice Smith"},
        LookupCase{"DoubleQuotes", "[USER]\r\nNAME=\" Alice \"\r\n", "USER", "NAME", " Alice "},
        LookupCase{"SingleQuotes", "[USER]\r\nNAME='Alice'\r\n", "USER", "NAME", "Alice"},
        LookupCase{"UnmatchedQuote", "[USER]\r\nNAME=\"Alice\r\n", "USER", "NAME", "\"Alice"},
        LookupCase{"EmptyValue", "[USER]\r\nNAME=\r\n", "USER", "NAME", ""},
        LookupCase{"MissingFile", "", "USER", "NAME", "default"},
        LookupCase{"MissingSection", "[SYSTEM]\r\nNAME=Alice\r\n", "USER", "NAME", "default"},
        LookupCase{"MissingKey", "[USER]\r\nNAMES=Alice\r\n", "USER", "NAME", "default"},
        LookupCase{"KeyBeforeAnySection", "NAME=Alice\r\n[USER]\r\n", "USER", "NAME", "default"},
        LookupCase{"Comment", "[USER]\r\n;NAME=Bob\r\nNAME=Alice\r\n", "USER", "NAME", "Alice"},
        LookupCase{"FirstKeyWins", "[USER]\r\nNAME=Alice\r\nNAME=Bob\r\n", "USER", "NAME", "Alice"},
        LookupCase{"ValueWithEquals", "[USER]\r\nNAME=a=b\r\n", "USER", "NAME", "a=b"},
        LookupCase{"ShiftJisValue", ShiftJis("[USER]\r\nNAME=名無し\r\n").c_str(), "USER", "NAME",
                   ShiftJis("名無し").c_str()}),
    [](const testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

struct IntegerCase {
    const char* text;
    int expected;
};

// The expected values pin down the parsing: an optional sign, then decimal digits up to the first
// other byte, wrapping modulo 2^32 into an int. So "4294967297" (2^32 + 1) gives 1, "2147483648"
// gives the lowest int, "0x10" stops at the x and gives 0, and "42A94967297" stops at the A and
// gives 42.
TEST(IniInteger, ReadsSignAndLeadingDigitsOnly) {
    const IntegerCase cases[] = {
        {"40", 40},          {"+7", 7},          {"-3", -3},        {"12abc", 12},
        {"abc", 0},          {"1 4", 1},         {"0x10", 0},       {"-", 0},
        {"007", 7},          {"4294967297", 1},  {"4294967296", 0}, {"2147483648", -2147483647 - 1},
        {"-4294967297", -1}, {"42A94967297", 42}};
    for (const IntegerCase& c : cases) {
        EXPECT_EQ(ParseIniInteger(c.text), c.expected) << c.text;
    }
}

TEST(IniInteger, EmptyOrMissingValueGivesTheDefault) {
    const IniFile file = IniFile::Parse("[SYSTEM]\r\nVOLUME_SE=\r\nVOLUME_BGM=x\r\n");
    EXPECT_EQ(file.ReadInt("SYSTEM", "VOLUME_SE", 160), 160);
    EXPECT_EQ(file.ReadInt("SYSTEM", "AUTO_UPDATE", 160), 160);
    // An empty value counts as missing and gives the fallback, but a value that is there and not
    // numeric gives ParseIniInteger's 0 instead.
    EXPECT_EQ(file.ReadInt("SYSTEM", "VOLUME_BGM", 160), 0);
}

TEST(IniText, IsCutWithoutSplittingADoubleByteCharacter) {
    const std::string ascii(300, 'a');
    // Values are cut to 255 bytes: 300 single bytes come back as the first 255.
    EXPECT_EQ(IniFile::Parse("[U]\r\nK=" + ascii + "\r\n").ReadText("U", "K", ""),
              ascii.substr(0, 255));
    // 254 single bytes, then a double-byte character over the 255th byte.
    const std::string straddling = std::string(254, 'a') + ShiftJis("名");
    // The double-byte character would fill bytes 255 and 256, so it is dropped whole and only the
    // 254 single bytes remain.
    EXPECT_EQ(IniFile::Parse("[U]\r\nK=" + straddling + "\r\n").ReadText("U", "K", ""),
              std::string(254, 'a'));
}

TEST(IniFileLoad, ConvertsAUtf8FileToShiftJis) {
    ScopedDataFolder folder;
    // "名無し" in UTF-8, after a byte-order mark.
    folder.WriteFile("settings.ini",
                     "\xEF\xBB\xBF[USER]\r\nNAME=\xE5\x90\x8D\xE7\x84\xA1\xE3\x81\x97\r\n");
    // Load is expected to skip the byte-order mark and convert the UTF-8 text, so the value equals
    // the Shift_JIS bytes.
    EXPECT_EQ(IniFile::Load("settings.ini").ReadText("USER", "NAME", ""), ShiftJis("名無し"));
}

TEST(IniFileLoad, MissingFileReadsAsEmpty) {
    ScopedDataFolder folder;
    EXPECT_EQ(IniFile::Load("absent.ini").ReadInt("SYSTEM", "VOLUME_SE", 160), 160);
}

struct WriteCase {
    const char* name;
    const char* before;
    const char* after;  // with WINDOW's SIZE set to 2
};

void PrintTo(const WriteCase& row, std::ostream* out) { *out << row.name; }

class IniWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, SetsTheValueAndKeepsEveryOtherLine) {
    // Rows show that line endings follow the file's own (LF for an empty file), a missing key goes
    // right under its section header, section and key match regardless of case and blanks, and
    // only the first section of that name changes.
    const std::string after = WithIniValue(GetParam().before, "WINDOW", "SIZE", "2");
    EXPECT_EQ(after, GetParam().after);
    // WithIniValue keeps a leading UTF-8 byte-order mark; it is cut off here before the result is
    // parsed again.
    const bool byteOrderMark = after.rfind("\xEF\xBB\xBF", 0) == 0;
    EXPECT_EQ(IniFile::Parse(after.substr(byteOrderMark ? 3 : 0)).ReadText("WINDOW", "SIZE", ""),
              "2");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniWrite,
    testing::Values(
        WriteCase{"EmptyFile", "", "[WINDOW]\nSIZE=2\n"},
        WriteCase{"OtherSectionWithCrLf", "[USER]\r\nNAME=me\r\n",
                  "[USER]\r\nNAME=me\r\n[WINDOW]\r\nSIZE=2\r\n"},
        WriteCase{"LastLineWithoutBreak", "[USER]\nNAME=me", "[USER]\nNAME=me\n[WINDOW]\nSIZE=2\n"},
        WriteCase{"ReplacesTheValueInPlace", "[window]\r\n size = 1.5 \r\n[USER]\r\nNAME=me\r\n",
                  "[window]\r\nSIZE=2\r\n[USER]\r\nNAME=me\r\n"},
        WriteCase{"AddsTheKeyUnderItsSection", "[WINDOW]\n; kept\n[USER]\nSIZE=9\n",
                  "[WINDOW]\nSIZE=2\n; kept\n[USER]\nSIZE=9\n"},
        WriteCase{"SectionHeaderOnTheLastLine", "[WINDOW]", "[WINDOW]\nSIZE=2\n"},
        WriteCase{"CommentedKeyStays", "[WINDOW]\n;SIZE=3\n", "[WINDOW]\nSIZE=2\n;SIZE=3\n"},
        WriteCase{"OnlyTheFirstSectionOfTheName", "[WINDOW]\nSIZE=1\n[WINDOW]\nSIZE=3\n",
                  "[WINDOW]\nSIZE=2\n[WINDOW]\nSIZE=3\n"},
        WriteCase{"AfterAByteOrderMark", "\xEF\xBB\xBF[WINDOW]\nSIZE=1\n",
                  "\xEF\xBB\xBF[WINDOW]\nSIZE=2\n"}),
    RowName());

}  // namespace

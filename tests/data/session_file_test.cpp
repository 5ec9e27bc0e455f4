// The session file: every name comes back byte for byte, a damaged file is
// refused with the line that is wrong, and reading it never fails loudly.
#include "data/temporary_file_name.h"
#include "data/session_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "scoped_data_folder.h"
#include "shell/shift_jis_text.h"

namespace {

// Passed to every parse and read; it must match the thirteen values Session stores, and the
// expected error messages below name it.
constexpr size_t kSwitchCount = 13;

// Gives the ten slots consecutive numbers from firstCard, e.g. 18 gives 18 to 27, narrowed to
// int16_t.
CSupplyData Supply(const std::string& name, int firstCard) {
    CSupplyData supply;
    supply.name = name;
    for (int slot = 0; slot < 10; ++slot)
        supply.cards[slot] = static_cast<int16_t>(firstCard + slot);
    return supply;
}

// The edit supply (cards 40-49) and the switch pattern are fixed, and the damage rows search for
// their text.
SessionRecord Session(std::vector<CSupplyData> list, int32_t selected, bool edited) {
    SessionRecord session;
    session.work.list = std::move(list);
    session.work.selected = selected;
    session.work.edit = Supply("edited", 40);
    session.work.edited = edited;
    session.switches = {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1};
    return session;
}

// All 256 byte values in order, NUL, CR and LF included, used both as a name and as a file that
// cannot be parsed.
std::string EveryByte() {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    return bytes;
}

// Supplies a throwaway error string when the caller passes none.
std::optional<SessionRecord> Parse(const std::string& contents, std::string* error = nullptr) {
    std::string ignored;
    return ParseSession(contents, kSwitchCount, error ? error : &ignored);
}

TEST(SessionFormatTest, EveryNameAndCardComesBackExactlyAndStaysOnItsLine) {
    std::vector<CSupplyData> list = {
        Supply("Plain", 18),
        Supply("", 28),
        Supply("  spaces  around ", 38),
        Supply("100% of 50%41", 48),
        Supply("line\r\nbreak\ttab\x7F", 58),
        Supply(ShiftJis("ソ表ポ"), 68),  // second bytes 0x5C and 0x7C
        Supply(std::string("lone lead \x82", 11), -5),
        Supply(EveryByte(), 0),
    };
    // Cards at the two ends of the int16_t range.
    list[0].cards[9] = 32767;
    list[1].cards[9] = -32768;
    SessionRecord session = Session(list, 7, true);
    session.work.edit = list[4];
    const std::string contents = FormatSession(session);
    // Seven fixed lines (header, switches, selected, edited, edit, supplies, end) plus one per
    // supply; line breaks inside names must be escaped so none adds a line.
    EXPECT_EQ(std::count(contents.begin(), contents.end(), '\n'), 7 + 8);
    std::string error;
    const std::optional<SessionRecord> parsed = Parse(contents, &error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(*parsed, session);
}

// With no supplies a selection of 0 is accepted, although otherwise a selection must lie inside
// the list.
TEST(SessionFormatTest, AnEmptyListKeepsItsSelectionAtZero) {
    const SessionRecord session = Session({}, 0, false);
    EXPECT_EQ(Parse(FormatSession(session)), session);
}

struct Damage {
    const char* name;
    std::string from, to;  // the first "from" in a valid file becomes "to"
    std::string error;     // what the error says
};

class DamagedSessionTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedSessionTest, IsRefusedWithTheLineThatIsWrong) {
    const Damage& damage = GetParam();
    std::string contents = FormatSession(Session({Supply("A", 18), Supply("B", 28)}, 1, true));
    const size_t at = contents.find(damage.from);
    ASSERT_NE(at, std::string::npos);
    contents.replace(at, damage.from.size(), damage.to);
    std::string error;
    EXPECT_FALSE(Parse(contents, &error));
    // Only the start of the error is compared, so the rest of the message may change.
    EXPECT_EQ(error.substr(0, damage.error.size()), damage.error) << error;
}

const std::string kHeader = "BWK-SUPPLY-MAKER SESSION 1\n";

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedSessionTest,
    ::testing::Values(
        Damage{"HeaderMissing", kHeader, "", "line 1: expected"},
        Damage{"OtherVersion", "SESSION 1", "SESSION 2", "line 1: expected"},
        Damage{"CrLfLineEnds", "\nselected", "\r\nselected", "line 2: expected 13 switches"},
        Damage{"TwelveSwitches", "1000000001101\n", "100000000110\n", "line 2: expected 13"},
        Damage{"SwitchOtherThanZeroOrOne", "1000000001101", "1000000001102", "line 2: expected 13"},
        Damage{"SelectionPastTheList", "selected 1", "selected 2", "line 3: the selection"},
        Damage{"NegativeSelection", "selected 1", "selected -1", "line 3: the selection"},
        Damage{"SelectionNotANumber", "selected 1", "selected one",
               "line 3: expected the selected"},
        Damage{"EditedNeitherZeroNorOne", "edited 1", "edited 2", "line 4: \"edited\""},
        Damage{"NineCards", "edit 40 41 42 43 44 45 46 47 48 49 ",
               "edit 40 41 42 43 44 45 46 47 48 ", "line 5: expected ten card numbers"},
        Damage{"CardNotANumber", "supply 18 ", "supply 18x ", "line 7: expected ten card"},
        Damage{"CardOutOfRange", "supply 18 ", "supply 40000 ", "line 7: expected ten card"},
        Damage{"CardWithPlusSign", "supply 18 ", "supply +18 ", "line 7: expected ten card"},
        Damage{"BrokenEscape", " A\n", " A%4\n", "line 7: expected ten card"},
        Damage{"LowerCaseEscape", " A\n", " A%0a\n", "line 7: expected ten card"},
        Damage{"FewerSuppliesThanCounted", "supplies 2", "supplies 3",
               "line 9: expected \"supply\""},
        Damage{"MoreSuppliesThanCounted", "supplies 2", "supplies 1", "line 8: expected \"end\""},
        Damage{"CutShort", "end\n", "", "line 9: expected \"end\""},
        Damage{"TextAfterTheEnd", "end\n", "end\nmore\n", "line 10: text after the end"},
        Damage{"LinesOutOfOrder", "selected 1\nedited 1", "edited 1\nselected 1",
               "line 3: expected \"selected\""}),
    [](const auto& info) { return std::string(info.param.name); });

class SessionFileTest : public ::testing::Test {
protected:
    // Captures stderr around ReadSessionFile so tests can check exactly what it reports.
    std::optional<SessionRecord> ReadCapturingStderr() {
        ::testing::internal::CaptureStderr();
        std::optional<SessionRecord> session = ReadSessionFile(kSwitchCount);
        messages = ::testing::internal::GetCapturedStderr();
        return session;
    }
    size_t MessageLines() const { return std::count(messages.begin(), messages.end(), '\n'); }

    ScopedDataFolder folder;
    std::string messages;
};

TEST_F(SessionFileTest, WrittenReadAndRemoved) {
    folder.WriteFile("Baggage/Misc/SupplyDataBase.csv", "");
    const SessionRecord session = Session({Supply("A", 18)}, 0, true);
    ASSERT_TRUE(WriteSessionFile(session));
    EXPECT_EQ(folder.ReadFile(kSessionFilePath), FormatSession(session));
    EXPECT_EQ(ReadCapturingStderr(), session);
    EXPECT_EQ(messages, "");
    EXPECT_TRUE(RemoveSessionFile());
    EXPECT_FALSE(folder.Exists(kSessionFilePath));
    // Removing a file that is already gone still reports success.
    EXPECT_TRUE(RemoveSessionFile());
}

// A long list reaches the file a few thousand supplies at a time; the pieces
// join into one whole file.
TEST_F(SessionFileTest, ALongListIsWrittenWholeAndReadBack) {
    std::vector<CSupplyData> list;
    for (int index = 0; index < 5000; ++index) {
        // Cards cycle through 18 + index % 40, e.g. index 45 starts at 23.
        list.push_back(Supply("Supply " + std::to_string(index), 18 + index % 40));
    }
    const SessionRecord session = Session(list, 4999, false);
    folder.WriteFile("Baggage/Misc/SupplyDataBase.csv", "");
    ASSERT_TRUE(WriteSessionFile(session));
    const std::string contents = folder.ReadFile(kSessionFilePath);
    // Seven fixed lines plus one per supply: 5007 line breaks.
    EXPECT_EQ(std::count(contents.begin(), contents.end(), '\n'), 7 + 5000);
    EXPECT_EQ(ReadCapturingStderr(), session);
}

// What a kill leaves behind: the temporary file of a write that did not
// finish, beside the session file or without one.
TEST_F(SessionFileTest, WithoutTheFileThereIsNoSessionAndNothingToSay) {
    // A leftover temporary file with a cut-off header is ignored: with no session file there is no
    // record and no message.
    folder.WriteFile(TemporaryFilePath(kSessionFilePath, 0, 4242), kHeader + "switches 10");
    EXPECT_FALSE(ReadCapturingStderr());
    EXPECT_EQ(messages, "");
    const SessionRecord session = Session({Supply("A", 18)}, 0, false);
    // With the session file beside the leftover, the session file alone is read.
    folder.WriteFile(kSessionFilePath, FormatSession(session));
    EXPECT_EQ(ReadCapturingStderr(), session);
    EXPECT_EQ(messages, "");
}

TEST_F(SessionFileTest, ADamagedOrUnreadableFileGivesNoSessionAndOneLine) {
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* says;
    };
    // AFolder turns the session path into a folder by writing a file inside it.
    const Case cases[] = {
        {"Damaged", [&] { folder.WriteFile(kSessionFilePath, kHeader + "switches 2\n"); },
         "line 2: expected 13 switches"},
        {"AFolder", [&] { folder.WriteFile(std::string(kSessionFilePath) + "/inside", ""); },
         "not a plain file"},
        {"Binary", [&] { folder.WriteFile(kSessionFilePath, EveryByte()); }, "line 1: expected"},
        {"Empty", [&] { folder.WriteFile(kSessionFilePath, ""); }, "line 1: expected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all clears the previous case's file or folder, so each case starts with nothing
        // at the path.
        std::filesystem::remove_all(std::filesystem::path(folder.Path()) / kSessionFilePath);
        c.make();
        EXPECT_FALSE(ReadCapturingStderr());
        // Each failure writes exactly one line, naming the file and the reason.
        EXPECT_EQ(MessageLines(), 1u);
        EXPECT_NE(messages.find(kSessionFilePath), std::string::npos) << messages;
        EXPECT_NE(messages.find(c.says), std::string::npos) << messages;
    }
}

}  // namespace

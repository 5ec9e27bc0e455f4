// The main panel in the running tool: opening the name entry, typing a
// name and taking it.
#include "mainscene/main_base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parameter_names.h"
#include "program_under_test.h"
#include "sample_data.h"
#include "screen_layout.h"
#include "shell/kit/kit_clipboard.h"
#include "shell/kit/kit_input.h"
#include "shell/kit/kit_key_input.h"
#include "shell/shift_jis_text.h"

namespace {

using layout::kMainPanelKey;
using layout::kNameArea;
using sqmain::CMainBase;

// Each test gets its own running program, the main panel it drives, and helpers that feed clicks,
// text and keys to it one frame at a time.
class MainBaseTest : public ::testing::Test {
protected:
    // The ASSERT stops setup if the program did not start; the single Step gives every test one
    // settled frame before its first input.
    void SetUp() override {
        ASSERT_TRUE(screen->started());
        panel = &screen->panel<CMainBase>(kMainPanelKey);
        screen->Step();
    }
    Sequence_Main& scene() { return screen->scene(); }
    // Clicks the name area's point and requires the panel to be in its typing state, so that later
    // text and keys go to the name field.
    void OpenEntry() {
        screen->ClickAt(kNameArea.x, kNameArea.y);
        ASSERT_EQ(panel->state, CMainBase::kTypingName);
    }
    // One text event per character, as a keyboard sends them.
    void Type(const std::string& utf8) {
        // Splits UTF-8 into characters: a byte whose top two bits are 10 is a continuation byte
        // and joins the character before it. For "aあ" the first push is the one byte "a" and the
        // second is the three bytes of あ. All characters are pushed before one Step, so the whole
        // text arrives in a single frame.
        for (size_t at = 0; at < utf8.size();) {
            size_t end = at + 1;
            while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
                ++end;
            kit::testing::PushTextInput(utf8.substr(at, end - at));
            at = end;
        }
        screen->Step();
    }
    // The key is down for one frame and up in the next, so the program sees the press and the
    // release in separate frames.
    void Press(int scanCode) {
        screen->KeyDown(scanCode);
        screen->Step();
        screen->KeyUp(scanCode);
        screen->Step();
    }

    SamplePackProgram screen;
    CMainBase* panel = nullptr;
};

// A click point and whether a click there should open the name entry.
struct AreaClick {
    const char* name;
    int x, y;
    bool opens;
};

void PrintTo(const AreaClick& row, std::ostream* out) { *out << row.name; }

class NameAreaTest : public MainBaseTest, public ::testing::WithParamInterface<AreaClick> {};

// The panel state and the active key input must both follow opens: an open entry reports a key
// input id above zero.
TEST_P(NameAreaTest, OnlyAClickStrictlyInsideTheAreaOpensTheEntry) {
    const AreaClick& click = GetParam();
    screen->ClickAt(click.x, click.y);
    EXPECT_EQ(panel->state, click.opens ? CMainBase::kTypingName : CMainBase::kShowingName);
    EXPECT_EQ(kit::GetActiveKeyInput() > 0, click.opens);
}

// The rows bound the area. x 210 and 431 and y 94 and 139 leave the entry closed, while 211,95 and
// 430,138 open it. So a click opens it only from 211 to 430 across and from 95 to 138 down.
INSTANTIATE_TEST_SUITE_P(Borders, NameAreaTest,
                         ::testing::Values(AreaClick{"LeftBorder", 210, kNameArea.y, false},
                                           AreaClick{"RightBorder", 431, kNameArea.y, false},
                                           AreaClick{"TopBorder", kNameArea.x, 94, false},
                                           AreaClick{"BottomBorder", kNameArea.x, 139, false},
                                           AreaClick{"TopLeftCorner", 211, 95, true},
                                           AreaClick{"BottomRightCorner", 430, 138, true}),
                         RowName());

// Five more frames with no input must leave the entry open and the name unedited, so the click
// that opened it is not read again as a click that takes the name.
TEST_F(MainBaseTest, TheOpeningClickDoesNotTakeTheName) {
    const std::string before = scene().editSupply.name;
    OpenEntry();
    screen->Step(5);
    EXPECT_EQ(panel->state, CMainBase::kTypingName);
    EXPECT_EQ(scene().editSupply.name, before);
    EXPECT_FALSE(scene().edited);
}

// The three ways a typed name is taken: Enter, keypad Enter, or a second click on the name area.
enum class Take { kEnter, kPadEnter, kClick };

struct TypedName {
    const char* name;
    const char* typedUtf8;
    Take take;
    const char* expected;  // Shift-JIS
};

void PrintTo(const TypedName& row, std::ostream* out) { *out << row.name; }

class TypedNameTest : public MainBaseTest, public ::testing::WithParamInterface<TypedName> {};

// Whichever way the name is taken, the panel returns to showing the name, releases key input (-1)
// and marks the supply edited.
TEST_P(TypedNameTest, KeepsTheFirstTwelveCharactersAsAStorableName) {
    const TypedName& typed = GetParam();
    OpenEntry();
    Type(typed.typedUtf8);
    switch (typed.take) {
        case Take::kEnter:
            Press(kit::kKeyEnter);
            break;
        case Take::kPadEnter:
            Press(kit::kKeyPadEnter);
            break;
        case Take::kClick:
            screen->ClickAt(kNameArea.x, kNameArea.y);
            break;
    }
    EXPECT_EQ(panel->state, CMainBase::kShowingName);
    EXPECT_EQ(scene().editSupply.name, typed.expected);
    EXPECT_TRUE(scene().edited);
    EXPECT_EQ(kit::GetActiveKeyInput(), -1);
}

// Cuts count characters, not bytes. 16 letters keep 12, and 14 kana keep 12, which is 24 Shift-JIS
// bytes. 14 alternating characters keep the first 12. Commas become full-width commas, and "%s" is
// stored literally.
INSTANTIATE_TEST_SUITE_P(
    Names, TypedNameTest,
    ::testing::Values(
        TypedName{"ShortNameByEnter", u8"黄金の織機", Take::kEnter, ShiftJis("黄金の織機").c_str()},
        TypedName{"ByKeypadEnter", u8"黄金の織機", Take::kPadEnter, ShiftJis("黄金の織機").c_str()},
        TypedName{"ByAClickInTheArea", u8"黄金の織機", Take::kClick,
                  ShiftJis("黄金の織機").c_str()},
        TypedName{"SingleByteCut", "ABCDEFGHIJKLMNOP", Take::kEnter, "ABCDEFGHIJKL"},
        TypedName{"DoubleByteCut", u8"あいうえおかきくけこさしすせ", Take::kEnter,
                  ShiftJis("あいうえおかきくけこさし").c_str()},
        TypedName{"MixedCut", u8"aあbいcうdえeおfかgき", Take::kEnter,
                  ShiftJis("aあbいcうdえeおfか").c_str()},
        TypedName{"CommaBecomesFullWidth", "a,b,c", Take::kEnter, ShiftJis("a，b，c").c_str()},
        TypedName{"PercentSignKept", "100%s", Take::kEnter, "100%s"}),
    RowName());

// Escape discards the text and ends key input. Text typed afterwards and a later Enter reach no
// field, so the old name stays.
TEST_F(MainBaseTest, EscapeCancelsTheEntryAndKeepsTheOldName) {
    const std::string before = scene().editSupply.name;
    OpenEntry();
    Type(u8"茨の森の朝市");
    Press(kit::kKeyEscape);
    EXPECT_EQ(panel->state, CMainBase::kShowingName);
    EXPECT_EQ(kit::GetActiveKeyInput(), -1);
    EXPECT_EQ(scene().editSupply.name, before);
    EXPECT_FALSE(scene().edited);
    Type(u8"星読みの夜");  // goes nowhere: the entry has ended
    Press(kit::kKeyEnter);
    EXPECT_EQ(scene().editSupply.name, before);
}

// The field opens holding the current name. A click with no typing closes it, and since the text
// equals the stored name, edited stays false.
TEST_F(MainBaseTest, TheEntryStartsWithTheNameSelectedAndAClickKeepsIt) {
    const std::string before = scene().editSupply.name;
    OpenEntry();
    EXPECT_EQ(kit::GetKeyInputText(panel->keyInput), before);
    screen->ClickAt(kNameArea.x, kNameArea.y);
    EXPECT_EQ(panel->state, CMainBase::kShowingName);
    EXPECT_EQ(scene().editSupply.name, before);
    EXPECT_FALSE(scene().edited);
}

// StartNameEntry opens the field as the click does. One Step lets it take effect before TakesText
// is checked.
TEST_F(MainBaseTest, StartingTheEntryWithoutAClickWorksAsAClickDoes) {
    panel->StartNameEntry();
    screen->Step();
    EXPECT_TRUE(panel->TakesText());
    Type("Dusk");
    Press(kit::kKeyEnter);
    EXPECT_EQ(scene().editSupply.name, "Dusk");
}

// A key press, or text typed when key is 0.
struct Stroke {
    // A nonzero key is pressed and typed is ignored; when key is 0, typed is sent as text.
    int key;
    const char* typed;
};

struct Editing {
    const char* name;
    std::vector<Stroke> strokes;
    const char* expected;  // UTF-8
};

void PrintTo(const Editing& row, std::ostream* out) { *out << row.name; }

class NameEditingTest : public MainBaseTest, public ::testing::WithParamInterface<Editing> {};

// The name starts as "はじめての工房", selected.
TEST_P(NameEditingTest, EditsTheNameAtTheCaret) {
    // Pins the sample's starting name, from which every expected result below is built.
    ASSERT_EQ(scene().editSupply.name, ShiftJis("はじめての工房"));
    OpenEntry();
    // Strokes run in order after opening, which selects the whole name. Enter then takes the
    // result.
    for (const Stroke& stroke : GetParam().strokes) {
        if (stroke.key != 0) {
            Press(stroke.key);
        } else {
            Type(stroke.typed);
        }
    }
    Press(kit::kKeyEnter);
    EXPECT_EQ(panel->state, CMainBase::kShowingName);
    EXPECT_EQ(scene().editSupply.name, ShiftJis(GetParam().expected));
}

// Traces: Right collapses the selection to the end (caret 7). Two Lefts put the caret at 5, and
// Backspace removes の, the character before it. In the last row, 7 characters plus 7 typed would
// be 14, so only 5 of the typed ones fit under 12.
INSTANTIATE_TEST_SUITE_P(
    Strokes, NameEditingTest,
    ::testing::Values(
        Editing{"EndThenTypeAppends", {{kit::kKeyEnd, ""}, {0, "2"}}, u8"はじめての工房2"},
        Editing{"HomeThenTypePrepends", {{kit::kKeyHome, ""}, {0, u8"新"}}, u8"新はじめての工房"},
        Editing{"BackspaceStepsOverWholeCharacters",
                {{kit::kKeyRight, ""},
                 {kit::kKeyLeft, ""},
                 {kit::kKeyLeft, ""},
                 {kit::kKeyBackspace, ""}},
                u8"はじめて工房"},
        Editing{"DeleteAfterHome", {{kit::kKeyHome, ""}, {kit::kKeyDelete, ""}}, u8"じめての工房"},
        Editing{"BackspaceRemovesTheSelection", {{kit::kKeyBackspace, ""}, {0, "x"}}, u8"x"},
        Editing{"TypingStopsAtTwelveCharacters",
                {{kit::kKeyEnd, ""}, {0, u8"あいうえおかき"}},
                u8"はじめての工房あいうえお"}),
    RowName());

struct Paste {
    const char* name;
    const char* clipboard;  // UTF-8
    const char* expected;   // UTF-8
};

void PrintTo(const Paste& row, std::ostream* out) { *out << row.name; }

class NamePasteTest : public MainBaseTest, public ::testing::WithParamInterface<Paste> {};

TEST_P(NamePasteTest, CtrlVPastesTheFirstLineIntoTheField) {
    // The ten card values are copied first, to show later that the paste reached only the name.
    const std::vector<int16_t> cards(scene().editSupply.cards, scene().editSupply.cards + 10);
    ASSERT_TRUE(kit::SetClipboardText(GetParam().clipboard));
    OpenEntry();
    // Ctrl is held across V's whole press and release, so V is read as Ctrl+V.
    screen->KeyDown(kit::kKeyLeftControl);
    Press(kit::kKeyV);
    screen->KeyUp(kit::kKeyLeftControl);
    Press(kit::kKeyEnter);
    EXPECT_EQ(scene().editSupply.name, ShiftJis(GetParam().expected));
    // The supply of the clipboard is not pasted while the name takes text.
    EXPECT_EQ(std::vector<int16_t>(scene().editSupply.cards, scene().editSupply.cards + 10), cards);
}

// Only the clipboard's first line reaches the field. Its comma becomes full-width, and 16 letters
// are cut to 12.
INSTANTIATE_TEST_SUITE_P(
    Clipboards, NamePasteTest,
    ::testing::Values(Paste{"ANameWithACommaKeptAsOneField", u8"茨の森,朝市", u8"茨の森，朝市"},
                      Paste{"OnlyTheFirstLine",
                            u8"星読みの夜\n062 Spinner 2\n62 63 54 58 64 45 52 59 57 60",
                            u8"星読みの夜"},
                      Paste{"CutAtTwelveCharacters", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL"}),
    RowName());

// Taking the same text as the stored name does not count as an edit.
TEST_F(MainBaseTest, TheSameNameAgainLeavesTheSupplyUnedited) {
    ASSERT_EQ(scene().editSupply.name, ShiftJis("はじめての工房"));
    OpenEntry();
    Type(u8"はじめての工房");
    Press(kit::kKeyEnter);
    EXPECT_EQ(scene().editSupply.name, ShiftJis("はじめての工房"));
    EXPECT_FALSE(scene().edited);
}

// An inactive window freezes the input of its last active frame, so the
// click that opened (or took) the name would be seen again and again.
TEST_F(MainBaseTest, AClickFrozenByAnInactiveWindowNeitherTakesNorReopens) {
    // Losing focus for three frames keeps the entry typing. After focus returns, the typed text
    // and a click take the name. Losing focus again for three frames must neither reopen the entry
    // nor undo the name.
    OpenEntry();
    kit::testing::PushFocus(false);
    screen->Step(3);
    EXPECT_EQ(panel->state, CMainBase::kTypingName);
    kit::testing::PushFocus(true);
    Type("Noon");
    screen->ClickAt(kNameArea.x, kNameArea.y);
    ASSERT_EQ(panel->state, CMainBase::kShowingName);
    kit::testing::PushFocus(false);
    screen->Step(3);
    EXPECT_EQ(panel->state, CMainBase::kShowingName);
    EXPECT_EQ(scene().editSupply.name, "Noon");
}

TEST_F(MainBaseTest, CtrlVWithoutTextOnTheClipboardSaysSo) {
    // An empty clipboard posts a notice and pastes nothing, so Enter afterwards keeps the old
    // name.
    const std::string before = scene().editSupply.name;
    ASSERT_TRUE(kit::SetClipboardText(""));
    OpenEntry();
    screen->KeyDown(kit::kKeyLeftControl);
    Press(kit::kKeyV);
    screen->KeyUp(kit::kKeyLeftControl);
    EXPECT_EQ(scene().noticeText, ShiftJis("貼り付け: クリップボードにテキストがありません"));
    Press(kit::kKeyEnter);
    EXPECT_EQ(scene().editSupply.name, before);
}

// A database may hold a name longer than the field: it is cut at the
// field's border, which the canvas right of it shows.
TEST(MainBaseDrawTest, ALongNameDrawsNothingBeyondTheField) {
    // A 40-letter name, far beyond the twelve characters a typed name can keep.
    SamplePackProgram screen({Supply(std::string(40, 'W'), 18)});
    ASSERT_TRUE(screen->started());
    screen->Step();
    // Collects the canvas pixels of the band x 432 to 519, y 96 to 137, which lies just right of
    // the name area.
    auto beyond = [&] {
        std::vector<uint32_t> pixels;
        for (int y = 96; y < 138; ++y) {
            for (int x = 432; x < 520; ++x) pixels.push_back(screen->CanvasPixel(x, y));
        }
        return pixels;
    };
    const std::vector<uint32_t> withLongName = beyond();
    screen->scene().editSupply.name = "W";
    screen->Step();
    // The band must look the same with the one-letter name, so the long name drew nothing past the
    // field.
    EXPECT_EQ(withLongName, beyond());
}

struct Cut {
    const char* name;
    std::string text;  // Shift-JIS
    std::string expected;
};

void PrintTo(const Cut& row, std::ostream* out) { *out << row.name; }

class FirstCharactersTest : public ::testing::TestWithParam<Cut> {};

TEST_P(FirstCharactersTest, CountsADoubleByteCharacterAsOne) {
    // The limit is three characters, whether each is one byte or two.
    EXPECT_EQ(sqmain::FirstCharacters(GetParam().text, 3), GetParam().expected);
}

// A double-byte character whose second byte could stand alone as a single-byte character still
// counts as one. A lead byte without its second byte is dropped, and empty input gives empty
// output.
INSTANTIATE_TEST_SUITE_P(
    Texts, FirstCharactersTest,
    ::testing::Values(Cut{"Shorter", "ab", "ab"}, Cut{"Exact", "abc", "abc"},
                      Cut{"DoubleByte", ShiftJis("あいうえ"), ShiftJis("あいう")},
                      Cut{"TrailByteLikeABackslash", ShiftJis("ソソソソ"), ShiftJis("ソソソ")},
                      Cut{"LoneLeadByteDropped", std::string("ab\x82", 3), "ab"},
                      Cut{"Empty", "", ""}),
    RowName());

}  // namespace

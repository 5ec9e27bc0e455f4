// The main panel in the running tool: opening the name entry, typing a
// name and taking it.
#include <gtest/gtest.h>

#include <string>

#include "mainscene/main_base.h"
#include "parameter_names.h"
#include "program_under_test.h"
#include "screen_layout.h"
#include "shell/kit/kit_input.h"
#include "shell/kit/kit_key_input.h"
#include "shell/shift_jis_text.h"

namespace {

using layout::kMainPanelKey;
using layout::kNameArea;
using sqmain::CMainBase;

class MainBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen->started());
        panel = &screen->panel<CMainBase>(kMainPanelKey);
        screen->Step();
    }
    Sequence_Main& scene() { return screen->scene(); }
    void OpenEntry() {
        screen->ClickAt(kNameArea.x, kNameArea.y);
        ASSERT_EQ(panel->state, CMainBase::kTypingName);
    }
    // One text event per character, as a keyboard sends them.
    void Type(const std::string& utf8) {
        for (size_t at = 0; at < utf8.size();) {
            size_t end = at + 1;
            while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
            kit::testing::PushTextInput(utf8.substr(at, end - at));
            at = end;
        }
        screen->Step();
    }
    void Press(int scanCode) {
        screen->KeyDown(scanCode);
        screen->Step();
        screen->KeyUp(scanCode);
        screen->Step();
    }

    SamplePackProgram screen;
    CMainBase* panel = nullptr;
};

struct AreaClick {
    const char* name;
    int x, y;
    bool opens;
};

void PrintTo(const AreaClick& row, std::ostream* out) { *out << row.name; }

class NameAreaTest : public MainBaseTest, public ::testing::WithParamInterface<AreaClick> {};

TEST_P(NameAreaTest, OnlyAClickStrictlyInsideTheAreaOpensTheEntry) {
    const AreaClick& click = GetParam();
    screen->ClickAt(click.x, click.y);
    EXPECT_EQ(panel->state, click.opens ? CMainBase::kTypingName : CMainBase::kShowingName);
    EXPECT_EQ(kit::GetActiveKeyInput() > 0, click.opens);
}

INSTANTIATE_TEST_SUITE_P(Borders, NameAreaTest,
                         ::testing::Values(AreaClick{"LeftBorder", 210, kNameArea.y, false},
                                           AreaClick{"RightBorder", 431, kNameArea.y, false},
                                           AreaClick{"TopBorder", kNameArea.x, 94, false},
                                           AreaClick{"BottomBorder", kNameArea.x, 139, false},
                                           AreaClick{"TopLeftCorner", 211, 95, true},
                                           AreaClick{"BottomRightCorner", 430, 138, true}),
                         RowName());

TEST_F(MainBaseTest, TheOpeningClickDoesNotTakeTheName) {
    const std::string before = scene().editSupply.name;
    OpenEntry();
    screen->Step(5);
    EXPECT_EQ(panel->state, CMainBase::kTypingName);
    EXPECT_EQ(scene().editSupply.name, before);
    EXPECT_FALSE(scene().edited);
}

enum class Take { kEnter, kPadEnter, kClick };

struct TypedName {
    const char* name;
    const char* typedUtf8;
    Take take;
    const char* expected;  // Shift-JIS
};

void PrintTo(const TypedName& row, std::ostream* out) { *out << row.name; }

class TypedNameTest : public MainBaseTest, public ::testing::WithParamInterface<TypedName> {};

TEST_P(TypedNameTest, KeepsTheFirstTwelveCharactersAsAStorableName) {
    const TypedName& typed = GetParam();
    OpenEntry();
    Type(typed.typedUtf8);
    switch (typed.take) {
        case Take::kEnter: Press(kit::kKeyEnter); break;
        case Take::kPadEnter: Press(kit::kKeyPadEnter); break;
        case Take::kClick: screen->ClickAt(kNameArea.x, kNameArea.y); break;
    }
    EXPECT_EQ(panel->state, CMainBase::kShowingName);
    EXPECT_EQ(scene().editSupply.name, typed.expected);
    EXPECT_TRUE(scene().edited);
    EXPECT_EQ(kit::GetActiveKeyInput(), -1);
}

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

TEST_F(MainBaseTest, EscapeEndsTheEntryButTheNameWaitsForEnter) {
    OpenEntry();
    Type(u8"茨の森の朝市");
    Press(kit::kKeyEscape);
    EXPECT_EQ(panel->state, CMainBase::kTypingName);
    EXPECT_EQ(kit::GetActiveKeyInput(), -1);
    Type(u8"星読みの夜");  // goes nowhere: the entry has ended
    Press(kit::kKeyEnter);
    EXPECT_EQ(panel->state, CMainBase::kShowingName);
    EXPECT_EQ(scene().editSupply.name, ShiftJis("茨の森の朝市"));
}

TEST_F(MainBaseTest, AfterEscapeAClickTakesTheName) {
    OpenEntry();
    Type(u8"茨の森の朝市");
    Press(kit::kKeyEscape);
    screen->ClickAt(kNameArea.x, kNameArea.y);
    EXPECT_EQ(panel->state, CMainBase::kShowingName);
    EXPECT_EQ(scene().editSupply.name, ShiftJis("茨の森の朝市"));
}

TEST_F(MainBaseTest, TakingAnUntouchedEntryEmptiesTheName) {
    OpenEntry();
    screen->ClickAt(kNameArea.x, kNameArea.y);
    EXPECT_EQ(scene().editSupply.name, "");
    EXPECT_TRUE(scene().edited);
}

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

struct Cut {
    const char* name;
    std::string text;  // Shift-JIS
    std::string expected;
};

void PrintTo(const Cut& row, std::ostream* out) { *out << row.name; }

class FirstCharactersTest : public ::testing::TestWithParam<Cut> {};

TEST_P(FirstCharactersTest, CountsADoubleByteCharacterAsOne) {
    EXPECT_EQ(sqmain::FirstCharacters(GetParam().text, 3), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FirstCharactersTest,
    ::testing::Values(Cut{"Shorter", "ab", "ab"},
                      Cut{"Exact", "abc", "abc"},
                      Cut{"DoubleByte", ShiftJis("あいうえ"), ShiftJis("あいう")},
                      Cut{"TrailByteLikeABackslash", ShiftJis("ソソソソ"), ShiftJis("ソソソ")},
                      Cut{"LoneLeadByteDropped", std::string("ab\x82", 3), "ab"},
                      Cut{"Empty", "", ""}),
    RowName());

}  // namespace

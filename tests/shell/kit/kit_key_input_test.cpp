// The text entry's editing: caret moves, deletions and selections by whole
// Shift-JIS characters, the limits, how an entry ends, pasting, text being
// composed, and drawing inside a field.
#include "shell/kit/kit_key_input.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "kit_session.h"
#include "parameter_names.h"
#include "shell/kit/kit_clipboard.h"
#include "shell/kit/kit_draw.h"
#include "shell/kit/kit_input.h"
#include "shell/kit/kit_text.h"
#include "shell/shift_jis_text.h"

namespace {

// A key press, or text typed when key is 0.
struct Stroke {
    // A non-zero key is pushed as a press and a release; typed stays empty for it.
    int key;
    const char* typed;
};
constexpr Stroke Key(int key) { return {key, ""}; }
constexpr Stroke Text(const char* utf8) { return {0, utf8}; }

// Each test runs inside a live KitSession; SetUp fails the test at once if the session did not
// start.
class EntryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.ok()); }
    // The entry is activated as soon as it is made, so the keys and text pushed afterwards reach
    // it.
    int Open(int maxBytes = 64, bool cancelAllowed = true) {
        const int entry = kit::MakeKeyInput(maxBytes, cancelAllowed, false, false);
        kit::ActivateKeyInput(entry);
        return entry;
    }
    // All strokes are queued first, and one ProcessMessages then handles them in order. Text goes
    // through the text-input path, not as key presses, which is how the entry tells typing from
    // editing keys.
    void Play(const std::vector<Stroke>& strokes) {
        for (const Stroke& stroke : strokes) {
            if (stroke.key == 0) {
                kit::testing::PushTextInput(stroke.typed);
            } else {
                kit::testing::PushKey(stroke.key, true);
                kit::testing::PushKey(stroke.key, false);
            }
        }
        kit::ProcessMessages();
    }
    KitSession session;
};

// start and expected are UTF-8 and go through ShiftJis before they reach the entry, so each
// Japanese character is two bytes inside the entry.
struct Editing {
    const char* name;
    const char* start;  // UTF-8, set as the entry's text
    bool selectAll;
    std::vector<Stroke> strokes;
    const char* expected;  // UTF-8
};

void PrintTo(const Editing& row, std::ostream* out) { *out << row.name; }

class EditingTest : public EntryTest, public ::testing::WithParamInterface<Editing> {};

// "ソ" is 0x83 0x5C: its second byte looks like a backslash.
TEST_P(EditingTest, EditsWholeCharactersAtTheCaret) {
    const Editing& row = GetParam();
    const int entry = Open();
    // Every row relies on the caret standing at the end of the text after it is set. That is why
    // Backspace in "BackspaceRemovesADoubleByteCharacter" takes the last ソ.
    kit::SetKeyInputText(entry, ShiftJis(row.start));
    // 64 reaches past the end of any start text in the table, so the whole text is selected.
    if (row.selectAll) kit::SetKeyInputSelection(entry, 0, 64);
    Play(row.strokes);
    EXPECT_EQ(kit::GetKeyInputText(entry), ShiftJis(row.expected));
    EXPECT_EQ(kit::GetActiveKeyInput(), entry);
}

// Example trace for the first row: in "aソb" the caret starts after b. Two Lefts step over b and
// then over both bytes of ソ, Backspace removes a, and typing x gives "xソb".
INSTANTIATE_TEST_SUITE_P(
    Strokes, EditingTest,
    ::testing::Values(
        Editing{"LeftStepsOverDoubleByteCharacters",
                u8"aソb",
                false,
                {Key(kit::kKeyLeft), Key(kit::kKeyLeft), Key(kit::kKeyBackspace), Text("x")},
                u8"xソb"},
        Editing{"DeleteRemovesTheCharacterAfterTheCaret",
                u8"aソb",
                false,
                {Key(kit::kKeyHome), Key(kit::kKeyRight), Key(kit::kKeyDelete)},
                u8"ab"},
        Editing{"BackspaceRemovesADoubleByteCharacter",
                u8"ソソ",
                false,
                {Key(kit::kKeyBackspace)},
                u8"ソ"},
        Editing{"HomeAndEndGoToTheEnds",
                u8"ソソ",
                false,
                {Key(kit::kKeyHome), Text("x"), Key(kit::kKeyEnd), Text("y")},
                u8"xソソy"},
        Editing{"TypingReplacesTheSelection", u8"古い名前", true, {Text(u8"新")}, u8"新"},
        Editing{
            "BackspaceRemovesTheSelection", u8"古い名前", true, {Key(kit::kKeyBackspace)}, u8""},
        Editing{"LeftDropsTheSelectionAtItsStart",
                u8"古い名前",
                true,
                {Key(kit::kKeyLeft), Text("x")},
                u8"x古い名前"},
        Editing{"RightDropsTheSelectionAtItsEnd",
                u8"古い名前",
                true,
                {Key(kit::kKeyRight), Text("x")},
                u8"古い名前x"},
        Editing{"ControlCharactersAreDropped", u8"", false, {Text("a\tb")}, u8"ab"}),
    RowName());

// With a limit of three characters, アイ fills two. Of "bc" only b fits, which gives 3 characters in
// 5 bytes.
TEST_F(EntryTest, ACharacterLimitCountsADoubleByteCharacterAsOne) {
    const int entry = Open();
    kit::SetKeyInputMaxCharacters(entry, 3);
    Play({Text(u8"アイ"), Text("bc")});
    EXPECT_EQ(kit::GetKeyInputText(entry), ShiftJis(u8"アイb"));
    EXPECT_EQ(kit::GetKeyInputCharacterCount(entry), 3);
    // Text set directly is cut to the limit as well: あいうえお keeps its first three.
    kit::SetKeyInputText(entry, ShiftJis(u8"あいうえお"));
    EXPECT_EQ(kit::GetKeyInputText(entry), ShiftJis(u8"あいう"));
}

// Enter ends the first entry and Escape cancels the second. A cancelled entry is no longer active,
// so GetActiveKeyInput gives -1. After deletion, CheckKeyInput reports -1 for the old id.
TEST_F(EntryTest, CheckTellsEnterFromEscape) {
    const int entered = Open();
    EXPECT_EQ(kit::CheckKeyInput(entered), kit::kTakingText);
    Play({Key(kit::kKeyEnter)});
    EXPECT_EQ(kit::CheckKeyInput(entered), kit::kEndedByEnter);
    const int cancelled = Open();
    Play({Key(kit::kKeyEscape)});
    EXPECT_EQ(kit::CheckKeyInput(cancelled), kit::kCancelledByEscape);
    EXPECT_EQ(kit::GetActiveKeyInput(), -1);
    kit::DeleteKeyInput(entered);
    EXPECT_EQ(kit::CheckKeyInput(entered), -1);
}

// In typing-only mode, Left, Home, Delete, Enter and Escape are all ignored. Only Backspace edits,
// removing the c of "abc". The entry stays active and keeps taking text.
TEST_F(EntryTest, ATypingOnlyEntryLeavesEveryKeyButBackspaceToTheProgram) {
    const int entry = Open();
    kit::SetKeyInputTypingOnly(entry, true);
    Play({Text("abc"), Key(kit::kKeyLeft), Key(kit::kKeyHome), Key(kit::kKeyDelete),
          Key(kit::kKeyEnter), Key(kit::kKeyEscape), Key(kit::kKeyBackspace)});
    EXPECT_EQ(kit::GetKeyInputText(entry), "ab");
    EXPECT_EQ(kit::GetActiveKeyInput(), entry);
    EXPECT_EQ(kit::CheckKeyInput(entry), kit::kTakingText);
}

// Left Control is pushed down before Play and released after it, so it is held while V is pressed
// and released.
TEST_F(EntryTest, CtrlVPastesTheClipboardsFirstLineWithinTheLimits) {
    const int entry = Open();
    kit::SetKeyInputMaxCharacters(entry, 4);
    // The first line is "茨の館,東", five characters. The limit of 4 keeps "茨の館,", and nothing after
    // the CR LF is pasted.
    ASSERT_TRUE(kit::SetClipboardText(u8"茨の館,東\r\n001 薬草摘み"));
    kit::testing::PushKey(kit::kKeyLeftControl, true);
    Play({Key(kit::kKeyV)});
    kit::testing::PushKey(kit::kKeyLeftControl, false);
    EXPECT_EQ(kit::GetKeyInputText(entry), ShiftJis(u8"茨の館,"));
}

// Play with no strokes only processes the queued editing event. Composition text must not reach
// the entry's text until it arrives as typed text.
TEST_F(EntryTest, ComposedTextCountsOnlyOnceCommitted) {
    const int entry = Open();
    kit::testing::PushTextEditing(u8"かな");
    Play({});
    EXPECT_EQ(kit::GetKeyInputText(entry), "");
    Play({Text(u8"仮名")});
    EXPECT_EQ(kit::GetKeyInputText(entry), ShiftJis(u8"仮名"));
}

// While the system's text input is on, an input method takes every key
// first: it is on only while an entry takes text.
TEST_F(EntryTest, TextInputIsOnOnlyWhileAnEntryTakesText) {
    // Each message names the step that failed, because the same check repeats at every stage.
    EXPECT_FALSE(kit::testing::TextInputOn()) << "at start";
    const int entry = Open();
    EXPECT_TRUE(kit::testing::TextInputOn()) << "while typing";
    Play({Key(kit::kKeyEnter)});
    EXPECT_FALSE(kit::testing::TextInputOn()) << "after Enter";
    kit::ActivateKeyInput(entry);
    Play({Key(kit::kKeyEscape)});
    EXPECT_FALSE(kit::testing::TextInputOn()) << "after Escape";
    kit::ActivateKeyInput(entry);
    kit::DeleteKeyInput(entry);
    EXPECT_FALSE(kit::testing::TextInputOn()) << "after the entry went";
}

// Pixels of the target in the colour.
int PixelsOf(uint32_t colour, int width, int height) {
    int count = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) count += kit::testing::ReadPixel(x, y) == colour;
    }
    return count;
}

// Composed text stands where it will land: over a selection it shows in its
// place, and the selection's highlight goes while composing.
TEST_F(EntryTest, CompositionStandsInPlaceOfTheSelection) {
    // This is the colour in which the test expects the selection highlight to be drawn.
    constexpr uint32_t kSelection = 0x285ABE;
    const int entry = Open();
    kit::SetKeyInputFont(kit::CreateFont("", 16, 1, 1));
    kit::SetKeyInputText(entry, "abc");
    kit::SetKeyInputSelection(entry, 0, 3);
    // Each draw starts from a new 100 x 30 target, so the pixels read back come from this draw
    // alone.
    auto draw = [&] {
        MakeDrawTarget(100, 30);
        kit::DrawKeyInput(0, 5, entry);
    };
    draw();
    EXPECT_GT(PixelsOf(kSelection, 100, 30), 0) << "the selection shows";
    EXPECT_FALSE(kit::IsKeyInputComposing(entry));
    kit::testing::PushTextEditing(u8"か");
    Play({});
    EXPECT_TRUE(kit::IsKeyInputComposing(entry));
    draw();
    // These pixels are kept so they can be compared with the same field once the text is
    // committed.
    const std::vector<uint32_t> composing = kit::testing::ReadTargetPixels();
    EXPECT_EQ(PixelsOf(kSelection, 100, 30), 0) << "no highlight while composing";
    Play({Text(u8"か")});
    EXPECT_FALSE(kit::IsKeyInputComposing(entry));
    EXPECT_EQ(kit::GetKeyInputText(entry), ShiftJis(u8"か"));
    // The committed text lies where the composition was: only the
    // composition's underline differs.
    draw();
    const std::vector<uint32_t> committed = kit::testing::ReadTargetPixels();
    // Committing か replaces the selected "abc", so the glyph stays where it was drawn while
    // composing. Up to 20 differing pixels are allowed for the underline that only the composition
    // has.
    int differing = 0;
    for (size_t at = 0; at < committed.size(); ++at) differing += composing[at] != committed[at];
    EXPECT_LE(differing, 20);
}

// White pixels of the target between two columns.
int WhitePixels(int left, int right, int height) {
    int count = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = left; x < right; ++x) count += kit::testing::ReadPixel(x, y) == 0xFFFFFF;
    }
    return count;
}

// A row of dots ends in two filled squares: the field shows the squares only
// while it is scrolled to the caret at the end.
TEST_F(EntryTest, AFieldScrollsToTheCaretAndDrawsNothingOutside) {
    // The field starts at x = 10 and is 50 pixels wide. The draw area clips to exactly those
    // columns, so any white outside them would mean drawing leaked past the field.
    constexpr int kLeft = 10, kWidth = 50, kHeight = 40;
    const int entry = Open();
    kit::SetKeyInputFont(kit::CreateFont("", 16, 1, 1));
    // There are 30 one-byte dots followed by two double-byte characters. This is far wider than 50
    // pixels, so only the end shows while the caret is there.
    kit::SetKeyInputText(entry, std::string(30, '.') + "\x81\xA1\x81\xA1");
    auto draw = [&] {
        MakeDrawTarget(100, kHeight);
        kit::SetDrawArea(kLeft, 0, kLeft + kWidth, kHeight);
        kit::DrawKeyInputInField(kLeft, 10, kWidth, entry);
        kit::ResetDrawArea();
    };
    draw();
    const int atEnd = WhitePixels(kLeft, kLeft + kWidth, kHeight);
    EXPECT_EQ(WhitePixels(0, kLeft, kHeight) + WhitePixels(kLeft + kWidth, 100, kHeight), 0);
    Play({Key(kit::kKeyHome)});
    draw();
    // After Home the field scrolls back to the dots, and the squares leave the view. The white
    // count at the end must be more than twice that at the start.
    EXPECT_GT(atEnd, 2 * WhitePixels(kLeft, kLeft + kWidth, kHeight));
}

}  // namespace

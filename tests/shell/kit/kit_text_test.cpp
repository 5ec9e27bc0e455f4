/*
 * Tests CP932 text handling: conversion between CP932 bytes, UTF-8 and code points, cutting a
 * CP932 string without splitting a two-byte character, and the kit's text entries, which receive
 * typed UTF-8 and hold it as CP932 within a byte limit. The KeyInputTest fixture opens a session
 * and an active entry; its helpers push input events and then call ProcessMessages, which is what
 * delivers them to the entry. The last tests measure and draw text with fonts made by CreateFont.
 */
#include <gtest/gtest.h>

#include "kit_session.h"
#include "shell/kit/kit_encoding.h"
#include "shell/shift_jis_text.h"

namespace {

TEST(EncodingTest, ShiftJisRoundTripsThroughUtf8) {
    // "新しいサプライ" in CP932.
    const std::string japanese = "\x90\x56\x82\xB5\x82\xA2\x83\x54\x83\x76\x83\x89\x83\x43";
    EXPECT_EQ(kit::Cp932ToUtf8(japanese), u8"新しいサプライ");
    EXPECT_EQ(kit::Utf8ToCp932(u8"新しいサプライ"), japanese);
    EXPECT_EQ(kit::Cp932ToUtf8("\\"), "\\");  // a backslash stays a backslash
}

// The character CP932 cannot hold is left out without error while its neighbours are kept.
TEST(EncodingTest, CharactersOutsideShiftJisAreDropped) {
    EXPECT_EQ(kit::Utf8ToCp932(u8"a\U0001F600b"), "ab");
}

// A lead byte with nothing after it is not dropped but becomes U+FFFD.
TEST(EncodingTest, InvalidBytesBecomeReplacementCharacters) {
    EXPECT_EQ(kit::Cp932ToCodePoints("a\x83"), (std::u32string{U'a', U'\uFFFD'}));
}

// With a limit of 3, byte 2 is a lead byte whose pair would end at byte 4, so the prefix stops at
// 2; a limit past the end gives the whole length.
TEST(EncodingTest, PrefixNeverSplitsADoubleByteCharacter) {
    EXPECT_EQ(kit::Cp932PrefixLength("ab\x83\x41", 3), 2u);
    EXPECT_EQ(kit::Cp932PrefixLength("ab\x83\x41", 4), 4u);
    EXPECT_EQ(kit::Cp932PrefixLength("ab\x83", 8), 3u);  // a lone lead byte is kept
}

class KeyInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.ok());
        // The second argument lets Escape cancel the entry;
        // EscapeEndsTheEntryWhenCancellingIsAllowed contrasts it with an entry made with false.
        entry = kit::MakeKeyInput(8, true, false, false);
        kit::ActivateKeyInput(entry);
    }
    void TearDown() override { kit::DeleteKeyInput(entry); }
    void Type(const std::string& utf8) {
        kit::testing::PushTextInput(utf8);
        kit::ProcessMessages();
    }
    void Press(int scanCode) {
        kit::testing::PushKey(scanCode, true);
        kit::testing::PushKey(scanCode, false);
        kit::ProcessMessages();
    }
    KitSession session;
    int entry = 0;
};

TEST_F(KeyInputTest, TypedTextArrivesAsShiftJisUpToTheByteLimit) {
    Type(u8"ab");
    Type(u8"カード");  // 6 bytes: does not fit after "ab" as a whole
    EXPECT_EQ(kit::GetKeyInputText(entry), "ab" + ShiftJis("カード"));
    // "ab" plus six bytes fills the 8-byte limit exactly, so the one-byte x that follows is
    // refused and the text is unchanged.
    Type(u8"x");
    EXPECT_EQ(kit::GetKeyInputText(entry), "ab" + ShiftJis("カード"));
}

TEST_F(KeyInputTest, BackspaceRemovesAWholeDoubleByteCharacter) {
    Type(u8"aソ");
    // Both bytes of the two-byte character go, leaving no lone lead byte behind.
    Press(0x0E);  // Backspace
    EXPECT_EQ(kit::GetKeyInputText(entry), "a");
}

TEST_F(KeyInputTest, EnterEndsTheEntryAndKeepsItsText) {
    Type(u8"ab");
    EXPECT_EQ(kit::GetActiveKeyInput(), entry);
    Press(kit::kKeyEnter);
    // -1 means no entry is active, while the ended entry's text stays readable.
    EXPECT_EQ(kit::GetActiveKeyInput(), -1);
    EXPECT_EQ(kit::GetKeyInputText(entry), "ab");
    Type(u8"c");  // no longer typed into
    EXPECT_EQ(kit::GetKeyInputText(entry), "ab");
}

TEST_F(KeyInputTest, EscapeEndsTheEntryWhenCancellingIsAllowed) {
    Press(kit::kKeyEscape);
    EXPECT_EQ(kit::GetActiveKeyInput(), -1);
    int strict = kit::MakeKeyInput(8, false, false, false);
    kit::ActivateKeyInput(strict);
    Press(kit::kKeyEscape);
    EXPECT_EQ(kit::GetActiveKeyInput(), strict);
    kit::DeleteKeyInput(strict);
}

TEST(TextMeasureTest, SpacingNarrowsEveryCharacter) {
    KitSession session;
    ASSERT_TRUE(session.ok());
    int font = kit::CreateFont(ShiftJis("07やさしさゴシック"), 16, 1, 1);
    ASSERT_GT(font, 0);
    int plain = kit::MeasureText("ABCD", font);
    EXPECT_GT(plain, 0);
    kit::SetFontSpacing(font, -2);
    // Spacing applies per character: four characters at -2 each take 8 pixels less.
    EXPECT_EQ(kit::MeasureText("ABCD", font), plain - 8);
}

TEST(TextDrawTest, TextIsDrawnWithAnEdgeOfTheEdgeColour) {
    KitSession session;
    ASSERT_TRUE(session.ok());
    MakeDrawTarget(64, 32);
    int font = kit::CreateFont("", 16, 1, 1);
    kit::DrawTextWithFont(4, 4, "\x81\xA1", 0xFFFFFF, font, 0x0000FF);  // a filled square
    bool fill = false, edge = false;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            uint32_t pixel = kit::testing::ReadPixel(x, y);
            fill = fill || pixel == 0xFFFFFF;
            edge = edge || pixel == 0x0000FF;
        }
    }
    EXPECT_TRUE(fill);
    EXPECT_TRUE(edge);
}

}  // namespace

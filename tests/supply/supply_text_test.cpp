/*
 * Tests that a supply is written as a name line, one line per slot with the card number, name and
 * a count, and a last line of the bare numbers, and that pasted text is read back into a supply or
 * refused with a message. Pasted text is either ten numbers in any mix of spaces, commas, tabs and
 * full-width forms, or ten card names one per line, and may follow a name line. The fixture fills
 * the shared catalogue before each test and empties it afterwards. Each parameterised row gives
 * either the first of ten consecutive expected cards or a piece of the expected refusal.
 */
#include "supply/supply_text.h"

#include <gtest/gtest.h>

#include <string>

#include "data/card_catalogue.h"
#include "parameter_names.h"
#include "sample_data.h"
#include "shell/kit/kit_encoding.h"
#include "shell/shift_jis_text.h"

namespace {

// The catalogue: cards 1 to 80 named "Card1" ... and card 30 with a
// Japanese name holding a full-width digit. Supplies hold the cards from 18
// up, except 48 and 61.
void FillCatalogue() {
    // The sample catalogue's cards are renamed "Card<number>" so that the name rows below can
    // refer to them.
    FillSampleCatalogue(80);
    for (const auto& [number, card] : cardCatalogue) card->name = "Card" + std::to_string(number);
    // The NameAndTenNames row writes this name with an ASCII 2 and still expects card 30, so name
    // lookup must treat the two digit forms alike.
    cardCatalogue[30]->name = ShiftJis(u8"第２の鐘");
}

class SupplyTextTest : public testing::Test {
protected:
    void SetUp() override { FillCatalogue(); }
    // cardCatalogue is shared by every test, so it is emptied here; otherwise the next fixture or
    // test would find these cards.
    void TearDown() override { cardCatalogue.clear(); }
};

TEST_F(SupplyTextTest, WrittenFormHasNameSlotLinesAndNumbers) {
    // The slot lines show Supply giving consecutive cards from 22, one per slot.
    CSupplyData supply = Supply(ShiftJis(u8"朝市"), 22);
    // Card 99 is outside the 80-card catalogue, so its line shows "? ?" for the name and count,
    // while its number is still written, padded to three digits.
    supply.cards[9] = 99;
    EXPECT_EQ(FormatSupplyText(supply),
              u8"朝市\n022 Card22 4\n023 Card23 5\n024 Card24 6\n025 Card25 2\n"
              u8"026 Card26 3\n027 Card27 4\n028 Card28 5\n029 Card29 6\n030 第２の鐘 2\n"
              u8"099 ? ?\n22 23 24 25 26 27 28 29 30 99\n");
}

TEST_F(SupplyTextTest, WrittenFormReadsBackWithItsName) {
    // A name with a comma and a space checks that the name line survives being read back.
    const CSupplyData supply = Supply(ShiftJis(u8"朝市, 二"), 21);
    const ParsedSupplyText parsed = ParseSupplyText(FormatSupplyText(supply));
    ASSERT_TRUE(parsed.ok) << kit::Cp932ToUtf8(parsed.refusal);
    EXPECT_TRUE(parsed.hasName);
    // The stored name is compared in its storable form, so the round trip keeps
    // MakeStorableSupplyName's version of the name rather than the raw one.
    EXPECT_EQ(parsed.supply.name, MakeStorableSupplyName(supply.name));
    EXPECT_EQ(parsed.supply, Supply(parsed.supply.name, 21));
}

struct PasteCase {
    const char* name;
    const char* text;        // UTF-8
    int firstCard;           // the cards are firstCard, firstCard + 1, ...; 0 when refused
    const char* supplyName;  // UTF-8; nullptr when the text has no name line
    const char* refusal;     // UTF-8 part of the refusal
};

// Google Test prints a failing row through this, so a failure shows the row's name instead of its
// raw fields.
void PrintTo(const PasteCase& row, std::ostream* out) { *out << row.name; }

// Deriving from SupplyTextTest gives every row the filled catalogue.
class PasteTextTest : public SupplyTextTest, public testing::WithParamInterface<PasteCase> {};

TEST_P(PasteTextTest, ReadsOrRefuses) {
    const PasteCase& row = GetParam();
    const ParsedSupplyText parsed = ParseSupplyText(row.text);
    // A firstCard of 0 marks a refusal row; for these, only part of the message is checked.
    if (row.firstCard == 0) {
        EXPECT_FALSE(parsed.ok);
        // The refusal is CP932 text, so it is converted to UTF-8 before the substring search.
        EXPECT_NE(kit::Cp932ToUtf8(parsed.refusal).find(row.refusal), std::string::npos)
            << kit::Cp932ToUtf8(parsed.refusal);
        return;
    }
    ASSERT_TRUE(parsed.ok) << kit::Cp932ToUtf8(parsed.refusal);
    // For example, the row with firstCard 25 expects slots 0 to 9 to hold 25 to 34, in that order.
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_EQ(parsed.supply.cards[slot], row.firstCard + slot);
    EXPECT_EQ(parsed.hasName, row.supplyName != nullptr);
    if (row.supplyName) {
        EXPECT_EQ(kit::Cp932ToUtf8(parsed.supply.name), row.supplyName);
    }
}

// The OnlyTheLastLineCounts row takes its first line as the name even though it holds numbers,
// ignores "note", and reads its cards from the last line alone. Doubled commas and blank lines
// between names are accepted. A huge number is refused as too large. A minus sign stops the line
// from counting as numbers, so that row gets the not-found refusal. Cards 1 to 17, 48 and 61 are
// refused by number and by name.
INSTANTIATE_TEST_SUITE_P(
    Texts, PasteTextTest,
    testing::Values(
        PasteCase{"NumbersWithSpaces", "21 22 23 24 25 26 27 28 29 30", 21, nullptr, ""},
        PasteCase{"NumbersWithCommasAndTabs", "  23,24, 25\t26,,27 28\t29 30 31 32 \r\n", 23,
                  nullptr, ""},
        PasteCase{"FullWidthDigitsAndSpaces", u8"２０　２１ ２２ 23 24 25 26 27 28 29", 20, nullptr,
                  ""},
        PasteCase{"NameLineBeforeNumbers", "My pick\r\n\r\n25 26 27 28 29 30 31 32 33 34\r\n",
                  25, "My pick", ""},
        PasteCase{"OnlyTheLastLineCounts", "Old: 1 2 3\nnote\n30 31 32 33 34 35 36 37 38 39", 30,
                  "Old: 1 2 3", ""},
        PasteCase{"TenNamesOnePerLine",
                  u8" Card32\nCard33\nCard34\nCard35 \n\nCard36\nCard37\nCard38\nCard39\nCard40\n"
                  u8"Card41",
                  32, nullptr, ""},
        PasteCase{"NameAndTenNames",
                  u8"Bells\nCard21\nCard22\nCard23\nCard24\nCard25\nCard26\nCard27\nCard28\n"
                  u8"Card29\n第2の鐘",
                  21, "Bells", ""},
        PasteCase{"NineNumbers", "21 22 23 24 25 26 27 28 29", 0, nullptr,
                  u8"10個ではありません（9個）"},
        PasteCase{"ElevenNumbers", "21 22 23 24 25 26 27 28 29 30 31", 0, nullptr, u8"（11個）"},
        PasteCase{"CardNotInTheCatalogue", "21 22 23 24 25 26 27 28 29 81", 0, nullptr,
                  u8"カード81はカード一覧にありません"},
        PasteCase{"CardZero", "0 22 23 24 25 26 27 28 29 30", 0, nullptr, u8"カード0は"},
        PasteCase{"BasicCard", "1 22 23 24 25 26 27 28 29 30", 0, nullptr,
                  u8"カード1はサプライに入りません（サプライのカードは18番から、48と61を除く）"},
        PasteCase{"LastBasicCardByName",
                  "Card17\nCard22\nCard23\nCard24\nCard25\nCard26\nCard27\nCard28\nCard29\n"
                  "Card31",
                  0, nullptr, u8"カード17はサプライに入りません"},
        PasteCase{"Card48", "21 22 23 24 25 26 27 28 29 48", 0, nullptr,
                  u8"カード48はサプライに入りません"},
        PasteCase{"Card61", "61 22 23 24 25 26 27 28 29 30", 0, nullptr,
                  u8"カード61はサプライに入りません"},
        PasteCase{"HugeNumber", "21 22 23 24 25 26 27 28 29 99999999999", 0, nullptr,
                  u8"大きすぎます"},
        PasteCase{"SameCardTwice", "21 22 23 24 25 26 27 28 29 21", 0, nullptr,
                  u8"カード21が2回あります"},
        PasteCase{"UnknownName",
                  "Card21\nCard22\nCard23\nCard24\nCard25\nCard26\nCard27\nCard28\nCard29\n"
                  "Nobody",
                  0, nullptr, u8"「Nobody」という名前のカードはありません"},
        PasteCase{"SameNameTwice",
                  "Card21\nCard22\nCard23\nCard24\nCard25\nCard26\nCard27\nCard28\nCard29\n"
                  "Card21",
                  0, nullptr, u8"カード21が2回あります"},
        PasteCase{"NegativeNumberIsNotANumberLine", "21 22 23 24 25 26 27 28 29 -30", 0, nullptr,
                  u8"見つかりません"},
        PasteCase{"ProseOnly", "hello world", 0, nullptr, u8"見つかりません"},
        PasteCase{"Empty", " \n\t\n", 0, nullptr, u8"テキストがありません"}),
    RowName());

}  // namespace

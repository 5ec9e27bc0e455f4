#include "supply/supply_text.h"

#include <gtest/gtest.h>

#include <string>

#include "data/card_catalogue.h"
#include "parameter_names.h"
#include "sample_data.h"
#include "shell/kit/kit_encoding.h"
#include "shell/shift_jis_text.h"

namespace {

// The catalogue: cards 1 to 40 named "Card1" ... and card 12 with a
// Japanese name holding a full-width digit.
void FillCatalogue() {
    FillSampleCatalogue(40);
    for (const auto& [number, card] : cardCatalogue) card->name = "Card" + std::to_string(number);
    cardCatalogue[12]->name = ShiftJis(u8"第２の鐘");
}

class SupplyTextTest : public testing::Test {
protected:
    void SetUp() override { FillCatalogue(); }
    void TearDown() override { cardCatalogue.clear(); }
};

TEST_F(SupplyTextTest, WrittenFormHasNameSlotLinesAndNumbers) {
    CSupplyData supply = Supply(ShiftJis(u8"朝市"), 8);
    supply.cards[9] = 99;
    EXPECT_EQ(FormatSupplyText(supply),
              u8"朝市\n008 Card8 5\n009 Card9 6\n010 Card10 2\n011 Card11 3\n"
              u8"012 第２の鐘 4\n013 Card13 5\n014 Card14 6\n015 Card15 2\n016 Card16 3\n"
              u8"099 ? ?\n8 9 10 11 12 13 14 15 16 99\n");
}

TEST_F(SupplyTextTest, WrittenFormReadsBackWithItsName) {
    const CSupplyData supply = Supply(ShiftJis(u8"朝市, 二"), 11);
    const ParsedSupplyText parsed = ParseSupplyText(FormatSupplyText(supply));
    ASSERT_TRUE(parsed.ok) << kit::Cp932ToUtf8(parsed.refusal);
    EXPECT_TRUE(parsed.hasName);
    EXPECT_EQ(parsed.supply.name, MakeStorableSupplyName(supply.name));
    EXPECT_EQ(parsed.supply, Supply(parsed.supply.name, 11));
}

struct PasteCase {
    const char* name;
    const char* text;        // UTF-8
    int firstCard;           // the cards are firstCard, firstCard + 1, ...; 0 when refused
    const char* supplyName;  // UTF-8; nullptr when the text has no name line
    const char* refusal;     // UTF-8 part of the refusal
};

void PrintTo(const PasteCase& row, std::ostream* out) { *out << row.name; }

class PasteTextTest : public SupplyTextTest, public testing::WithParamInterface<PasteCase> {};

TEST_P(PasteTextTest, ReadsOrRefuses) {
    const PasteCase& row = GetParam();
    const ParsedSupplyText parsed = ParseSupplyText(row.text);
    if (row.firstCard == 0) {
        EXPECT_FALSE(parsed.ok);
        EXPECT_NE(kit::Cp932ToUtf8(parsed.refusal).find(row.refusal), std::string::npos)
            << kit::Cp932ToUtf8(parsed.refusal);
        return;
    }
    ASSERT_TRUE(parsed.ok) << kit::Cp932ToUtf8(parsed.refusal);
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_EQ(parsed.supply.cards[slot], row.firstCard + slot);
    EXPECT_EQ(parsed.hasName, row.supplyName != nullptr);
    if (row.supplyName) {
        EXPECT_EQ(kit::Cp932ToUtf8(parsed.supply.name), row.supplyName);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PasteTextTest,
    testing::Values(
        PasteCase{"NumbersWithSpaces", "1 2 3 4 5 6 7 8 9 10", 1, nullptr, ""},
        PasteCase{"NumbersWithCommasAndTabs", "  3,4, 5\t6,,7 8\t9 10 11 12 \r\n", 3, nullptr, ""},
        PasteCase{"FullWidthDigitsAndSpaces", u8"２０　２１ ２２ 23 24 25 26 27 28 29", 20, nullptr,
                  ""},
        PasteCase{"NameLineBeforeNumbers", "My pick\r\n\r\n5 6 7 8 9 10 11 12 13 14\r\n", 5,
                  "My pick", ""},
        PasteCase{"OnlyTheLastLineCounts", "Old: 1 2 3\nnote\n30 31 32 33 34 35 36 37 38 39", 30,
                  "Old: 1 2 3", ""},
        PasteCase{"TenNamesOnePerLine",
                  u8" Card2\nCard3\nCard4\nCard5 \n\nCard6\nCard7\nCard8\nCard9\nCard10\nCard11", 2,
                  nullptr, ""},
        PasteCase{"NameAndTenNames",
                  u8"Bells\nCard3\nCard4\nCard5\nCard6\nCard7\nCard8\nCard9\nCard10\nCard11\n"
                  u8"第2の鐘",
                  3, "Bells", ""},
        PasteCase{"NineNumbers", "1 2 3 4 5 6 7 8 9", 0, nullptr, u8"10個ではありません（9個）"},
        PasteCase{"ElevenNumbers", "1 2 3 4 5 6 7 8 9 10 11", 0, nullptr, u8"（11個）"},
        PasteCase{"CardNotInTheCatalogue", "1 2 3 4 5 6 7 8 9 41", 0, nullptr,
                  u8"カード41はカード一覧にありません"},
        PasteCase{"CardZero", "0 2 3 4 5 6 7 8 9 10", 0, nullptr, u8"カード0は"},
        PasteCase{"HugeNumber", "1 2 3 4 5 6 7 8 9 99999999999", 0, nullptr, u8"大きすぎます"},
        PasteCase{"SameCardTwice", "1 2 3 4 5 6 7 8 9 1", 0, nullptr, u8"カード1が2回あります"},
        PasteCase{"UnknownName",
                  "Card1\nCard2\nCard3\nCard4\nCard5\nCard6\nCard7\nCard8\nCard9\nNobody", 0,
                  nullptr, u8"「Nobody」という名前のカードはありません"},
        PasteCase{"SameNameTwice",
                  "Card1\nCard2\nCard3\nCard4\nCard5\nCard6\nCard7\nCard8\nCard9\nCard1", 0,
                  nullptr, u8"カード1が2回あります"},
        PasteCase{"NegativeNumberIsNotANumberLine", "1 2 3 4 5 6 7 8 9 -10", 0, nullptr,
                  u8"見つかりません"},
        PasteCase{"ProseOnly", "hello world", 0, nullptr, u8"見つかりません"},
        PasteCase{"Empty", " \n\t\n", 0, nullptr, u8"テキストがありません"}),
    RowName());

}  // namespace

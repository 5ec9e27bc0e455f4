/*
 * Checks how the card catalogue is filled from the master CSV, with the second path used only when
 * the first is missing or empty. After two header lines each row needs 15 comma fields; the first
 * shorter row ends the table, and fields past the fifteenth are ignored. No card, no readable file
 * or a field that is not a number ends the process with status 255 and a message naming the file.
 * The flag parser and the order keys are also tested without files.
 */
#include "data/card_catalogue.h"

#include <gtest/gtest.h>

#include "sample_data.h"
#include "scoped_data_folder.h"
#include "shell/shift_jis_text.h"
#include "error_output.h"

namespace {

const char kMasterPath[] = "Melodies/Note/CardDataMaster.csv";
const char kFallbackPath[] = "Historia/Note/CardDataMaster.csv";
const std::string kHeader = CrLfLines({"CardDataMaster", "No,Name"});

class CardCatalogueTest : public testing::Test {
protected:
    // The catalogue is shared state that outlives a test, so it is emptied before and after each
    // one; without that, counts from one test would leak into the next.
    void SetUp() override { cardCatalogue.clear(); }
    void TearDown() override { cardCatalogue.clear(); }

    ScopedDataFolder folder;
};

TEST_F(CardCatalogueTest, ReadsEveryColumn) {
    // Fifteen fields: the third, any text, is not among the checked members, and "24" is the flags
    // field read as base 16, hence 0x24 below; the nine numbers after weight 3 become the
    // attributes.
    folder.WriteFile(
        kMasterPath,
        kHeader + CrLfLines({ShiftJis("25,庭師,any text,24,7,3,11,12,13,14,15,16,17,18,19")}));
    LoadCardCatalogue();
    ASSERT_EQ(cardCount(), 1);
    const boost::shared_ptr<CCardData> card = FindCard(25);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->number, 25);
    EXPECT_EQ(card->name, ShiftJis("庭師"));
    EXPECT_EQ(card->flags, 0x24u);
    EXPECT_EQ(card->imageNumber, 7);
    EXPECT_EQ(card->weight, 3);
    EXPECT_EQ(std::vector<int>(card->attributes, card->attributes + 9),
              (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(card->groupOrder, 403025);
    EXPECT_EQ(card->weightOrder, 31025);
}

TEST_F(CardCatalogueTest, OnlyTheFallbackFileIsLoaded) {
    folder.WriteFile(kFallbackPath, SampleCardMaster(30));
    LoadCardCatalogue();
    EXPECT_EQ(cardCount(), 30);
}

TEST_F(CardCatalogueTest, EmptyFileGivesWayToTheFallback) {
    folder.WriteFile(kMasterPath, "");
    folder.WriteFile(kFallbackPath, SampleCardMaster(20));
    LoadCardCatalogue();
    EXPECT_EQ(cardCount(), 20);
}

TEST_F(CardCatalogueTest, TheFirstFileWinsWhenBothExist) {
    folder.WriteFile(kMasterPath, SampleCardMaster(5));
    folder.WriteFile(kFallbackPath, SampleCardMaster(20));
    LoadCardCatalogue();
    EXPECT_EQ(cardCount(), 5);
}

// A card put in before loading must be gone afterwards, so loading replaces the catalogue rather
// than adding to it.
TEST_F(CardCatalogueTest, ReplacesTheEarlierCatalogue) {
    PutCard(99, 1);
    folder.WriteFile(kMasterPath, SampleCardMaster(3));
    LoadCardCatalogue();
    EXPECT_EQ(cardCount(), 3);
    EXPECT_FALSE(FindCard(99));
}

TEST_F(CardCatalogueTest, ShortRowEndsTheTable) {
    const std::string fourteenFields = "3,c,x,0,3,2,1,2,3,4,5,6,7,8";
    // Both a 14-field row and an empty line end the table, so card 4 after them is never read;
    // each pass reloads, so the count stays 2 instead of growing.
    for (const std::string& ending : {fourteenFields, std::string()}) {
        folder.WriteFile(kMasterPath, kHeader + CrLfLines({CardMasterRow(1, 2), CardMasterRow(2, 2),
                                                           ending, CardMasterRow(4, 2)}));
        LoadCardCatalogue();
        EXPECT_EQ(cardCount(), 2) << '"' << ending << '"';
        EXPECT_FALSE(FindCard(4));
    }
}

TEST_F(CardCatalogueTest, FieldsAfterColumn14AreIgnored) {
    folder.WriteFile(kMasterPath,
                     kHeader + CrLfLines({CardMasterRow(1, 2) + ",free,text,,x y,\"z\""}));
    LoadCardCatalogue();
    EXPECT_EQ(cardCount(), 1);
}

// With a repeated number the first row stays (weight 3) and the later one is not counted, giving
// two cards.
TEST_F(CardCatalogueTest, FirstOfTwoRowsWithOneNumberStays) {
    folder.WriteFile(kMasterPath, kHeader + CrLfLines({CardMasterRow(25, 3), CardMasterRow(25, 6),
                                                       CardMasterRow(26, 2)}));
    LoadCardCatalogue();
    EXPECT_EQ(cardCount(), 2);
    EXPECT_EQ(FindCard(25)->weight, 3);
}

TEST_F(CardCatalogueTest, FindCardNeverAddsAnEntry) {
    FillSampleCatalogue(10);
    EXPECT_FALSE(FindCard(11));
    EXPECT_FALSE(FindCard(0));
    EXPECT_EQ(cardCount(), 10);
}

// Without a single card the tool can do nothing: the start ends and says
// where the table ended.
TEST_F(CardCatalogueTest, FileWithoutACardEndsTheProgramSayingWhereTheTableEnded) {
    folder.WriteFile(kMasterPath, kHeader);
    EXPECT_EXIT(LoadCardCatalogue(), testing::ExitedWithCode(255),
                u8"Melodies/Note/CardDataMaster\\.csv\n見出しの2行の後にカードの行がありません");
    folder.WriteFile(kMasterPath, kHeader + CrLfLines({"", CardMasterRow(1, 2)}));
    EXPECT_EXIT(LoadCardCatalogue(), testing::ExitedWithCode(255),
                u8"3行目の項目は1個です（15個必要です）");
}

TEST_F(CardCatalogueTest, MissingFileEndsTheProgramWithTheFallbackPath) {
    EXPECT_EXIT(LoadCardCatalogue(), testing::ExitedWithCode(255),
                ErrorOutputMatches("ERROR with opening file:Historia/Note/CardDataMaster\\.csv(.|\n)*"
                                   "Historia/Note/CardDataMaster\\.csv"));
}

TEST_F(CardCatalogueTest, FieldThatIsNotANumberEndsTheProgram) {
    std::string badRow = CardMasterRow(4, 2);
    badRow.replace(badRow.rfind(",9"), 2, ",9x");
    folder.WriteFile(kMasterPath, kHeader + CrLfLines({CardMasterRow(3, 2), badRow}));
    EXPECT_EXIT(LoadCardCatalogue(), testing::ExitedWithCode(255),
                ErrorOutputMatches(u8"Melodies/Note/CardDataMaster\\.csv(.|\n)*4行目.*9x"));
}

struct FlagsCase {
    const char* text;
    std::uint32_t flags;
};

TEST(CardFlags, ReadBase16KeptTo32Bits) {
    // Reading skips blanks, takes one sign and an optional 0x, and stops at the first non-hex
    // character ("12g4" gives 0x12). No digits gives 0; a negative value wraps to 32 bits ("-20"
    // gives 0xFFFFFFE0); more than 32 bits, either sign, gives 0xFFFFFFFF.
    const FlagsCase cases[] = {{"20", 0x20},
                               {"0x40", 0x40},
                               {"", 0},
                               {"  1f", 0x1F},
                               {"+0X24", 0x24},
                               {"12g4", 0x12},
                               {"zz", 0},
                               {"-1", 0xFFFFFFFF},
                               {"-20", 0xFFFFFFE0},
                               {"100000000", 0xFFFFFFFF},
                               {"-100000000", 0xFFFFFFFF},
                               {"FFFFFFFF", 0xFFFFFFFF},
                               {"--5", 0},
                               {"- 5", 0}};
    for (const FlagsCase& c : cases) EXPECT_EQ(ParseCardFlags(c.text), c.flags) << c.text;
}

struct OrderCase {
    int number;
    int weight;
    std::uint32_t flags;
    int groupOrder;
    int weightOrder;
};

TEST(CardOrderKeys, GroupAndWeightOrder) {
    // With number 25 and weight 3, groupOrder's leading digit is 1, 4, 2 or 3 for flags 0x20,
    // 0x24, 0x40, 0x60, and weightOrder's second digit is 1, 1, 2, 3; with weight 0 and flags 0x01
    // both keys equal the number, 7.
    const OrderCase cases[] = {{25, 3, 0x20, 103025, 31025},
                               {25, 3, 0x24, 403025, 31025},
                               {25, 3, 0x40, 203025, 32025},
                               {25, 3, 0x60, 303025, 33025},
                               {7, 0, 0x01, 7, 7}};
    for (const OrderCase& c : cases) {
        CCardData card;
        card.number = c.number;
        card.weight = c.weight;
        card.flags = c.flags;
        ComputeOrderKeys(card);
        EXPECT_EQ(card.groupOrder, c.groupOrder) << c.flags;
        EXPECT_EQ(card.weightOrder, c.weightOrder) << c.flags;
    }
}

}  // namespace

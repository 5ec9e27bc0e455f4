// Which cards a search typed in the picker finds.
#include "supply/panels/card_search.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "parameter_names.h"
#include "shell/shift_jis_text.h"

namespace {

// One table row: a card's number and name, the query typed into the picker, and whether that query
// should find the card. The strings are written in UTF-8 and converted to Shift JIS before the
// search sees them.
struct Search {
    const char* name;
    int number;
    const char* cardName;  // UTF-8
    const char* query;     // UTF-8
    bool found;
};

// gtest calls this PrintTo overload when it reports a row, so a failure shows the row's name
// instead of its raw fields.
void PrintTo(const Search& row, std::ostream* out) { *out << row.name; }

class CardSearchTest : public ::testing::TestWithParam<Search> {};

TEST_P(CardSearchTest, FindsNumbersAndNameParts) {
    const Search& row = GetParam();
    CCardData card;
    card.number = row.number;
    // Both the name and the query go through ShiftJis, so CardMatchesSearch compares double-byte
    // text. That is why the TrailByte rows can check that the second byte of a two-byte character
    // is not matched as a Latin letter or a backslash.
    card.name = ShiftJis(row.cardName);
    EXPECT_EQ(sqmain::CardMatchesSearch(card, ShiftJis(row.query)), row.found);
}

// "ド" is 0x83 0x68 and "ソ" 0x83 0x5C: their second bytes look like "h" and
// a backslash.
INSTANTIATE_TEST_SUITE_P(
    Queries, CardSearchTest,
    ::testing::Values(Search{"EmptyFindsEverything", 18, u8"薬草摘み", u8"", true},
                      Search{"PlainDigits", 18, u8"薬草摘み", u8"18", true},
                      Search{"NumberAsShown", 18, u8"薬草摘み", u8"018", true},
                      Search{"PartOfTheNumber", 123, u8"薬草摘み", u8"23", true},
                      Search{"OtherDigits", 18, u8"薬草摘み", u8"19", false},
                      Search{"JapanesePart", 18, u8"薬草摘み", u8"草摘", true},
                      Search{"LatinInOtherCase", 19, u8"Silver Spindle", u8"sPIN", true},
                      Search{"LatinAmongJapanese", 19, u8"銀のSpindle", u8"のspi", true},
                      Search{"TrailByteIsNoLatinLetter", 37, u8"盗賊ギルド", u8"h", false},
                      Search{"TrailByteIsNoBackslash", 40, u8"ソ", u8"\\", false},
                      Search{"LongerThanTheName", 18, u8"薬草", u8"薬草摘み", false}),
    RowName());

}  // namespace

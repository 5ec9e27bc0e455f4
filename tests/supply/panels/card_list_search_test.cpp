// The picker from the keyboard in the running tool: typing searches its cards
// by number or name, Left and Right move the highlight, Enter puts the
// highlighted card, Escape clears the search and then closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mainscene/main_base.h"
#include "program_under_test.h"
#include "sample_data.h"
#include "screen_layout.h"
#include "shell/kit/kit_input.h"
#include "shell/kit/kit_key_input.h"
#include "shell/shift_jis_text.h"
#include "supply/panels/card_list.h"

namespace {

using namespace layout;
using sqmain::CCardlist;

constexpr const char* kCardMaster = "Melodies/Note/CardDataMaster.csv";

// The replaced text of a file of the folder.
void ReplaceInFile(const SamplePackFolder& folder, const std::string& path, const std::string& from,
                   const std::string& to) {
    std::string bytes = folder.ReadFile(path);
    const size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << "no " << from << " in " << path;
    folder.WriteFile(path, bytes.replace(at, from.size(), to));
}

// The sample pack with two cards of Latin names: 19 "Silver Spindle" and 62
// "Spinning Wheel"; the edited supply holds the cards 18 to 27.
class PickerSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReplaceInFile(app.folder(), kCardMaster, ShiftJis(u8"糸紡ぎ"), "Silver Spindle");
        ReplaceInFile(app.folder(), kCardMaster, ShiftJis(u8"蜂飼い"), "Spinning Wheel");
        ASSERT_TRUE(app.Start());
        picker = &app->panel<CCardlist>(kCardListKey);
        app->Step();
    }
    Sequence_Main& scene() { return app->scene(); }
    std::vector<int> Cards() {
        return std::vector<int>(scene().editSupply.cards, scene().editSupply.cards + 10);
    }
    void OpenPicker(int slot) {
        app->ClickAt(SlotCentreX(slot), kStripY);
        ASSERT_EQ(picker->state, CCardlist::kPickerOpen);
        ASSERT_TRUE(picker->TakesKeys());
    }
    // As a keyboard sends it: one text event per character.
    void Type(const std::string& text) {
        for (char character : text) kit::testing::PushTextInput(std::string(1, character));
        app->Step();
    }
    // As an input method commits it: the whole text at once.
    void Commit(const std::string& utf8) {
        kit::testing::PushTextInput(utf8);
        app->Step();
    }
    void Press(int scanCode) {
        app->KeyDown(scanCode);
        app->Step();
        app->KeyUp(scanCode);
        app->Step();
    }
    std::vector<int> Shown() const {
        std::vector<int> numbers;
        for (const auto& card : picker->shownCards) numbers.push_back(card->number);
        return numbers;
    }
    int Highlighted() const {
        const int position = picker->hoverCard;
        if (position < 0 || position >= static_cast<int>(picker->shownCards.size())) return -1;
        return picker->shownCards[position]->number;
    }

    SamplePackProgram app{{Supply("S", 18)}, SamplePackProgram::kStartLater};
    CCardlist* picker = nullptr;
};

struct Found {
    const char* name;
    const char* typed;  // UTF-8; committed at once when not ASCII
    std::vector<int> cards;
};

const Found kSearches[] = {
    {"PlainNumber", "57", {57}},
    {"NumberAsShown", "057", {57}},
    {"LeadingZeroAsShown", "05", {50, 51, 52, 53, 54, 55, 56, 57, 58, 59}},
    {"LatinNamePartInAnyCase", "sPIN", {19, 62}},
    {"JapaneseNamePart", u8"職人", {21, 52, 59, 64}},
    {"NoMatch", "zz", {}},
};

// One picker for every search, cleared by Escape in between.
TEST_F(PickerSearchTest, ShowsTheCardsFoundWithTheFirstHighlighted) {
    OpenPicker(0);
    for (const Found& row : kSearches) {
        SCOPED_TRACE(row.name);
        const std::string typed = row.typed;
        const bool ascii = std::all_of(typed.begin(), typed.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        ascii ? Type(typed) : Commit(typed);
        EXPECT_EQ(picker->searchText, ShiftJis(row.typed));
        EXPECT_EQ(Shown(), row.cards);
        EXPECT_EQ(Highlighted(), row.cards.empty() ? -1 : row.cards.front());
        Press(kit::kKeyEscape);
        ASSERT_EQ(picker->state, CCardlist::kPickerOpen);
        ASSERT_EQ(picker->searchText, "");
    }
}

TEST_F(PickerSearchTest, EnterPutsTheHighlightedCardWithTheSwapRule) {
    OpenPicker(0);
    Type("spindle");
    Press(kit::kKeyEnter);
    EXPECT_EQ(picker->state, CCardlist::kClosed);
    EXPECT_FALSE(picker->TakesKeys());
    EXPECT_EQ(Cards(), (std::vector<int>{19, 18, 20, 21, 22, 23, 24, 25, 26, 27}));
    EXPECT_TRUE(scene().edited);
    EXPECT_EQ(scene().noticeText,
              ShiftJis(u8"スロット1にSilver Spindleを入れ、スロット2と入れ替えました"));
}

TEST_F(PickerSearchTest, ArrowsMoveTheHighlightWithinTheCardsFoundAndTheMouseTakesItBack) {
    OpenPicker(2);
    Type("SPIN");
    Press(kit::kKeyRight);
    Press(kit::kKeyRight);
    EXPECT_EQ(Highlighted(), 62);
    Press(kit::kKeyLeft);
    Press(kit::kKeyLeft);
    EXPECT_EQ(Highlighted(), 19);
    Press(kit::kKeyRight);
    app->MoveMouse(SlotCentreX(0), kStripY);
    app->Step();
    EXPECT_EQ(Highlighted(), 19);
    app->MoveMouse(SlotCentreX(1), kStripY);
    Press(kit::kKeyEnter);
    EXPECT_EQ(Cards()[2], 62);
}

TEST_F(PickerSearchTest, BackspaceEditsTheSearch) {
    OpenPicker(0);
    Type("spinx");
    EXPECT_TRUE(Shown().empty());
    Press(kit::kKeyBackspace);
    EXPECT_EQ(Shown(), (std::vector<int>{19, 62}));
}

TEST_F(PickerSearchTest, EscapeClearsTheSearchAndThenClosesThePicker) {
    OpenPicker(5);
    const double opened = picker->scrollX;
    Type("zz");
    Press(kit::kKeyEscape);
    EXPECT_EQ(picker->state, CCardlist::kPickerOpen);
    EXPECT_EQ(picker->searchText, "");
    EXPECT_EQ(picker->shownCards.size(), picker->pickerCards.size());
    EXPECT_EQ(Highlighted(), 23);  // the slot's own card, back under the slot
    EXPECT_EQ(picker->scrollX, opened);
    Press(kit::kKeyEscape);
    EXPECT_EQ(picker->state, CCardlist::kClosed);
    EXPECT_EQ(Cards(), (std::vector<int>{18, 19, 20, 21, 22, 23, 24, 25, 26, 27}));
    EXPECT_FALSE(scene().edited);
}

TEST_F(PickerSearchTest, EnterWithNothingFoundPutsNothing) {
    OpenPicker(0);
    Type("zz");
    Press(kit::kKeyEnter);
    EXPECT_EQ(picker->state, CCardlist::kPickerOpen);
    EXPECT_FALSE(scene().edited);
}

TEST_F(PickerSearchTest, TheNameEntryTakesTheKeysFromThePickerAndGivesThemBack) {
    OpenPicker(0);
    app->ClickAt(kNameArea.x, kNameArea.y);  // closes the picker, opens the name entry
    EXPECT_EQ(picker->state, CCardlist::kClosed);
    Type("Dawn");
    Press(kit::kKeyEnter);
    EXPECT_EQ(scene().editSupply.name, "Dawn");
    OpenPicker(0);
    Type("57");
    EXPECT_EQ(Shown(), (std::vector<int>{57}));
}

TEST_F(PickerSearchTest, ANameEntryOverThePickerTakesTheKeysUntilItEnds) {
    OpenPicker(0);
    scene().mainBase->StartNameEntry();
    app->Step();
    EXPECT_FALSE(picker->TakesKeys());
    Type("Dawn");
    Press(kit::kKeyEnter);
    EXPECT_EQ(scene().editSupply.name, "Dawn");
    EXPECT_EQ(picker->state, CCardlist::kPickerOpen);
    EXPECT_EQ(Cards()[0], 18) << "the Enter was the name's";
    EXPECT_TRUE(picker->TakesKeys());
    Type("57");
    EXPECT_EQ(Shown(), (std::vector<int>{57}));
}

// The two cards found fill the first two places; the places right of them
// are empty: the mouse there highlights nothing, so neither Enter nor a click
// puts a card, and the arrows bring the highlight back to a card found.
TEST_F(PickerSearchTest, PlacesRightOfTheCardsFoundTakeNoPickByKeyOrClick) {
    OpenPicker(3);
    Type("SPIN");
    ASSERT_EQ(Shown(), (std::vector<int>{19, 62}));
    app->MoveMouse(SlotCentreX(4), kStripY);
    app->Step();
    EXPECT_EQ(Highlighted(), -1);
    Press(kit::kKeyEnter);
    app->ClickAt(SlotCentreX(4), kStripY);
    EXPECT_EQ(picker->state, CCardlist::kPickerOpen);
    EXPECT_FALSE(scene().edited);
    Press(kit::kKeyRight);
    Press(kit::kKeyRight);
    Press(kit::kKeyRight);
    EXPECT_EQ(Highlighted(), 62);
    Press(kit::kKeyEnter);
    EXPECT_EQ(Cards()[3], 62);
}

// The case that was reported: 21 in the sixth slot leaves two empty places
// left of 18, where the strip's own cards showed and a click put 18.
TEST_F(PickerSearchTest, PlacesLeftOfTheFirstCardTakeNoPickByKeyOrClick) {
    scene().editSupply.cards[5] = 21;
    scene().editSupply.cards[3] = 23;
    OpenPicker(5);
    EXPECT_EQ(Highlighted(), 21);
    app->MoveMouse(SlotCentreX(1), kStripY);
    app->Step();
    EXPECT_EQ(Highlighted(), -1);
    Press(kit::kKeyEnter);
    app->ClickAt(SlotCentreX(1), kStripY);
    EXPECT_EQ(picker->state, CCardlist::kPickerOpen);
    EXPECT_EQ(Cards()[5], 21);
    Press(kit::kKeyLeft);
    EXPECT_EQ(Highlighted(), 18);
    Press(kit::kKeyLeft);
    EXPECT_EQ(Highlighted(), 18);
}

}  // namespace

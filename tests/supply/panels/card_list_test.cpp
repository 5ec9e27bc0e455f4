// The card list panel: the strip of the edited supply, hovering, the preview
// fade, the picker with its scrolling, orders, putting and exchanging cards.
// Most tests drive the panel with one frame of input at a time; a few read
// the canvas back, and a few run the whole program on the sample pack.
#include "supply/panels/card_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/process_objects.h"
#include "data/card_catalogue.h"
#include "display/image_manager.h"
#include "kit_session.h"
#include "mainscene/sequence_main.h"
#include "parameter_names.h"
#include "program_under_test.h"
#include "sample_data.h"
#include "screen_layout.h"
#include "shell/input_manager.h"
#include "supply/panels/generator_panel.h"

namespace {

using namespace layout;
using sqmain::CCardlist;

constexpr int kCatalogueSize = 80;  // picker: 18..80 without 48 and 61, 61 cards

struct Mouse {
    int x, y;
    bool left = false;   // a left click completes this frame
    bool right = false;  // a right click completes this frame
    int wheel = 0;
    bool blocked = false;
};

int Red(uint32_t colour) { return (colour >> 16) & 0xFF; }
int Green(uint32_t colour) { return (colour >> 8) & 0xFF; }
int Blue(uint32_t colour) { return colour & 0xFF; }

// The panel under a scene that was not set up: the catalogue holds the cards
// 1 to 80 and the edited supply the cards 20 to 29 in slots 0 to 9.
class CardlistTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.ok());
        FillSampleCatalogue(kCatalogueSize);
        canvas = MakeDrawTarget(1024, 512);
        CDisplayObject* root = scene.rootObject.get();
        panel = AddChild(root, kCardListKey, new CCardlist(root, 0));
        panel->scene = &scene;
        for (int slot = 0; slot < 10; ++slot) scene.editSupply.cards[slot] = 20 + slot;
        scene.supplyList.push_back(scene.editSupply);
        frameCount = 0;
    }
    void TearDown() override {
        Input() = CInputManager();
        cardCatalogue.clear();
    }

    // One tree update of the panel with this frame's input.
    void Run(const Mouse& mouse) {
        CInputManager& input = Input();
        input.mouseX = mouse.x;
        input.mouseY = mouse.y;
        input.leftClicked = mouse.left;
        input.rightClicked = mouse.right;
        input.mouseWheel = mouse.wheel;
        input.inputBlocked = mouse.blocked;
        UpdateTree(panel);
    }
    void Run(const Mouse& mouse, int frames) {
        for (int frame = 0; frame < frames; ++frame) Run(mouse);
    }
    void ClickAt(int x, int y) { Run({x, y, true}); }
    void OpenPickerOnSlot(int slot) { ClickAt(SlotCentreX(slot), kStripY); }
    // The picker position of a card number; -1 when the picker lacks it.
    int PositionOf(int number) const {
        for (size_t position = 0; position < panel->pickerCards.size(); ++position) {
            if (panel->pickerCards[position]->number == number) return static_cast<int>(position);
        }
        return -1;
    }
    // The x of the picker card at a position, at the current scroll.
    int PickerCardX(int position) const {
        return static_cast<int>(246 + 45 * position + panel->scrollX);
    }
    // Scrolls the open picker so that the card number sits under the slot.
    void BringUnderSlot(int number, int slot) {
        panel->scrollX = (slot - PositionOf(number)) * 45.0;
    }
    void DrawFrame() {
        kit::SetDrawTarget(canvas);
        kit::ClearDrawTarget();
        DrawTree(panel);
    }
    static uint32_t Pixel(int x, int y) { return kit::testing::ReadPixel(x, y); }
    std::vector<int> Cards() const {
        return std::vector<int>(scene.editSupply.cards, scene.editSupply.cards + 10);
    }

    KitSession session;
    ProcessObjects objects;
    Sequence_Main scene;
    CCardlist* panel = nullptr;
    int canvas = 0;
};

// ---- The first frame -----------------------------------------------------

struct FirstFrameCase {
    const char* name;
    Mouse mouse;
    int tintedSlot;   // the slot under the hover tint, -1 for none
    int previewCard;  // the card whose preview starts to fade in, 0 for none
};

void PrintTo(const FirstFrameCase& row, std::ostream* out) { *out << row.name; }

class CardlistFirstFrameTest : public CardlistTest,
                               public ::testing::WithParamInterface<FirstFrameCase> {};

// The panel's first update and draw: the picker is closed, so there is no
// veil; the tint marks the hovered slot, which is slot 0 until the mouse has
// been on a slot; the preview has faded in by one step of ten.
TEST_P(CardlistFirstFrameTest, ShowsTheClosedStripWithTheHoveredSlot) {
    const FirstFrameCase& row = GetParam();
    scene.supplyList.clear();  // no pictures on the strip: its white backdrop shows
    for (int card = 20; card <= 29; ++card) {
        const uint32_t colour = card == row.previewCard ? kit::MakeColour(0, 200, 0)
                                                        : kit::MakeColour(200, 0, 0);
        objects.imageManager->cardImages.handles[card] = MakeFilledImage(100, 100, colour);
    }
    Run(row.mouse);
    DrawFrame();
    EXPECT_EQ(panel->state, CCardlist::kClosed);
    EXPECT_EQ(Pixel(100, 100), 0x000000u);  // no veil
    for (int slot = 0; slot < 10; ++slot) {
        EXPECT_EQ(Pixel(SlotCentreX(slot), 300) != 0xFFFFFFu, slot == row.tintedSlot) << slot;
    }
    const uint32_t preview = Pixel(846, 230);
    EXPECT_EQ(Red(preview), 0);
    EXPECT_NEAR(Green(preview), row.previewCard ? 200 / 10 : 0, 2);
}

INSTANTIATE_TEST_SUITE_P(
    MousePlaces, CardlistFirstFrameTest,
    ::testing::Values(FirstFrameCase{"AwayFromTheStrip", {100, 100}, -1, 0},
                      FirstFrameCase{"OnSlotSeven", {SlotCentreX(7), 300}, 7, 27},
                      FirstFrameCase{"InTheGapAfterSlotFive", {493, 300}, 0, 20}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The picker's cards and orders ----------------------------------------

TEST_F(CardlistTest, PickerOffersEighteenUpExceptFortyEightAndSixtyOneInNumberOrder) {
    cardCatalogue.erase(30);  // a gap: skipped
    Run({0, 0});
    std::vector<int> numbers;
    for (const auto& card : panel->pickerCards) numbers.push_back(card->number);
    std::vector<int> expected;
    for (int number = 18; number <= kCatalogueSize - 1; ++number) {
        if (number != 48 && number != 61 && number != 30) expected.push_back(number);
    }
    // cardCount() is the number of records, so with one gap the last card is 79.
    EXPECT_EQ(numbers, expected);
}

TEST_F(CardlistTest, SortToggleCyclesTheThreeOrdersKeepingTheSlotsCardInView) {
    OpenPickerOnSlot(9);
    struct Expected {
        int mode;
        int32_t CCardData::*key;
    };
    const Expected cycle[] = {{1, &CCardData::groupOrder},
                              {2, &CCardData::weightOrder},
                              {0, &CCardData::number},
                              {1, &CCardData::groupOrder}};
    for (const Expected& step : cycle) {
        ClickAt(kSortToggle.x, kSortToggle.y);
        SCOPED_TRACE("sort mode " + std::to_string(step.mode));
        EXPECT_EQ(panel->sortMode, step.mode);
        EXPECT_EQ(panel->state, CCardlist::kPickerOpen);
        const int x = PickerCardX(PositionOf(29));
        EXPECT_TRUE(224 <= x - 22 && x + 22 <= 673) << "slot 9's card at x = " << x;
        EXPECT_TRUE(std::is_sorted(
            panel->pickerCards.begin(), panel->pickerCards.end(),
            [&](const auto& a, const auto& b) { return (*a).*step.key < (*b).*step.key; }));
        EXPECT_EQ(panel->pickerCards.size(), 61u);
    }
}

TEST_F(CardlistTest, SortToggleBordersDoNotCount) {
    OpenPickerOnSlot(0);
    ClickAt(210, 218);  // on the left border: an ordinary click, which closes
    EXPECT_EQ(panel->sortMode, 0);
    EXPECT_EQ(panel->state, CCardlist::kClosed);
    OpenPickerOnSlot(0);
    ClickAt(395, 231);
    EXPECT_EQ(panel->sortMode, 1);
    EXPECT_EQ(panel->state, CCardlist::kPickerOpen);
}

// ---- The closed strip: hover and preview fade -----------------------------

struct HoverCase {
    const char* name;
    int x, y;
    int hoverSlot;  // after the mouse came from outside the strip
};

void PrintTo(const HoverCase& row, std::ostream* out) { *out << row.name; }

class CardlistHoverTest : public CardlistTest, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(CardlistHoverTest, HoverSlotFollowsTheStrictSlotRectangles) {
    Run({100, 100});
    ASSERT_EQ(panel->hoverSlot, -1);
    Run({GetParam().x, GetParam().y});
    EXPECT_EQ(panel->hoverSlot, GetParam().hoverSlot);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, CardlistHoverTest,
    ::testing::Values(
        HoverCase{"SlotZeroInside", 225, 300, 0}, HoverCase{"SlotZeroLeftBorder", 224, 300, -1},
        HoverCase{"SlotZeroRightEdge", 267, 300, 0}, HoverCase{"GapAfterSlotZero", 268, 300, -1},
        HoverCase{"SlotOneLeftBorder", 269, 300, -1}, HoverCase{"SlotOneInside", 270, 300, 1},
        HoverCase{"SlotNineRightEdge", 672, 300, 9}, HoverCase{"TopBorder", 246, 245, -1},
        HoverCase{"TopInside", 246, 246, 0}, HoverCase{"BottomInside", 246, 494, 0},
        HoverCase{"BottomBorder", 246, 495, -1}, HoverCase{"RightOfStrip", 673, 300, -1},
        HoverCase{"AboveStrip", 246, 244, -1}),
    RowName());

TEST_F(CardlistTest, GapsBetweenSlotsKeepTheLastHoveredSlot) {
    Run({SlotCentreX(4), 300});
    Run({313, 300});  // between slots 1 and 2
    EXPECT_EQ(panel->hoverSlot, 4);
}

TEST_F(CardlistTest, PreviewFadeRisesToTenInsideTheStripAndFallsOutside) {
    Run({SlotCentreX(3), 300}, 4);
    EXPECT_EQ(panel->previewFade, 4);
    Run({SlotCentreX(3), 300}, 20);
    EXPECT_EQ(panel->previewFade, 10);
    Run({700, 300}, 3);
    EXPECT_EQ(panel->previewFade, 7);
    EXPECT_EQ(panel->hoverSlot, -1);
    Run({700, 300}, 20);
    EXPECT_EQ(panel->previewFade, 0);
}

// ---- Opening the picker ---------------------------------------------------

struct OpenCase {
    const char* name;
    int slot;
    int card;        // put into the slot before the click
    double scrollX;  // after the click, from 0
};

void PrintTo(const OpenCase& row, std::ostream* out) { *out << row.name; }

class CardlistOpenTest : public CardlistTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(CardlistOpenTest, OpeningPutsTheSlotsCardUnderTheSlot) {
    const OpenCase& open = GetParam();
    scene.editSupply.cards[open.slot] = static_cast<int16_t>(open.card);
    OpenPickerOnSlot(open.slot);
    EXPECT_EQ(panel->state, CCardlist::kPickerOpen);
    EXPECT_EQ(panel->stateFrames, 0);
    EXPECT_EQ(panel->hoverSlot, open.slot);
    EXPECT_EQ(panel->scrollX, open.scrollX);
    const int position = PositionOf(open.card);
    if (position >= 0) {
        EXPECT_EQ(PickerCardX(position), SlotCentreX(open.slot));
        Run({SlotCentreX(open.slot), kStripY});
        EXPECT_EQ(panel->hoverCard, position);
    }
}

INSTANTIATE_TEST_SUITE_P(Slots, CardlistOpenTest,
                         ::testing::Values(OpenCase{"CardFurtherRight", 2, 30, (2 - 12) * 45.0},
                                           OpenCase{"FirstCardUnderSlotFiveLeavesASpace", 5, 18,
                                                    5 * 45.0},
                                           OpenCase{"SameIndex", 3, 21, 0.0},
                                           OpenCase{"CardFortyEightIsNotOffered", 4, 48, 0.0},
                                           OpenCase{"CardBelowEighteenIsNotOffered", 6, 17, 0.0},
                                           OpenCase{"NumberWithoutARecord", 7, 0, 0.0}),
                         RowName());

TEST_F(CardlistTest, BlockedInputOpensNothing) {
    Run({SlotCentreX(1), kStripY, true, false, 0, true});
    EXPECT_EQ(panel->state, CCardlist::kClosed);
    EXPECT_EQ(panel->hoverSlot, 1);
}

TEST_F(CardlistTest, RightClickOnASlotOpensNothing) {
    Run({SlotCentreX(1), kStripY, false, true});
    EXPECT_EQ(panel->state, CCardlist::kClosed);
}

// ---- Putting and exchanging cards -----------------------------------------

TEST_F(CardlistTest, PickingACardPutsItIntoTheSlotAndCloses) {
    OpenPickerOnSlot(2);  // slot 2 holds 22
    BringUnderSlot(40, 5);
    ClickAt(SlotCentreX(5), kStripY);
    EXPECT_EQ(scene.editSupply.cards[2], 40);
    EXPECT_TRUE(scene.edited);
    EXPECT_EQ(panel->state, CCardlist::kClosed);
    EXPECT_EQ(panel->stateFrames, 0);
    EXPECT_EQ(scene.supplyList[0].cards[2], 22);  // the list changes only on reflect
}

TEST_F(CardlistTest, PickingTheSlotsOwnCardChangesNothing) {
    OpenPickerOnSlot(2);
    ClickAt(SlotCentreX(2), kStripY);
    EXPECT_EQ(scene.editSupply.cards[2], 22);
    EXPECT_FALSE(scene.edited);
    EXPECT_EQ(panel->state, CCardlist::kClosed);
}

TEST_F(CardlistTest, PickingACardOfAnotherSlotExchangesTheTwo) {
    const std::vector<int> before = Cards();
    OpenPickerOnSlot(2);
    ClickAt(PickerCardX(PositionOf(27)), kStripY);  // 27 sits in slot 7
    std::vector<int> expected = before;
    expected[2] = 27;
    expected[7] = 22;
    EXPECT_EQ(Cards(), expected);
    EXPECT_TRUE(scene.edited);
    std::vector<int> sorted = Cards();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

// The picker's empty places: left of its first card when a card near the
// start of the order sits under a late slot, right of its last card when a
// card near the end sits under an early slot, and the band's border beside
// the strip. The mouse there highlights nothing, a click there does nothing
// (no card, and the picker stays open), and the strip's own cards do not
// show through.
struct EmptyPlaceCase {
    const char* name;
    int slot;        // the picker opens on it
    int card;        // the slot's card, which then sits under the slot
    int mouseX;      // in the band
};

void PrintTo(const EmptyPlaceCase& row, std::ostream* out) { *out << row.name; }

class CardlistEmptyPlaceTest : public CardlistTest,
                               public ::testing::WithParamInterface<EmptyPlaceCase> {};

TEST_P(CardlistEmptyPlaceTest, HighlightsNothingAndAClickDoesNothing) {
    const EmptyPlaceCase& row = GetParam();
    scene.editSupply.cards[row.slot] = row.card;
    OpenPickerOnSlot(row.slot);
    Run({row.mouseX, kStripY});
    EXPECT_EQ(panel->hoverCard, -1);
    const std::vector<int> before = Cards();
    ClickAt(row.mouseX, kStripY);
    EXPECT_EQ(panel->state, CCardlist::kPickerOpen);
    EXPECT_EQ(Cards(), before);
    EXPECT_FALSE(scene.edited);
}

INSTANTIATE_TEST_SUITE_P(
    Places, CardlistEmptyPlaceTest,
    ::testing::Values(EmptyPlaceCase{"LeftOfTheFirstCard", 5, 18, SlotCentreX(2)},
                      EmptyPlaceCase{"RightBeforeTheFirstCard", 5, 18, SlotCentreX(4) + 20},
                      EmptyPlaceCase{"RightOfTheLastCard", 0, 80, SlotCentreX(7)},
                      EmptyPlaceCase{"RightAfterTheLastCard", 0, 80, SlotCentreX(1) - 20},
                      EmptyPlaceCase{"BandBorderLeftOfTheStrip", 0, 20, 215},
                      EmptyPlaceCase{"BandBorderRightOfTheStrip", 0, 20, 680}),
    RowName());

TEST_F(CardlistTest, EmptyPlacesShowThePickersBackdropAndCardsTheirPictures) {
    scene.editSupply.cards[5] = 18;  // 18 under slot 5: five empty places to its left
    OpenPickerOnSlot(5);
    Run({100, 100}, 12);  // fully faded in
    DrawFrame();
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Pixel(SlotCentreX(slot), kStripY), kit::MakeColour(52, 60, 100));
    }
    EXPECT_NE(Pixel(SlotCentreX(5), kStripY), kit::MakeColour(52, 60, 100));
}

TEST_F(CardlistTest, CardsBesideTheEmptyPlacesArePutAsUsual) {
    scene.editSupply.cards[5] = 18;
    OpenPickerOnSlot(5);
    ClickAt(SlotCentreX(6), kStripY);  // card 19, right of 18
    EXPECT_EQ(panel->state, CCardlist::kClosed);
    EXPECT_EQ(scene.editSupply.cards[5], 19);
}

TEST_F(CardlistTest, AClickInTheBandsRowOutsideTheBandClosesWithoutAChange) {
    OpenPickerOnSlot(0);
    const std::vector<int> before = Cards();
    ClickAt(100, kStripY);
    EXPECT_EQ(panel->state, CCardlist::kClosed);
    EXPECT_EQ(Cards(), before);
}

struct CloseCase {
    const char* name;
    Mouse click;
};

void PrintTo(const CloseCase& row, std::ostream* out) { *out << row.name; }

class CardlistCloseTest : public CardlistTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CardlistCloseTest, ClosesWithoutChangingTheSupply) {
    OpenPickerOnSlot(3);
    const std::vector<int> before = Cards();
    Run(GetParam().click);
    EXPECT_EQ(panel->state, CCardlist::kClosed);
    EXPECT_EQ(Cards(), before);
    EXPECT_FALSE(scene.edited);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, CardlistCloseTest,
    ::testing::Values(CloseCase{"RightClickOnACard", {400, kStripY, false, true}},
                      CloseCase{"RightClickOnTheToggle", {300, 218, false, true}},
                      CloseCase{"LeftClickAboveTheBand", {600, 100, true}},
                      CloseCase{"LeftClickOnTheBandsTopBorder", {400, 236, true}},
                      CloseCase{"LeftClickBelowTheBand", {400, 504, true}}),
    RowName());

TEST_F(CardlistTest, BlockedClicksNeitherPutNorClose) {
    OpenPickerOnSlot(3);
    Run({400, kStripY, true, false, 0, true});
    Run({400, 100, true, true, 0, true});
    EXPECT_EQ(panel->state, CCardlist::kPickerOpen);
    EXPECT_FALSE(scene.edited);
}

TEST_F(CardlistTest, NoClickKeepsThePickerOpen) {
    OpenPickerOnSlot(3);
    Run({400, 100}, 5);
    Run({400, kStripY}, 5);
    EXPECT_EQ(panel->state, CCardlist::kPickerOpen);
    EXPECT_EQ(panel->stateFrames, 10);
}

// ---- Scrolling ------------------------------------------------------------

TEST_F(CardlistTest, WheelScrollsOneCardAStepWithinItsBounds) {
    OpenPickerOnSlot(0);  // card 20 at position 2: scroll -90
    ASSERT_EQ(panel->scrollX, -90.0);
    Run({400, kStripY, false, false, -1});
    EXPECT_EQ(panel->scrollX, -135.0);
    Run({400, kStripY, false, false, 1}, 2);
    EXPECT_EQ(panel->scrollX, -45.0);
    Run({400, kStripY, false, false, 1}, 3);
    EXPECT_EQ(panel->scrollX, 0.0);
    const double lowest = 454 - 45 * 61;
    Run({400, kStripY, false, false, -1}, 100);
    EXPECT_EQ(panel->scrollX, lowest);
    Run({400, kStripY, false, false, -1, true});  // blocked
    Run({400, 100, false, false, 1});             // outside the band
    EXPECT_EQ(panel->scrollX, lowest);
}

TEST_F(CardlistTest, EdgesScrollInProportionToTheDistance) {
    OpenPickerOnSlot(0);  // scroll -90
    Run({200, kStripY});  // (210 - 200) * 0.2
    EXPECT_DOUBLE_EQ(panel->scrollX, -88.0);
    Run({0, kStripY}, 3);  // +42 each, the third stops at 0
    EXPECT_DOUBLE_EQ(panel->scrollX, 0.0);
    Run({210, kStripY});  // on the band edge: no scrolling
    Run({686, kStripY});
    EXPECT_DOUBLE_EQ(panel->scrollX, 0.0);
    Run({696, kStripY});  // (696 - 686) * 0.2
    EXPECT_DOUBLE_EQ(panel->scrollX, -2.0);
    const double lowest = 454 - 45 * 61;
    Run({1000, kStripY}, 100);
    EXPECT_DOUBLE_EQ(panel->scrollX, lowest);
}

TEST_F(CardlistTest, LeftEdgeLeavesAPositiveScrollAlone) {
    scene.editSupply.cards[5] = 18;
    OpenPickerOnSlot(5);  // card 18 under slot 5: scroll 225
    ASSERT_EQ(panel->scrollX, 225.0);
    Run({0, kStripY}, 5);
    EXPECT_EQ(panel->scrollX, 225.0);
    Run({400, kStripY, false, false, -1});  // shrinks: no clamp above G
    EXPECT_EQ(panel->scrollX, 180.0);
}

TEST_F(CardlistTest, HoverCardFollowsTheMouseToTheLastCard) {
    OpenPickerOnSlot(0);
    Run({100, 100});
    panel->scrollX = 0.0;
    Run({SlotCentreX(0), kStripY});
    EXPECT_EQ(panel->hoverCard, 0);
    panel->scrollX = 454 - 45 * 61;
    Run({SlotCentreX(9), kStripY});
    EXPECT_EQ(panel->hoverCard, 60);
}

// ---- Odd catalogues and supplies ------------------------------------------

// Every place of an empty picker is an empty place.
TEST_F(CardlistTest, EmptyPickerPutsNothingAndClosesOnARightClick) {
    FillSampleCatalogue(17);
    OpenPickerOnSlot(1);
    ASSERT_TRUE(panel->pickerCards.empty());
    Run({400, kStripY});
    EXPECT_EQ(panel->hoverCard, -1);
    DrawFrame();
    ClickAt(400, kStripY);
    EXPECT_EQ(panel->state, CCardlist::kPickerOpen);
    Run({400, kStripY, false, true});
    EXPECT_EQ(panel->state, CCardlist::kClosed);
    EXPECT_FALSE(scene.edited);
}

TEST_F(CardlistTest, EmptySupplyListStillHoversAndEdits) {
    scene.supplyList.clear();
    OpenPickerOnSlot(4);
    BringUnderSlot(50, 4);
    ClickAt(SlotCentreX(4), kStripY);
    EXPECT_EQ(scene.editSupply.cards[4], 50);
    EXPECT_TRUE(scene.edited);
}

// ---- What the canvas shows ------------------------------------------------

TEST_F(CardlistTest, HoverBoxTintsTheHoveredSlotOnly) {
    scene.supplyList.clear();  // no pictures: the white backdrop shows
    Run({SlotCentreX(3), 300});
    DrawFrame();
    const uint32_t hovered = Pixel(SlotCentreX(3), 300);
    EXPECT_NEAR(Red(hovered), 255 - 127 * 60 / 255, 2);
    EXPECT_NEAR(Green(hovered), 255 - 255 * 60 / 255, 2);
    EXPECT_EQ(Green(hovered), Blue(hovered));
    EXPECT_EQ(Pixel(SlotCentreX(4), 300), 0xFFFFFFu);
    EXPECT_EQ(Pixel(268, 300), 0xFFFFFFu);  // the 1-pixel gap
}

TEST_F(CardlistTest, StripShowsPicturesOnlyForRecordedCardsOfANonEmptyList) {
    for (int card = 20; card <= 29; ++card) {
        objects.imageManager->holsterImages.handles[card] =
            MakeFilledImage(40, 240, kit::MakeColour(0, 0, 200));
    }
    scene.editSupply.cards[6] = 0;  // no record
    Run({100, 100});
    DrawFrame();
    EXPECT_EQ(Pixel(SlotCentreX(5), kStripY), 0x0000C8u);
    EXPECT_EQ(Pixel(SlotCentreX(6), kStripY), 0xFFFFFFu);
    scene.supplyList.clear();
    DrawFrame();
    EXPECT_EQ(Pixel(SlotCentreX(5), kStripY), 0xFFFFFFu);
}

TEST_F(CardlistTest, PreviewFadesInForTheHoveredSlotsCard) {
    objects.imageManager->cardImages.handles[23] =
        MakeFilledImage(100, 100, kit::MakeColour(0, 200, 0));
    Run({SlotCentreX(3), 300}, 5);
    DrawFrame();
    EXPECT_NEAR(Green(Pixel(kPreviewCentre.x, kPreviewCentre.y)), 200 * 127 / 255, 2);
    Run({SlotCentreX(3), 300}, 5);
    DrawFrame();
    EXPECT_EQ(Pixel(kPreviewCentre.x, kPreviewCentre.y), 0x00C800u);
}

TEST_F(CardlistTest, NoPreviewForANumberWithoutARecord) {
    for (auto& handle : objects.imageManager->cardImages.handles) {
        handle = MakeFilledImage(10, 10, kit::MakeColour(0, 200, 0));
    }
    scene.editSupply.cards[3] = 0;
    Run({SlotCentreX(3), 300}, 10);
    DrawFrame();
    EXPECT_EQ(Pixel(kPreviewCentre.x, kPreviewCentre.y), 0x000000u);
}

TEST_F(CardlistTest, VeilFadesInUnderTheStrip) {
    OpenPickerOnSlot(3);
    DrawFrame();  // the frame of opening: t = 0
    EXPECT_EQ(Pixel(100, 100), 0x000000u);
    Run({600, 100}, 6);  // t = 0.5: alpha 60
    DrawFrame();
    EXPECT_NEAR(Blue(Pixel(100, 100)), 136 * 60 / 255, 2);
    Run({600, 100}, 10);  // t = 1: alpha 120
    DrawFrame();
    const uint32_t veiled = Pixel(100, 100);
    EXPECT_NEAR(Red(veiled), 16 * 120 / 255, 2);
    EXPECT_NEAR(Green(veiled), 48 * 120 / 255, 2);
    EXPECT_NEAR(Blue(veiled), 136 * 120 / 255, 2);
    EXPECT_EQ(Pixel(500, 250), 0xFFFFFFu);  // the backdrop is drawn over the veil
}

TEST_F(CardlistTest, PickerCardsAreClippedToTheStrip) {
    for (auto& handle : objects.imageManager->holsterImages.handles) {
        handle = MakeFilledImage(44, 300, kit::MakeColour(200, 0, 0));
    }
    scene.supplyList.clear();  // only the picker's cards
    OpenPickerOnSlot(0);
    Run({600, 100}, 12);
    panel->scrollX = -100.0;  // the card at position 12 straddles the right edge, x = 686
    DrawFrame();
    const uint32_t veil = Pixel(100, 100);
    EXPECT_EQ(Pixel(672, kStripY), 0xC80000u);
    EXPECT_EQ(Pixel(673, kStripY), veil);
    EXPECT_EQ(Pixel(600, 244), 0xC80000u);
    EXPECT_EQ(Pixel(600, 243), veil);
    EXPECT_EQ(Pixel(600, 496), veil);
}

TEST_F(CardlistTest, OrderLabelSlidesInOnlyWhenThePickerOpens) {
    objects.imageManager->baseImages.handles[7] =
        MakeFilledImage(20, 10, kit::MakeColour(0, 200, 0));
    objects.imageManager->baseImages.handles[8] =
        MakeFilledImage(20, 10, kit::MakeColour(0, 0, 200));
    OpenPickerOnSlot(0);
    Run({600, 100}, 12);
    DrawFrame();
    EXPECT_EQ(Pixel(303, 218), 0x00C800u);
    EXPECT_NE(Pixel(292, 218), 0x00C800u);  // the label spans 293..312
    ClickAt(kSortToggle.x, kSortToggle.y);
    DrawFrame();
    EXPECT_EQ(Pixel(303, 218), 0x0000C8u);
    Run({600, 150}, 1);
    ClickAt(600, 150);  // close
    OpenPickerOnSlot(0);
    Run({600, 100}, 6);  // t = 0.5: x = 200 + 103 * 0.875 = 290, half opaque
    DrawFrame();
    const int veilBlue = Blue(Pixel(100, 100));
    EXPECT_GT(Blue(Pixel(290, 218)), veilBlue + 50);
    EXPECT_EQ(Blue(Pixel(303, 218)), veilBlue);  // the label spans 280..299
}

TEST_F(CardlistTest, ArrowsPulseWithTheFrameCount) {
    objects.imageManager->baseImages.handles[27] =
        MakeFilledImage(20, 20, kit::MakeColour(100, 0, 0));
    OpenPickerOnSlot(0);
    Run({600, 100}, 12);
    const int veilRed = 16 * 120 / 255;
    frameCount = 64;  // strength 256
    DrawFrame();
    EXPECT_NEAR(Red(Pixel(208, 370)), veilRed + 100, 2);
    frameCount = 32;  // strength 128
    DrawFrame();
    EXPECT_NEAR(Red(Pixel(208, 370)), veilRed + 100 * 128 / 255, 2);
}

TEST_F(CardlistTest, PickerHoverBoxMarksTheCardUnderTheMouse) {
    scene.supplyList.clear();
    OpenPickerOnSlot(0);
    Run({SlotCentreX(6), kStripY}, 12);
    DrawFrame();
    EXPECT_LT(Green(Pixel(SlotCentreX(6), 300)), 255);
    EXPECT_EQ(Pixel(SlotCentreX(5), 300), 0xFFFFFFu);
}

// ---- The whole program on the sample pack ---------------------------------

class CardlistProgramTest : public ::testing::Test {
protected:
    CCardlist* Panel() { return &program->panel<CCardlist>(kCardListKey); }
    Sequence_Main& Scene() { return program->scene(); }
    SamplePackProgram program;
};

TEST_F(CardlistProgramTest, ClickOpensWheelScrollsPickPutsRightClickCloses) {
    ASSERT_TRUE(program->started());
    program->MoveMouse(SlotCentreX(3), kStripY);
    program->Step();
    const int16_t before = Scene().editSupply.cards[3];
    program->ClickAt(SlotCentreX(3), kStripY);
    ASSERT_EQ(Panel()->state, CCardlist::kPickerOpen);
    const double opened = Panel()->scrollX;
    kit::testing::PushWheel(-1);
    program->Step();
    EXPECT_EQ(Panel()->scrollX, std::max(opened - 45, 454.0 - 45 * Panel()->pickerCards.size()));
    program->ClickAt(SlotCentreX(3), kStripY);
    EXPECT_EQ(Panel()->state, CCardlist::kClosed);
    EXPECT_NE(Scene().editSupply.cards[3], before);
    EXPECT_TRUE(Scene().edited);

    program->ClickAt(SlotCentreX(8), kStripY);
    ASSERT_EQ(Panel()->state, CCardlist::kPickerOpen);
    EXPECT_EQ(Panel()->hoverSlot, 8);
    const std::vector<int16_t> cards(Scene().editSupply.cards, Scene().editSupply.cards + 10);
    program->MoveMouse(400, kStripY);
    kit::testing::PushMouseButton(kit::kMouseRight, true);
    program->Step();
    kit::testing::PushMouseButton(kit::kMouseRight, false);
    program->Step();
    EXPECT_EQ(Panel()->state, CCardlist::kClosed);
    EXPECT_EQ(std::vector<int16_t>(Scene().editSupply.cards, Scene().editSupply.cards + 10), cards);
}

// The slot locks lie under the open picker's sort toggle and band: the
// picker covers their check marks and takes the clicks that fall on it.
TEST_F(CardlistProgramTest, TheOpenPickerCoversTheSlotLocks) {
    ASSERT_TRUE(program->started());
    // Over the locks under the sort toggle (slots 1 to 4); the search field
    // over slots 6 to 10 lets what lies under it show through dimly.
    const auto lockRow = [this] {
        std::vector<uint32_t> pixels;
        for (int slot : {0, 1, 2, 3}) {
            for (int dx = -6; dx <= 6; ++dx) {
                pixels.push_back(program->CanvasPixel(LockMark(slot).x + dx, kSortToggle.y));
            }
        }
        return pixels;
    };
    const auto openPicker = [this] {
        if (Panel()->state == CCardlist::kPickerOpen) return;
        program->ClickAt(SlotCentreX(3), kStripY);
        program->MoveMouse(100, 100);
        program->Step(12);
    };
    openPicker();
    const std::vector<uint32_t> unlocked = lockRow();
    const unsigned char* locks = Scene().generator->flags.slotLock;
    for (int slot = 0; slot < 10; ++slot) Scene().generator->Toggle(slot);
    program->Step();
    EXPECT_EQ(lockRow(), unlocked) << "a check mark shows over the sort toggle";

    const int32_t sortMode = Panel()->sortMode;
    program->ClickAt(LockMark(1).x, 220);  // the sort toggle over lock 2
    EXPECT_EQ(Panel()->sortMode, (sortMode + 1) % 3);
    openPicker();
    program->ClickAt(LockMark(7).x, 220);  // the search field over lock 8
    openPicker();
    program->ClickAt(LockMark(0).x, 240);  // the band over lock 1
    for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(locks[slot], 1) << "slot " << slot + 1;
}

}  // namespace

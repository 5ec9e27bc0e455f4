// The supply list panel in the running tool: rows, scrolling, hover,
// selection and its four command buttons.
#include "supply/panels/supply_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parameter_names.h"
#include "program_under_test.h"
#include "sample_data.h"
#include "screen_layout.h"
#include "supply/panels/supply_list.h"
#include "shell/shift_jis_text.h"

namespace {

using namespace layout;

// The program starts later, so each test can write its own supplies before Start runs.
class SupplyListTest : public ::testing::Test {
protected:
    void Start(int supplyCount) { Start(NumberedSupplies(supplyCount)); }
    // Writes the supplies, starts the program, looks up the list panel by its key, then runs one
    // frame so the list has been laid out before the test acts.
    void Start(const std::vector<CSupplyData>& supplies) {
        screen.WriteSupplies(supplies);
        ASSERT_TRUE(screen.Start());
        list = &screen->panel<sqmain::CSupplylist>(kSupplyListKey);
        screen->Step();
    }
    Sequence_Main& scene() { return screen->scene(); }
    ProgramUnderTest& program() { return screen.program(); }
    // One call is one frame. Negative notches scroll down, making scrollY more negative; one notch
    // is one 28-pixel row.
    void Wheel(float notches) {
        kit::testing::PushWheel(notches);
        screen->Step();
    }
    // Marks the edit buffer as holding unreflected changes.
    void EditTheBuffer() {
        // The marker name shows later whether a click replaced the buffer with the clicked supply
        // or kept it.
        scene().editSupply.name = "unreflected";
        scene().edited = true;
    }

    SamplePackProgram screen{SamplePackProgram::kStartLater};
    sqmain::CSupplylist* list = nullptr;
};

struct RowClick {
    const char* name;
    int wheelStepsDown;  // one notch a frame before the click, with the mouse in the column
    // The click point in screen pixels; rows are 28 pixels apart.
    int x, y;
    int selected;  // -1: the click selects nothing
};

void PrintTo(const RowClick& row, std::ostream* out) { *out << row.name; }

class RowClickTest : public SupplyListTest, public ::testing::WithParamInterface<RowClick> {};

// A click on a row loads that supply into editSupply and clears edited, even though the buffer
// held unreflected changes. A click that hits no row leaves selection 0 and the marked buffer
// untouched.
TEST_P(RowClickTest, SelectsTheRowUnderTheMouseAndDiscardsUnreflectedEdits) {
    const RowClick& click = GetParam();
    Start(20);
    program().MoveMouse(kListColumnX, kListCalmY);
    for (int step = 0; step < click.wheelStepsDown; ++step) Wheel(-1);
    EditTheBuffer();
    program().ClickAt(click.x, click.y);
    if (click.selected < 0) {
        EXPECT_EQ(scene().selectedIndex, 0);
        EXPECT_TRUE(scene().edited);
        EXPECT_EQ(scene().editSupply.name, "unreflected");
        return;
    }
    EXPECT_EQ(scene().selectedIndex, click.selected);
    EXPECT_EQ(scene().editSupply, scene().supplyList[click.selected]);
    EXPECT_FALSE(scene().edited);
}

// One wheel notch shifts the rows up by 28 pixels, so the same y of 100 selects row 3 instead of
// row 2. After six notches the list rests at -130, where y 462 still falls on row 19. y 33, y 463
// and x 19 and 189 lie on the band's lines and select nothing.
INSTANTIATE_TEST_SUITE_P(
    Clicks, RowClickTest,
    ::testing::Values(RowClick{"ThirdRow", 0, kListColumnX, 100, 2},
                      RowClick{"JustBelowTheTopLine", 0, kListColumnX, 34, 0},
                      RowClick{"ThirdRowAfterOneWheelStepDown", 1, kListColumnX, 100, 3},
                      RowClick{"BelowTheLastRowWhenScrolledToTheEnd", 6, 170, 462, 19},
                      RowClick{"TopLine", 0, kListColumnX, 33, -1},
                      RowClick{"BandBottomLine", 0, 170, 463, -1},
                      RowClick{"ColumnLeftBorder", 0, 19, 100, -1},
                      RowClick{"ColumnRightBorder", 0, 189, 100, -1}),
    RowName());

// A click in the empty part of the band below a 3-supply list selects the last supply, index 2
// (named S3), and discards the edits.
TEST_F(SupplyListTest, AClickBelowAShortListSelectsItsLastSupply) {
    Start(3);
    EditTheBuffer();
    program().ClickAt(kListColumnX, 400);
    EXPECT_EQ(scene().selectedIndex, 2);
    EXPECT_EQ(scene().editSupply.name, "S3");
    EXPECT_FALSE(scene().edited);
}

// y 100 is over the third row, so hoverRow is 2. Leaving the column resets hoverRow to -1, and
// hovering never changes the selection.
TEST_F(SupplyListTest, HoverFollowsTheMouseAndNeverSelects) {
    Start(6);
    program().MoveMouse(kListColumnX, 100);
    screen->Step();
    EXPECT_EQ(list->hoverRow, 2);
    program().MoveMouse(300, 100);
    screen->Step();
    EXPECT_EQ(list->hoverRow, -1);
    EXPECT_EQ(scene().selectedIndex, 0);
}

struct WheelCase {
    const char* name;
    int supplyCount;
    int mouseX;
    std::vector<float> notches;
    // One expected scrollY for each entry of notches, read after that notch's frame.
    std::vector<double> scrollAfterEach;
};

void PrintTo(const WheelCase& row, std::ostream* out) { *out << row.name; }

class WheelTest : public SupplyListTest, public ::testing::WithParamInterface<WheelCase> {};

// Each notch runs in its own frame, with the pointer at a height where the edge scrolling does not
// move the list.
TEST_P(WheelTest, OneStepMovesOneRowWithinTheBounds) {
    const WheelCase& wheel = GetParam();
    Start(wheel.supplyCount);
    program().MoveMouse(wheel.mouseX, kListCalmY);
    std::vector<double> scroll;
    for (float notches : wheel.notches) {
        Wheel(notches);
        scroll.push_back(list->scrollY);
    }
    EXPECT_EQ(scroll, wheel.scrollAfterEach);
}

// With 20 supplies the lowest position is 430 - 28 * 20 = -130; with 6 it
// is 262, which puts the last row at the bottom of the band.
INSTANTIATE_TEST_SUITE_P(
    Wheel, WheelTest,
    ::testing::Values(
        WheelCase{"DownStopsAtTheLastRow", 20, kListColumnX, {-1, -1, -1, -1, -1, -1},
                  {-28, -56, -84, -112, -130, -130}},
        WheelCase{"UpStopsAtTheFirstRow", 20, kListColumnX, {-1, -1, 1, 1, 1},
                  {-28, -56, -28, 0, 0}},
        WheelCase{"ShortListDropsToTheBottomAndBack", 6, kListColumnX, {-1, -1, 1, 1},
                  {262, 262, 0, 0}},
        WheelCase{"OutsideTheColumnNothingMoves", 20, 189, {-1, 1}, {0, 0}}),
    RowName());

// Scroll speed is distance past the edge divided by 5. 418 is 25 pixels past the lower edge,
// giving 5 per frame: -5, -10 and so on, clamped at -130 from the 26th frame. 43 is 50 pixels
// above the upper edge, giving 10 per frame: -120, then 12 more frames reach 0.
TEST_F(SupplyListTest, HoldingTheMouseNearAnEdgeScrollsInProportionUntilTheBound) {
    Start(20);
    program().MoveMouse(kListColumnX, 418);  // 25 pixels below the lower edge: 5 per frame
    std::vector<double> scroll;
    for (int frame = 0; frame < 28; ++frame) {
        screen->Step();
        scroll.push_back(list->scrollY);
    }
    EXPECT_DOUBLE_EQ(scroll[0], -5.0);
    EXPECT_DOUBLE_EQ(scroll[1], -10.0);
    EXPECT_DOUBLE_EQ(scroll[27], -130.0);
    program().MoveMouse(kListColumnX, 43);  // 50 pixels above the upper edge: 10 per frame
    screen->Step();
    EXPECT_NEAR(list->scrollY, -120.0, 1e-9);
    screen->Step(13);
    EXPECT_DOUBLE_EQ(list->scrollY, 0.0);
    EXPECT_EQ(scene().selectedIndex, 0);
}

// The buttons reach from y = 459 to 489; resting on them, or anywhere along
// their row in the column, leaves the list where it is.
TEST_F(SupplyListTest, ThePointerOnTheButtonRowDoesNotScroll) {
    Start(20);
    for (int y : {459, 474, 488}) {
        program().MoveMouse(kNewButton.x, y);
        screen->Step(5);
        EXPECT_DOUBLE_EQ(list->scrollY, 0.0) << "y " << y;
    }
    // One pixel above the buttons, the pointer is 65 pixels past the lower edge (393): 65 / 5 =
    // 13, hence -13 after one frame.
    program().MoveMouse(kNewButton.x, 458);
    screen->Step();
    EXPECT_DOUBLE_EQ(list->scrollY, -13.0);
}

// Six rows fit in the band, so the pointer below the lower edge leaves scrollY at 0.
TEST_F(SupplyListTest, AShortListDoesNotScrollAtTheLowerEdge) {
    Start(6);
    program().MoveMouse(kListColumnX, 450);
    screen->Step(10);
    EXPECT_DOUBLE_EQ(list->scrollY, 0.0);
}

// A single notch, followed by three frames with focus lost, must leave exactly one row of scroll.
TEST_F(SupplyListTest, AWheelTurnIsNotRepeatedWhileTheWindowIsInactive) {
    Start(20);
    program().MoveMouse(kListColumnX, kListCalmY);
    kit::testing::PushWheel(-1);
    screen->Step();
    kit::testing::PushFocus(false);
    screen->Step(3);
    EXPECT_DOUBLE_EQ(list->scrollY, -28.0);
}

// With no supplies, a wheel turn, a hover and a click leave hoverRow at -1 and selectedIndex at 0.
TEST_F(SupplyListTest, AnEmptyListHasNoRowToHoverOrSelect) {
    Start(0);
    program().MoveMouse(kListColumnX, 100);
    kit::testing::PushWheel(-1);
    screen->Step();
    program().ClickAt(kListColumnX, 100);
    EXPECT_EQ(list->hoverRow, -1);
    EXPECT_EQ(scene().selectedIndex, 0);
    EXPECT_TRUE(scene().supplyList.empty());
}

struct ListButton {
    const char* name;
    int x;
    std::vector<std::string> names;
    int selected;
};

void PrintTo(const ListButton& row, std::ostream* out) { *out << row.name; }

class ListButtonTest : public SupplyListTest, public ::testing::WithParamInterface<ListButton> {};

// y 60 lies on row 1, which holds S2, and the buttons sit on row y 474. The extra Step is needed
// because the scene takes the button's event in the frame after the click.
TEST_P(ListButtonTest, AClickRaisesTheButtonsCommand) {
    const ListButton& button = GetParam();
    Start(3);
    program().ClickAt(kListColumnX, 60);  // selects S2
    ASSERT_EQ(scene().selectedIndex, 1);
    program().ClickAt(button.x, 474);
    screen->Step();  // the scene takes the event in the frame after the click
    std::vector<std::string> names;
    for (const CSupplyData& supply : scene().supplyList) names.push_back(supply.name);
    EXPECT_EQ(names, button.names);
    EXPECT_EQ(scene().selectedIndex, button.selected);
}

// New appends a default-named supply and selects it at index 3. Delete removes S2 and leaves index
// 1, now S3. Up swaps S2 with S1, and the selection follows it to 0. Down swaps S2 with S3, and
// the selection follows it to 2.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ListButtonTest,
    ::testing::Values(ListButton{"New", 45, {"S1", "S2", "S3", ShiftJis("新しいサプライ")}, 3},
                      ListButton{"Delete", 78, {"S1", "S3"}, 1},
                      ListButton{"Up", 114, {"S2", "S1", "S3"}, 0},
                      ListButton{"Down", 144, {"S1", "S3", "S2"}, 2}),
    RowName());

// Alpha 60 of colour over base, per channel.
uint32_t Blend60(uint32_t base, uint32_t colour) {
    uint32_t mixed = 0;
    for (int shift : {16, 8, 0}) {
        int below = (base >> shift) & 0xFF, above = (colour >> shift) & 0xFF;
        // Integer division truncates toward zero, also when the difference is negative. Example:
        // below 0 and above 128 give 128 * 60 / 255 = 30.
        mixed |= static_cast<uint32_t>(below + (above - below) * 60 / 255) << shift;
    }
    return mixed;
}

// Allows 2 per channel so that rounding differences in the drawing code do not fail the
// comparison.
void ExpectNearColour(uint32_t actual, uint32_t expected) {
    for (int shift : {16, 8, 0}) {
        EXPECT_NEAR(static_cast<int>((actual >> shift) & 0xFF),
                    static_cast<int>((expected >> shift) & 0xFF), 2)
            << std::hex << actual << " against " << expected;
    }
}

// The expected colours are computed from the unselected pixel: 60-alpha grey for the selected row,
// then 60-alpha green over that grey once the mouse rests on it.
TEST_F(SupplyListTest, ASelectedRowUnderTheMouseGetsTheGreyBoxThenTheGreenOne) {
    Start(3);
    // A point of the second row's box, right of its short name.
    const int x = 180, y = 62;
    program().MoveMouse(400, kListCalmY);
    screen->Step();
    const uint32_t plain = screen->CanvasPixel(x, y);
    // y 70 lies on the second row; moving back to 400 shows the selection without hover.
    program().ClickAt(kListColumnX, 70);
    program().MoveMouse(400, kListCalmY);
    screen->Step();
    const uint32_t grey = Blend60(plain, 0x808080);
    ExpectNearColour(screen->CanvasPixel(x, y), grey);
    program().MoveMouse(kListColumnX, 70);
    screen->Step();
    ExpectNearColour(screen->CanvasPixel(x, y), Blend60(grey, 0x008000));
}

// Compares the strip above the band (y 0 to 22, x 19 to 189) before and after one wheel notch. Any
// part of row 0 drawn above the band after scrolling would change these pixels.
TEST_F(SupplyListTest, RowsScrolledAboveTheBandAreNotDrawn) {
    Start(20);
    program().MoveMouse(400, kListCalmY);
    screen->Step();
    std::vector<uint32_t> unscrolled;
    for (int y = 0; y < 23; ++y) {
        for (int x = 19; x < 190; ++x) unscrolled.push_back(screen->CanvasPixel(x, y));
    }
    program().MoveMouse(kListColumnX, kListCalmY);
    Wheel(-1);  // row 0 now starts at y = 4, its selection box at y = -1
    program().MoveMouse(400, kListCalmY);
    screen->Step();
    std::vector<uint32_t> scrolled;
    for (int y = 0; y < 23; ++y) {
        for (int x = 19; x < 190; ++x) scrolled.push_back(screen->CanvasPixel(x, y));
    }
    EXPECT_EQ(scrolled, unscrolled);
}

}  // namespace

#pragma once
// Where things are on the 1024 x 512 canvas of the main screen, and the
// display keys of the main scene's tree, as the tests expect them.
#include <cstdint>

namespace layout {

struct Point {
    int x, y;
};

// A rectangle whose borders lie outside it.
struct Area {
    int left, top, right, bottom;
    constexpr bool Contains(int x, int y) const {
        return left < x && x < right && top < y && y < bottom;
    }
};

// Display keys of the main scene's tree.
constexpr int32_t kMainPanelKey = 10;
constexpr int32_t kSupplyListKey = 1100;
constexpr int32_t kCardListKey = 1200;

// Centres of the scene's buttons.
constexpr Point kGenerateButton{574, 185};
constexpr Point kQuitButton{926, 484};
constexpr Point kSaveButton{776, 484};
constexpr Point kReflectButton{282, 171};
// The quit and save buttons reach 78 pixels left and right of their centres
// and 24 up and down.
constexpr Area kQuitButtonArea{848, 460, 1004, 508};
constexpr Area kSaveButtonArea{698, 460, 854, 508};

// Centres of the undo and redo buttons.
constexpr Point kUndoButton{415, 159};
constexpr Point kRedoButton{415, 184};

// Centres of the supply list's buttons.
constexpr Point kNewButton{45, 474};
constexpr Point kDeleteButton{78, 474};
constexpr Point kUpButton{114, 474};
constexpr Point kDownButton{144, 474};
// An x inside the supply list's column, and a y clear of both its scroll
// edges.
constexpr int kListColumnX = 100;
constexpr int kListCalmY = 200;
// The middle of a row (from 0) of the unscrolled list.
constexpr Point ListRow(int index) { return {kListColumnX, 44 + 28 * index}; }

// Inside the main panel's name area.
constexpr Point kNameArea{320, 116};

// The card strip: the centre of a slot (0 to 9) on the strip's middle line.
constexpr int kStripY = 370;
constexpr int SlotCentreX(int slot) { return 246 + 45 * slot; }
// The picker's order toggle.
constexpr Point kSortToggle{300, 218};
// The centre of the hovered card's preview.
constexpr Point kPreviewCentre{846, 230};

// The generator's check marks: the slot locks (0 to 9) above the strip, and
// the composition rules and the two range switches.
constexpr Point LockMark(int slot) { return {246 + 45 * slot, 229}; }
constexpr Point kRulesMark{545, 100};
constexpr Point kRange49to60Mark{545, 120};
constexpr Point kRange62UpMark{545, 140};

// Where the mouse touches nothing.
constexpr Point kNowhere{1000, 10};

}  // namespace layout

#include "supply/panels/supply_list.h"

#include <algorithm>
#include <cmath>

#include "display/button_object.h"
#include "display/image_manager.h"
#include "mainscene/sequence_main.h"
#include "shell/event_manager.h"
#include "shell/input_manager.h"
#include "shell/kit/kit_draw.h"
#include "supply/panels/edge_scroll.h"

namespace sqmain {
namespace {

constexpr int32_t kColumnLeft = 19;
constexpr int32_t kColumnRight = 189;
constexpr int32_t kBandTop = 23;
constexpr int32_t kBandBottom = 463;
// Rows can be hovered and clicked only below this line.
constexpr int32_t kRowsTop = 33;
constexpr double kRowPitch = 28.0;
constexpr double kFirstRowTop = 32.0;
constexpr double kHighlightOffset = 10.0;
constexpr int32_t kHighlightHalfHeight = 15;
// Holding the mouse above the upper edge or below the lower one scrolls by
// this many pixels per frame for each pixel past the edge; the lower zone
// ends where the button row starts.
constexpr int32_t kUpperScrollEdge = 93;
constexpr int32_t kLowerScrollEdge = 393;
constexpr double kEdgeScrollSpeed = 0.2;
// The scroll position that puts the last row's top at y = 434.
constexpr double kLowestLastRowTop = 430.0;
constexpr int kHighlightAlpha = 60;
// How far a row's drawing (its name, separator and highlight boxes) reaches
// above or below its top, with room to spare; rows farther outside the band
// draw nothing there and are not drawn at all.
constexpr double kRowReach = 3 * kRowPitch;

constexpr int32_t kButtonY = 474;
constexpr float kButtonHalfSize = 15.0f;
constexpr int32_t kButtonRowTop = kButtonY - static_cast<int32_t>(kButtonHalfSize);

bool InColumn(int32_t x) { return kColumnLeft < x && x < kColumnRight; }

}  // namespace

CSupplylist::CSupplylist(CDisplayObject* parent, int32_t ordinal) : CDisplayObject(parent, ordinal) {
    newButton = AddListButton(1000, 45.0f, 14, kEventNewSupply);
    deleteButton = AddListButton(1010, 78.0f, 15, kEventDeleteSupply);
    upButton = AddListButton(1020, 114.0f, 16, kEventMoveUp);
    downButton = AddListButton(1030, 144.0f, 17, kEventMoveDown);
}

CButtonObject* CSupplylist::AddListButton(int32_t key, float x, int image, int32_t eventId) {
    auto* button = AddChild(this, key, new CButtonObject(this, static_cast<int32_t>(children.size())));
    button->x = x;
    button->y = static_cast<float>(kButtonY);
    button->normalImage = ImageManager().baseImages[image];
    button->hoverImage = button->normalImage;
    button->pressedImage = 0;
    button->eventId = eventId;
    button->eventValue = 1;
    button->sinkOnPress = 1;
    button->hoverStyle = CButtonObject::kHoverSwap;
    button->halfWidth = kButtonHalfSize;
    button->halfHeight = kButtonHalfSize;
    return button;
}

int32_t CSupplylist::RowCount() const { return static_cast<int32_t>(scene->supplyList.size()); }

double CSupplylist::RowTop(int32_t index) const { return scrollY + kFirstRowTop + kRowPitch * index; }

// The row whose top is at y, rounded down; may lie outside the list.
int32_t CSupplylist::RowAt(double y) const {
    return static_cast<int32_t>(std::floor((y - scrollY - kFirstRowTop) / kRowPitch));
}

int32_t CSupplylist::FirstRowInBand() const { return RowAt(kBandTop - kRowReach); }

int32_t CSupplylist::LastRowInBand() const { return RowAt(kBandBottom + kRowReach); }

int32_t CSupplylist::Update() {
    newButton->HitCheck();
    deleteButton->HitCheck();
    upButton->HitCheck();
    downButton->HitCheck();
    KeepRowsInView();
    if (revealSelection_) ScrollToSelection();
    Scroll();
    HoverAndSelect();
    return 0;
}

double CSupplylist::LowestScroll() const { return kLowestLastRowTop - kRowPitch * RowCount(); }

// A position under the lowest one leaves the band empty below the last row,
// or empty altogether; only a list that got shorter comes to one. A list
// too short to fill the band goes back to 0, its first row at the top.
void CSupplylist::KeepRowsInView() {
    const double limit = std::min(LowestScroll(), 0.0);
    if (scrollY < limit) scrollY = limit;
}

void CSupplylist::Scroll() {
    const CInputManager& input = Input();
    if (!InColumn(input.mouseX)) return;
    constexpr EdgeScrollZone kZone{kUpperScrollEdge, kLowerScrollEdge, kButtonRowTop,
                                   kEdgeScrollSpeed, kRowPitch};
    scrollY = ScrollAtEdges(scrollY, LowestScroll(), input.mouseY,
                            input.inputBlocked ? 0 : input.mouseWheel, kZone);
}

void CSupplylist::HoverAndSelect() {
    const CInputManager& input = Input();
    if (!InColumn(input.mouseX) || !(kRowsTop < input.mouseY && input.mouseY < kBandBottom) ||
        OverListButton(input.mouseX, input.mouseY)) {
        hoverRow = -1;
        return;
    }
    int32_t row = static_cast<int32_t>((input.mouseY - scrollY) / kRowPitch - 1.0);
    if (row < 0) row = 0;
    if (row > RowCount() - 1) row = RowCount() - 1;
    hoverRow = row;
    if (!input.inputBlocked && input.leftClicked && row >= 0) SelectRow(row);
}

// The buttons reach a few pixels into the band of rows; there they take the
// click alone.
bool CSupplylist::OverListButton(int32_t x, int32_t y) const {
    for (const CButtonObject* button : {newButton, deleteButton, upButton, downButton}) {
        if (button->Covers(x, y)) return true;
    }
    return false;
}

// A row shows whole when its top lies between the first row's place and the
// last row's place at the lowest scroll position.
void CSupplylist::ScrollToSelection() {
    revealSelection_ = false;
    const double top = RowTop(scene->selectedIndex);
    const double lowestTop = kLowestLastRowTop + kFirstRowTop - kRowPitch;
    if (top < kFirstRowTop) scrollY += kFirstRowTop - top;
    if (top > lowestTop) scrollY -= top - lowestTop;
}

void CSupplylist::SelectRow(int32_t row) {
    if (row < 0 || row >= RowCount()) return;
    scene->selectedIndex = row;
    scene->editSupply = scene->supplyList[row];
    scene->edited = false;
}

int32_t CSupplylist::Draw() {
    kit::DrawImageCentred(106, 257, 1.0, 0.0, ImageManager().baseImages[12], true, false);
    kit::SetDrawArea(0, kBandTop, 1024, kBandBottom);
    const int32_t last = std::min(RowCount() - 1, LastRowInBand());
    for (int32_t index = std::max(0, FirstRowInBand()); index <= last; ++index) DrawRow(index);
    kit::ResetDrawArea();
    return 0;
}

void CSupplylist::DrawRow(int32_t index) const {
    const CImageManagerEX& images = ImageManager();
    const double top = RowTop(index);
    DrawFormatText(33, static_cast<int>(top), kit::MakeColour(255, 255, 255),
                   kit::MakeColour(55, 40, 110), images.largeFont, kAlignLeft, "%s",
                   scene->supplyList[index].name.c_str());
    kit::DrawImageCentred(104, static_cast<int>(top + 24.0), 1.0, 0.0, images.baseImages[13], true,
                          false);
    if (index == scene->selectedIndex) DrawHighlight(index, kit::MakeColour(128, 128, 128));
    if (index == hoverRow) DrawHighlight(index, kit::MakeColour(0, 128, 0));
}

void CSupplylist::DrawHighlight(int32_t index, uint32_t colour) const {
    const int centre = static_cast<int>(RowTop(index) + kHighlightOffset);
    kit::SetBlendMode(kit::kBlendAlpha, kHighlightAlpha);
    kit::DrawBox(kColumnLeft, centre - kHighlightHalfHeight, kColumnRight,
                 centre + kHighlightHalfHeight, colour, true);
    kit::SetBlendMode(kit::kBlendNone, 0);
}

}  // namespace sqmain

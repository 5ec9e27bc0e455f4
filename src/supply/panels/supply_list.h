#pragma once
// The column of saved supplies at the left edge of the main screen: one row
// per supply, scrolled by holding the mouse near the column's top or bottom
// or by the wheel, a click selects a row. Its four buttons raise the new,
// delete, up and down commands, which the scene carries out.
#include <cstdint>

#include "display/display_object.h"
#include "display/scene.h"

class CButtonObject;
class Sequence_Main;

namespace sqmain {

class CSupplylist : public CDisplayObject, public CSceneBinder<Sequence_Main> {
public:
    CSupplylist(CDisplayObject* parent, int32_t ordinal);

    // Hit-tests the buttons, scrolls, and tracks the row under the mouse; a
    // click on a row selects it and loads it into the edit buffer, dropping
    // unreflected edits (the scene keeps them for undo).
    int32_t Update() override;
    int32_t Draw() override;

    // Selects the row and loads it into the edit buffer, dropping unreflected
    // edits, as a click on it does; a row outside the list changes nothing.
    void SelectRow(int32_t row);
    // The next Update scrolls, as little as it can, to show the selected row.
    void RevealSelection() { revealSelection_ = true; }

    // Rows move up as it goes negative; 0 shows the first row at the top.
    double scrollY = 0.0;
    // The row under the mouse, -1 for none.
    int32_t hoverRow = 0;
    CButtonObject* newButton = nullptr;
    CButtonObject* deleteButton = nullptr;
    CButtonObject* upButton = nullptr;
    CButtonObject* downButton = nullptr;

private:
    CButtonObject* AddListButton(int32_t key, float x, int image, int32_t eventId);
    bool OverListButton(int32_t x, int32_t y) const;
    int32_t RowCount() const;
    // The top of row index on the canvas, at the current scroll position.
    double RowTop(int32_t index) const;
    int32_t RowAt(double y) const;
    // The rows that may show in the band, which is all that Draw draws: a
    // long list costs no more to draw than a short one.
    int32_t FirstRowInBand() const;
    int32_t LastRowInBand() const;
    // The lowest scroll position that still shows the last row in the band.
    double LowestScroll() const;
    // Brings the rows back into view after the list got shorter.
    void KeepRowsInView();
    void Scroll();
    void HoverAndSelect();
    void ScrollToSelection();
    void DrawRow(int32_t index) const;
    void DrawHighlight(int32_t index, uint32_t colour) const;

    bool revealSelection_ = false;
};

}  // namespace sqmain

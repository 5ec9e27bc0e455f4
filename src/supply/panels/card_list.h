#pragma once
// The card list panel: the ten cards of the edited supply as a strip, a large
// preview of the card under the mouse, and the picker that opens under a
// clicked slot to put another card into it. Typing in the open picker
// searches its cards; the arrows, Enter and Escape work it from the keyboard.
#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "data/card_catalogue.h"
#include "display/display_object.h"
#include "display/scene.h"

class Sequence_Main;

namespace sqmain {

class CCardlist : public CDisplayObject, public CSceneBinder<Sequence_Main> {
public:
    enum State : int32_t { kClosed = 0, kPickerOpen = 1 };
    enum SortMode : int32_t { kByNumber = 0, kByGroup = 1, kByWeight = 2 };

    CCardlist(CDisplayObject* parent, int32_t ordinal);
    ~CCardlist() override = default;

    int32_t Update() override;
    int32_t Draw() override;

    // Opens the picker on slot (0..9), as a click on the slot does.
    void OpenPicker(int32_t slot);
    void ClosePicker();
    // The open picker takes typed text, Backspace, Left, Right, Enter and
    // Escape: no other part of the tool may act on them.
    bool TakesKeys() const;
    // The open picker (its band, sort toggle or search field) covers the
    // point, so that a click there is the picker's alone.
    bool PickerCovers(int32_t x, int32_t y) const;
    // The open picker and the card preview, over everything drawn before.
    // Drawn by a CPickerLayer when one is made for the panel (above the
    // generator's switches, whose slot locks lie under the picker), else by
    // the panel's own Draw.
    void DrawPickerAndPreview() const;
    bool hasPickerLayer = false;

    // The picker's band: the mouse scrolls and picks while inside it.
    const int32_t bandLeft = 210, bandTop = 236, bandRight = 686, bandBottom = 504;
    // The hovered slot while closed, the slot being edited while open; -1 none.
    int32_t hoverSlot = 0;
    // The highlighted position in shownCards while open: the card under the
    // mouse, or the one the keys moved to since the mouse last moved; -1 when
    // there is none.
    int32_t hoverCard = 0;
    // Pixels; 0 shows the first card at the strip's left edge.
    double scrollX = 0.0;
    int32_t previewFade = 0;  // 0..10
    int32_t sortMode = kByNumber;
    // Every card a supply can hold, in the order of sortMode; built on the
    // first Update (while empty) from the card catalogue.
    std::vector<boost::shared_ptr<CCardData>> pickerCards;
    // What is typed in the open picker (Shift-JIS), and the cards of
    // pickerCards that it finds, in the same order; the picker shows those.
    std::string searchText;
    std::vector<boost::shared_ptr<CCardData>> shownCards;

private:
    void BuildPickerCards();
    void SortPickerCards();
    void UpdateClosed();
    void UpdateOpen();
    bool UpdateOpenBand();
    void ToggleSortMode();
    void RaisePreviewFade();
    void LowerPreviewFade();
    // The position in shownCards of the card under the mouse; -1 over a
    // place of the strip without a card and beside the strip.
    int32_t CardUnderMouse() const;

    // The search and the keys (card_list_search.cpp).
    void StartSearch();
    void EndSearch();
    // Gives the search the keyboard back after a name entry over the open
    // picker has ended; its keys count from the next frame on.
    void ResumeSearch();
    // Takes what was typed since the last frame; refilters when it changed.
    void UpdateSearch();
    // Whether the keys of this frame closed the picker.
    bool HandlePickerKeys();
    void MoveHighlight(int32_t step);
    void PickHighlightedCard();
    int32_t SlotHolding(int32_t number) const;
    // Highlights the slot's own card and puts it under the slot, as opening
    // does, when the picker shows it.
    void ShowSlotCard();
    // Puts the slot's own card under the slot when it is out of view.
    void KeepSlotCardInView();
    // Scrolls as little as needed to show the card at a position whole.
    void ScrollIntoView(int32_t position);
    int32_t ShownPosition(int32_t number) const;
    void DrawSearchField() const;
    // Hides the supply's own cards behind the cards a search found.
    void DrawSearchBackdrop() const;
    // Gives the places left of the first card and right of the last the
    // picker's backdrop, so that the strip's own cards do not show there.
    void DrawEmptyPlaces() const;
    void DrawNoMatch() const;

    void DrawStrip() const;
    void DrawPicker(double t) const;
    void DrawPreview() const;
    // The record of the card to preview, or none.
    boost::shared_ptr<CCardData> PreviewCard() const;

    int searchEntry = 0;  // the kit's text entry while the picker is open
    // The keys moved the highlight since the mouse last moved.
    bool keyHighlight = false;
    bool mouseMoved = false;
    int32_t lastMouseX = 0, lastMouseY = 0;
};

// Draws the card list's open picker and preview in the tree's order.
class CPickerLayer : public CDisplayObject {
public:
    CPickerLayer(CDisplayObject* parent, int32_t ordinal, CCardlist* cardList);
    int32_t Draw() override;

private:
    CCardlist* cardList_;
};

}  // namespace sqmain

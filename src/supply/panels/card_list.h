#pragma once
// The card list panel: the ten cards of the edited supply as a strip, a large
// preview of the card under the mouse, and the picker that opens under a
// clicked slot to put another card into it.
#include <boost/shared_ptr.hpp>
#include <cstdint>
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

    // The picker's band: the mouse scrolls and picks while inside it.
    const int32_t bandLeft = 210, bandTop = 236, bandRight = 686, bandBottom = 504;
    // The hovered slot while closed, the slot being edited while open; -1 none.
    int32_t hoverSlot = 0;
    // The position in pickerCards under the mouse while open; -1 when empty.
    int32_t hoverCard = 0;
    // Pixels; 0 shows the first card at the strip's left edge.
    double scrollX = 0.0;
    int32_t previewFade = 0;  // 0..10
    int32_t sortMode = kByNumber;
    // Every card a supply can hold, in the order of sortMode; built on the
    // first Update (while empty) from the card catalogue.
    std::vector<boost::shared_ptr<CCardData>> pickerCards;

private:
    void BuildPickerCards();
    void SortPickerCards();
    void UpdateClosed();
    void UpdateOpen();
    void RaisePreviewFade();
    void LowerPreviewFade();

    void DrawStrip() const;
    void DrawPicker(double t) const;
    void DrawPreview() const;
    // The record of the card to preview, or none.
    boost::shared_ptr<CCardData> PreviewCard() const;
};

}  // namespace sqmain

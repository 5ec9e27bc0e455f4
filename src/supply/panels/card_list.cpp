/*
 * Runs the card list panel in two states. While closed, Update tracks which of the ten slots the
 * mouse is over and opens the picker on a click. While open, Update edge-scrolls and highlights
 * the band's cards, takes search text and keys, puts a clicked card into the slot, and closes on
 * any other click. Draw shows the strip of the edited supply's cards, then the picker and preview
 * unless a CPickerLayer draws them later in the tree. pickerCards is built once and sorted by
 * sortMode; shownCards is the filtered view that scrolling, hit testing and drawing all index.
 */
#include "supply/panels/card_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "display/image_manager.h"
#include "mainscene/sequence_main.h"
#include "shell/game_manager.h"
#include "shell/input_manager.h"
#include "shell/kit/kit_draw.h"
#include "supply/panels/card_list_layout.h"
#include "supply/panels/card_search.h"
#include "supply/panels/edge_scroll.h"

namespace sqmain {

using namespace cardlist;

namespace {

// BuildPickerCards starts its walk at this card number, so lower numbers never reach the picker.
constexpr int kFirstPickerCard = 18;
// DrawPreview reaches full opacity at this value, and the fade moves one step per frame, so a full
// fade in or out takes 10 frames.
constexpr int kMaxPreviewFade = 10;
// Draw uses t = stateFrames / 12, clamped to 1, so the dimming, fade-in and label slide are
// complete once stateFrames reaches 12.
constexpr int kOpeningFrames = 12;

// Indices into ImageManager().baseImages; the order labels are 7, 8 and 9, one for each sort mode.
enum BaseImage {
    kImageSlotFrame = 4,
    kImageStripFrame = 5,
    kImagePickerFrame = 6,
    kImageFirstOrderLabel = 7,  // + sortMode
    kImagePanelTitle = 26,
    kImageLeftArrow = 27,
    kImageRightArrow = 28,
};

// Edges count as outside. With left 223, x = 223 is outside and x = 224 is inside.
bool StrictlyInside(int x, int y, int left, int top, int right, int bottom) {
    return left < x && x < right && top < y && y < bottom;
}

// Any mode other than group or weight sorts by card number.
int32_t SortKey(const CCardData& card, int32_t sortMode) {
    switch (sortMode) {
        case CCardlist::kByGroup:
            return card.groupOrder;
        case CCardlist::kByWeight:
            return card.weightOrder;
        default:
            return card.number;
    }
}

// The holster picture of a card number, or 0 (draws nothing) without a record.
int HolsterPicture(int32_t number) {
    // FindCard gives an empty pointer when the number has no record.
    const boost::shared_ptr<CCardData> card = FindCard(number);
    return card ? ImageManager().holsterImages[card->imageNumber] : 0;
}

void DrawBaseImage(int entry, int x, int y, double scale = 1.0) {
    kit::DrawImageCentred(x, y, scale, 0.0, ImageManager().baseImages[entry], true, false);
}

// Leaves alpha blending set at 60, so each caller resets the blend mode after drawing.
void DrawHoverBox(int left) {
    kit::SetBlendMode(kit::kBlendAlpha, 60);
    kit::DrawBox(left, kSlotTop, left + kSlotWidth, kSlotBottom, kit::MakeColour(128, 0, 0), true);
}

}  // namespace

CCardlist::CCardlist(CDisplayObject* parent, int32_t ordinal) : CDisplayObject(parent, ordinal) {}

// ---- Update -------------------------------------------------------------

int32_t CCardlist::Update() {
    // The list is built lazily on the first Update and is rebuilt whenever it is empty.
    if (pickerCards.empty()) BuildPickerCards();
    const CInputManager& input = Input();
    // Compares against last frame's position before overwriting it. A wheel turn or a click also
    // counts as movement, so either one hands the highlight back to the mouse.
    mouseMoved = input.mouseX != lastMouseX || input.mouseY != lastMouseY ||
                 input.mouseWheel != 0 || input.leftClicked;
    lastMouseX = input.mouseX;
    lastMouseY = input.mouseY;
    if (state == kClosed) {
        UpdateClosed();
    } else {
        UpdateOpen();
    }
    return 0;
}

void CCardlist::BuildPickerCards() {
    for (int number = kFirstPickerCard; number <= cardCount(); ++number) {
        if (!IsSupplyCardNumber(number)) continue;
        boost::shared_ptr<CCardData> card = FindCard(number);
        if (card) pickerCards.push_back(card);
    }
    SortPickerCards();
    shownCards = pickerCards;
}

void CCardlist::SortPickerCards() {
    const int32_t mode = sortMode;
    std::stable_sort(
        pickerCards.begin(), pickerCards.end(),
        [mode](const boost::shared_ptr<CCardData>& a, const boost::shared_ptr<CCardData>& b) {
            return SortKey(*a, mode) < SortKey(*b, mode);
        });
}

// Over the gap between two slots no rectangle matches, and hoverSlot keeps its previous value. For
// example, x = 268 or 269 lies between slot 0 (225..267) and slot 1 (270..312).
void CCardlist::UpdateClosed() {
    const CInputManager& input = Input();
    if (!StrictlyInside(input.mouseX, input.mouseY, kStripLeft, kStripTop, kStripRight,
                        kStripBottom)) {
        hoverSlot = -1;
        // Leaving the strip fades the slot preview out one step per frame.
        LowerPreviewFade();
        return;
    }
    RaisePreviewFade();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int left = kSlotLeft + kCardPitch * slot;
        if (!StrictlyInside(input.mouseX, input.mouseY, left, kSlotTop, left + kSlotWidth,
                            kSlotBottom)) {
            continue;
        }
        hoverSlot = slot;
        // A blocked click still sets the hover but does not open the picker.
        if (!input.inputBlocked && input.leftClicked) OpenPicker(slot);
    }
}

void CCardlist::OpenPicker(int32_t slot) {
    hoverSlot = slot;
    state = kPickerOpen;
    // Restarts the opening animation from t = 0.
    stateFrames = 0;
    // StartSearch resets shownCards to the full list, so it must run before ShowSlotCard looks the
    // slot's card up in it.
    StartSearch();
    ShowSlotCard();
}

void CCardlist::ClosePicker() {
    state = kClosed;
    stateFrames = 0;
    // Deletes the text entry and restores shownCards, so the next opening starts unfiltered.
    EndSearch();
}

void CCardlist::UpdateOpen() {
    const CInputManager& input = Input();
    // Keys keep the highlight until the mouse moves again.
    if (mouseMoved) keyHighlight = false;
    // The search runs before the band so that the band and the hit test use this frame's
    // shownCards.
    if (!input.inputBlocked) UpdateSearch();
    bool clickTaken = false;
    if (bandTop < input.mouseY && input.mouseY < bandBottom) {
        clickTaken = UpdateOpenBand();
    } else if (keyHighlight && hoverCard >= 0) {
        RaisePreviewFade();
    } else {
        LowerPreviewFade();
    }
    // HandlePickerKeys is skipped when input is blocked. It returns true when Enter or Escape
    // closed the picker, which ends this frame's handling.
    if (input.inputBlocked || HandlePickerKeys() || clickTaken) return;
    if (input.leftClicked && StrictlyInside(input.mouseX, input.mouseY, kToggleLeft, kToggleTop,
                                            kToggleRight, kToggleBottom)) {
        ToggleSortMode();
        return;
    }
    // This also catches a band click that put a card, because UpdateOpenBand returns false then;
    // that same click closes the picker.
    if (input.leftClicked || input.rightClicked) {
        ClosePicker();
        return;
    }
    // Reached only while the picker stays open.
    ResumeSearch();
}

// The mouse in the band scrolls, highlights the card under it, and a click
// puts that card. A click on a place of the strip without a card, or on the
// band's border beside the strip, does nothing: the result says so, and the
// picker stays open.
bool CCardlist::UpdateOpenBand() {
    const CInputManager& input = Input();
    const int32_t count = static_cast<int32_t>(shownCards.size());
    // The scroll that puts the last card at the band's right edge: 454 - 45 × count. For 100 cards
    // it is -4046; for 5 cards it is +229, above 0, which ScrollAtEdges allows.
    const double lowest = bandRight - kCardPitch * count - bandLeft - kCardHalfWidth;
    // No far limit. Each pixel past a band edge scrolls 0.2 pixels per frame, so the mouse at x =
    // 200 scrolls 2 pixels back per frame. One wheel notch moves by one card.
    const EdgeScrollZone zone{bandLeft, bandRight, INT32_MAX, 0.2, kCardPitch};
    scrollX = ScrollAtEdges(scrollX, lowest, input.mouseX,
                            input.inputBlocked ? 0 : input.mouseWheel, zone);

    if (!keyHighlight) hoverCard = CardUnderMouse();
    if (hoverCard >= 0) RaisePreviewFade();

    if (input.inputBlocked || !input.leftClicked) return false;
    const int32_t clicked = CardUnderMouse();
    // Inside the band's horizontal extent, the click is swallowed and the picker stays open.
    // Outside 210..686 the result is false, and UpdateOpen closes the picker.
    if (clicked < 0) return bandLeft <= input.mouseX && input.mouseX <= bandRight;
    if (hoverSlot >= 0 && hoverSlot < kSlotCount) {
        scene->PutCard(hoverSlot, shownCards[clicked]->number);
    }
    return false;
}

// Edges count as inside here, unlike StrictlyInside. The state is not checked, so callers test for
// kPickerOpen first.
bool CCardlist::PickerCovers(int32_t x, int32_t y) const {
    const auto inside = [x, y](int left, int top, int right, int bottom) {
        return left <= x && x <= right && top <= y && y <= bottom;
    };
    return inside(bandLeft, bandTop, bandRight, bandBottom) ||
           inside(kToggleLeft, kToggleTop, kToggleRight, kToggleBottom) ||
           inside(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom);
}

int32_t CCardlist::CardUnderMouse() const {
    const int mouseX = Input().mouseX;
    if (mouseX < kStripLeft || mouseX >= kStripRight) return -1;
    // scrollX makes the division floating point. At scrollX -90, x = 223 gives floor(90 / 45) = 2,
    // the third shown card.
    const double position = std::floor((mouseX - scrollX - kStripLeft) / kCardPitch);
    if (position < 0.0 || position >= static_cast<double>(shownCards.size())) return -1;
    return static_cast<int32_t>(position);
}

void CCardlist::ToggleSortMode() {
    // Cycles through number, group and weight.
    sortMode = (sortMode + 1) % 3;
    SortPickerCards();
    // Refilters with the current text so the search survives the re-sort; hoverCard is left as it
    // was.
    shownCards = FindCards(pickerCards, searchText);
    KeepSlotCardInView();
}

void CCardlist::RaisePreviewFade() { previewFade = std::min(previewFade + 1, kMaxPreviewFade); }

void CCardlist::LowerPreviewFade() { previewFade = std::max(previewFade - 1, 0); }

// ---- Draw ---------------------------------------------------------------

int32_t CCardlist::Draw() {
    // t runs from 0 to 1 over the first 12 frames of the current state.
    const double t = std::clamp(stateFrames / static_cast<double>(kOpeningFrames), 0.0, 1.0);
    if (state == kPickerOpen) {
        // Dims the full 1024×512 area, up to alpha 120 at t = 1.
        kit::SetBlendMode(kit::kBlendAlpha, static_cast<int>(t * 120));
        kit::DrawBox(0, 0, 1024, 512, kit::MakeColour(16, 48, 136), true);
        kit::SetBlendMode(kit::kBlendNone, 0);
    }
    DrawStrip();
    // When a CPickerLayer exists, the picker and preview are drawn by that layer instead.
    if (!hasPickerLayer) DrawPickerAndPreview();
    return 0;
}

void CCardlist::DrawPickerAndPreview() const {
    const double t = std::clamp(stateFrames / static_cast<double>(kOpeningFrames), 0.0, 1.0);
    if (state == kPickerOpen) DrawPicker(t);
    // The preview also draws while closed, for the hovered slot.
    DrawPreview();
}

CPickerLayer::CPickerLayer(CDisplayObject* parent, int32_t ordinal, CCardlist* cardList)
    : CDisplayObject(parent, ordinal), cardList_(cardList) {
    // cardList is dereferenced here and on every Draw, so it must not be null.
    cardList_->hasPickerLayer = true;
}

int32_t CPickerLayer::Draw() {
    cardList_->DrawPickerAndPreview();
    return 0;
}

void CCardlist::DrawStrip() const {
    kit::DrawBox(kStripLeft, kStripTop, kStripRight, kStripBottom, kit::MakeColour(255, 255, 255),
                 true);
    DrawBaseImage(kImagePanelTitle, 849, 234);
    // Slot pictures are drawn only while the scene's supply list has entries.
    if (!scene->supplyList.empty()) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            kit::DrawImageCentred(kSlotCentreX + kCardPitch * slot, kStripCentreY, 1.0, 0.0,
                                  HolsterPicture(scene->editSupply.cards[slot]), false, false);
        }
    }
    if (hoverSlot >= 0) {
        DrawHoverBox(kSlotLeft + kCardPitch * hoverSlot);
        kit::SetBlendMode(kit::kBlendNone, 0);
    }
    // The frames go on last, over the slot pictures and the hover box.
    DrawBaseImage(kImageStripFrame, 450, 370);
    DrawBaseImage(kImageSlotFrame, 440, 231);
}

void CCardlist::DrawPicker(double t) const {
    kit::SetBlendMode(kit::kBlendAlpha, static_cast<int>(t * 255));
    DrawBaseImage(kImagePickerFrame, 448, 370);
    // An ease-out cubic. At t = 0 the label sits at x = 200, at t = 0.5 at x = 290, and at t = 1
    // at x = 303.
    const double slide = (t - 1.0) * (t - 1.0) * (t - 1.0) + 1.0;
    DrawBaseImage(kImageFirstOrderLabel + sortMode, static_cast<int>(200 + 103 * slide), 218);

    // Clips to the strip so cards scrolled outside it do not draw over the frame.
    kit::SetDrawArea(kStripLeft, kStripTop, kStripRight, kStripBottom);
    // The strip underneath still holds the supply's own pictures from DrawStrip; each branch
    // covers whatever shownCards leaves bare.
    if (searchText.empty()) {
        DrawEmptyPlaces();
    } else {
        DrawSearchBackdrop();
    }
    for (size_t position = 0; position < shownCards.size(); ++position) {
        // At scrollX 0, card i is centred at 246 + 45i, exactly over slot i.
        const double x = kCardPitch * static_cast<double>(position) + scrollX + kSlotCentreX;
        // Skips cards that lie wholly off the canvas.
        if (x < -kCardHalfWidth || x > 1024 + kCardHalfWidth) continue;
        kit::DrawImageCentred(static_cast<int>(x), kStripCentreY, 1.0, 0.0,
                              ImageManager().holsterImages[shownCards[position]->imageNumber],
                              false, false);
    }
    if (hoverCard >= 0 && hoverCard < static_cast<int32_t>(shownCards.size())) {
        const int x = static_cast<int>(kCardPitch * hoverCard + scrollX + kSlotCentreX);
        DrawHoverBox(x - kCardHalfWidth);
    }
    kit::SetBlendMode(kit::kBlendNone, 0);
    kit::ResetDrawArea();
    // Drawn after the clip is reset.
    if (shownCards.empty()) DrawNoMatch();
    DrawSearchField();

    // A triangle wave between 128 and 256 with a period of 64 frames.
    const int strength = std::abs(2 * (2 * (FrameCount() % 64)) - 128) + 128;
    // At FrameCount() % 64 equal to 0 the strength is 256, at 16 it is 192, and at 32 it is 128.
    kit::SetBlendMode(kit::kBlendAdd, strength);
    DrawBaseImage(kImageLeftArrow, 208, 370, 0.5);
    DrawBaseImage(kImageRightArrow, 690, 370, 0.5);
    kit::SetBlendMode(kit::kBlendNone, 0);
}

// While open, the preview is the highlighted shown card. While closed, it is the record of the
// card number in the hovered slot. An out-of-range index gives no card.
boost::shared_ptr<CCardData> CCardlist::PreviewCard() const {
    if (state == kPickerOpen) {
        if (hoverCard < 0 || hoverCard >= static_cast<int32_t>(shownCards.size())) return {};
        return shownCards[hoverCard];
    }
    if (hoverSlot < 0 || hoverSlot >= kSlotCount) return {};
    return FindCard(scene->editSupply.cards[hoverSlot]);
}

void CCardlist::DrawPreview() const {
    if (previewFade <= 0) return;
    const boost::shared_ptr<CCardData> card = PreviewCard();
    if (!card) return;
    // previewFade 5 gives opacity 0.5, which is alpha 127.
    const double opacity = std::min(previewFade / 10.0, 1.0);
    kit::SetBlendMode(kit::kBlendAlpha, static_cast<int>(opacity * 255));
    kit::DrawImageCentred(kPreviewX, kPreviewY, 1.0, 0.0,
                          ImageManager().cardImages[card->imageNumber], true, false);
    kit::SetBlendMode(kit::kBlendNone, 0);
}

}  // namespace sqmain

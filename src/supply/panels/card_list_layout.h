#pragma once
// Where the card list panel draws, in canvas pixels.
namespace sqmain::cardlist {

constexpr int kSlotCount = 10;
constexpr int kCardPitch = 45;
constexpr int kCardHalfWidth = 22;

// The strip: slot i is centred at (kSlotCentreX + 45 i, kStripCentreY).
constexpr int kSlotCentreX = 246;
constexpr int kStripCentreY = 370;
constexpr int kStripLeft = 223, kStripTop = 244, kStripRight = 673, kStripBottom = 496;
// The hover rectangle of slot i: x from kSlotLeft + 45 i to kSlotLeft + 45 i + 44.
constexpr int kSlotLeft = 224;
constexpr int kSlotWidth = 44;
constexpr int kSlotTop = 245, kSlotBottom = 495;
// The sort toggle, above the strip.
constexpr int kToggleLeft = 210, kToggleTop = 204, kToggleRight = 396, kToggleBottom = 232;
// The open picker's search field, over the picker's frame right above the strip.
constexpr int kFieldLeft = 430, kFieldTop = 206, kFieldRight = 672, kFieldBottom = 225;

constexpr int kPreviewX = 846, kPreviewY = 230;

}  // namespace sqmain::cardlist

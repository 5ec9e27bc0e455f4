/*
 * Draws a supply into an off-screen image and encodes it as PNG. MakeSupplyPicturePng makes a
 * drawable image and points drawing at it. DrawSupplyPicture then paints the background, the
 * header with the supply's name, one cell per card through DrawCard, and the footer. PictureFonts
 * holds the three fonts for one drawing and deletes them when it ends. The earlier draw target is
 * restored and the image deleted whether or not drawing or encoding worked.
 */
#include "mainscene/supply_picture.h"

#include <cstdint>

#include "data/card_catalogue.h"
#include "display/image_manager.h"
#include "shell/kit/kit_draw.h"
#include "shell/kit/kit_image_file.h"
#include "shell/kit/kit_text.h"
#include "shell/shift_jis_text.h"

namespace {

constexpr int kMargin = 24;
constexpr int kHeaderHeight = 72;
constexpr int kColumns = 5;
constexpr int kCellWidth = 164;
constexpr int kRowHeight = 270;
// Card pictures are 300 x 420; half size keeps five abreast readable.
constexpr double kCardScale = 0.5;
// 300 x 420 at kCardScale 0.5 gives 150 x 210.
constexpr int kCardWidth = 150, kCardHeight = 210;
// 72 + 2 * 270 + 12 = 624; the static_asserts pin the header's size to 624 + 28 = 652 high and 2 *
// 24 + 5 * 164 = 868 wide.
constexpr int kFooterTop = kHeaderHeight + 2 * kRowHeight + 12;

static_assert(kSupplyPictureWidth == 2 * kMargin + kColumns * kCellWidth);
static_assert(kSupplyPictureHeight == kFooterTop + 28);

const uint32_t kBackground = 0x141C38;
const uint32_t kHeaderBand = 0x202C54;
const uint32_t kGold = 0xC8A050;
const uint32_t kWhite = 0xFFFFFF;
const uint32_t kPaleGold = 0xE6CC8C;
const uint32_t kDarkEdge = 0x0A0E1C;

// The fonts of one picture, made for it and deleted after it.
struct PictureFonts {
    PictureFonts()
        : title(CreateToolFont(28)), cardName(CreateToolFont(16)), detail(CreateToolFont(14)) {}
    ~PictureFonts() {
        // A negative handle means the font was not made, so it is not deleted.
        for (int font : {title, cardName, detail}) {
            if (font >= 0) kit::DeleteFont(font);
        }
    }
    PictureFonts(const PictureFonts&) = delete;
    PictureFonts& operator=(const PictureFonts&) = delete;
    int title, cardName, detail;
};

void DrawHeader(const std::string& name, const PictureFonts& fonts) {
    // The band covers y 0 to 60. The gold rule from 58 to 60 is drawn over its last two rows.
    kit::DrawBox(0, 0, kSupplyPictureWidth, kHeaderHeight - 12, kHeaderBand, true);
    kit::DrawBox(0, kHeaderHeight - 14, kSupplyPictureWidth, kHeaderHeight - 12, kGold, true);
    // The clip stops a long name at the right margin instead of running off the picture.
    kit::SetDrawArea(kMargin, 0, kSupplyPictureWidth - kMargin, kHeaderHeight - 14);
    DrawFormatText(kMargin, 14, kWhite, kDarkEdge, fonts.title, kAlignLeft, "%s", name.c_str());
    kit::ResetDrawArea();
}

// A card that the catalogue lacks: an empty frame with a question mark.
void DrawMissingCard(int centreX, int top, const PictureFonts& fonts) {
    const int left = centreX - kCardWidth / 2;
    kit::DrawBox(left, top, left + kCardWidth, top + kCardHeight, kGold, false);
    DrawFormatText(centreX, top + kCardHeight / 2 - 14, kPaleGold, kDarkEdge, fonts.title,
                   kAlignCentre, "?");
}

void DrawCard(int slot, int16_t number, const PictureFonts& fonts) {
    // Slot 7, for example, is column 2 of row 1: cellLeft = 24 + 2 * 164 = 352, centreX = 434, top
    // = 72 + 270 = 342.
    const int cellLeft = kMargin + (slot % kColumns) * kCellWidth;
    const int centreX = cellLeft + kCellWidth / 2;
    const int top = kHeaderHeight + (slot / kColumns) * kRowHeight;
    const boost::shared_ptr<CCardData> card = FindCard(number);
    // The handle is 0 when the catalogue lacks the number. Any handle not above zero draws the
    // empty frame.
    const int picture = card ? ImageManager().cardImages[card->imageNumber] : 0;
    if (picture > 0) {
        kit::DrawImageCentred(centreX, top + kCardHeight / 2, kCardScale, 0.0, picture, true,
                              false);
    } else {
        DrawMissingCard(centreX, top, fonts);
    }
    // The clip keeps a long name or detail line inside its own cell, below the card.
    kit::SetDrawArea(cellLeft, top + kCardHeight, cellLeft + kCellWidth, top + kRowHeight);
    DrawFormatText(centreX, top + kCardHeight + 8, kWhite, kDarkEdge, fonts.cardName, kAlignCentre,
                   "%s", card ? card->name.c_str() : "?");
    const std::string cost = card ? std::to_string(card->weight) : "?";
    DrawFormatText(centreX, top + kCardHeight + 32, kPaleGold, kDarkEdge, fonts.detail,
                   kAlignCentre, ShiftJisFormat("No.%03d　コスト %s"), number, cost.c_str());
    kit::ResetDrawArea();
}

void DrawSupplyPicture(const CSupplyData& supply) {
    const PictureFonts fonts;
    kit::DrawBox(0, 0, kSupplyPictureWidth, kSupplyPictureHeight, kBackground, true);
    DrawHeader(supply.name, fonts);
    // Slots 0 to 9 fill two rows of five, matching kColumns and the two rows in kFooterTop.
    for (int slot = 0; slot < 10; ++slot) DrawCard(slot, supply.cards[slot], fonts);
    DrawFormatText(kSupplyPictureWidth - kMargin, kFooterTop, kGold, kDarkEdge, fonts.detail,
                   kAlignRight, "BRIARWICK Supply Maker");
}

}  // namespace

std::optional<std::string> MakeSupplyPicturePng(const CSupplyData& supply) {
    const int previousTarget = kit::GetDrawTarget();
    // The drawable flag is set only around MakeImage, so images made later are not drawable.
    kit::SetDrawableImageCreation(true);
    const int image = kit::MakeImage(kSupplyPictureWidth, kSupplyPictureHeight, false);
    kit::SetDrawableImageCreation(false);
    if (image < 0) return std::nullopt;
    std::optional<std::string> png;
    // The kit returns 0 on success. On failure nothing is drawn and png stays empty.
    if (kit::SetDrawTarget(image) == 0) {
        DrawSupplyPicture(supply);
        png = kit::EncodeImagePng(image);
    }
    kit::SetDrawTarget(previousTarget);
    kit::DeleteImage(image);
    return png;
}

/*
 * Draws a text button as a filled box, a frame and a centred label, with no images. The fill
 * colour moves toward a lighter blue as hoverFrames grows, and a dimmed button is drawn at partial
 * alpha with no hover. The whole box and label move down 2 pixels while a sinking button is
 * pressed.
 */
#include "display/text_button.h"

#include "display/image_manager.h"
#include "shell/kit/kit_draw.h"

namespace {

constexpr int kLabelHalfHeight = 7;
constexpr int kDimmedAlpha = 110;

// Mixes from into to by fraction (0..1) of the way.
uint32_t MixColour(uint32_t from, uint32_t to, double fraction) {
    // Each channel goes linearly, e.g. 52 to 82 at 0.5 gives 52 + 30 * 0.5 = 67.
    auto channel = [&](int shift) {
        const int a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF;
        return static_cast<int>(a + (b - a) * fraction);
    };
    return kit::MakeColour(channel(16), channel(8), channel(0));
}

}  // namespace

CTextButton::CTextButton(CDisplayObject* parent, int32_t ordinal)
    : CButtonObject(parent, ordinal) {}

int32_t CTextButton::Draw() {
    const int shift = (sinkOnPress != 0 && pressFrames != 0) ? 2 : 0;
    const int left = static_cast<int>(x - halfWidth), right = static_cast<int>(x + halfWidth);
    const int top = static_cast<int>(y - halfHeight) + shift;
    const int bottom = static_cast<int>(y + halfHeight) + shift;
    // Dimmed buttons never show hover, so they keep the base fill.
    const double hover = dimmed ? 0.0 : hoverFrames / static_cast<double>(kHoverFadeFrames);
    if (dimmed) kit::SetBlendMode(kit::kBlendAlpha, kDimmedAlpha);
    kit::DrawBox(left, top, right, bottom,
                 MixColour(kit::MakeColour(52, 70, 132), kit::MakeColour(82, 112, 196), hover),
                 true);
    kit::DrawBox(left, top, right, bottom, kit::MakeColour(214, 196, 140), false);
    DrawFormatText(static_cast<int>(x), static_cast<int>(y) - kLabelHalfHeight + shift,
                   kit::MakeColour(255, 255, 255), kit::MakeColour(30, 34, 70), font, kAlignCentre,
                   "%s", label.c_str());
    // Puts the blend state back so later drawing is not faded.
    if (dimmed) kit::SetBlendMode(kit::kBlendNone, 0);
    return 0;
}

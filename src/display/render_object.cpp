/*
 * Draws a render object according to its drawKind. The draw is wrapped in the object's blend mode
 * and brightness, and both are reset afterwards so that later objects are unaffected. DrawQuad
 * rotates the four corners of the scaled image about (x, y) by angle, and mirror swaps the left
 * and right corners.
 */
#include "display/render_object.h"

#include <cmath>

#include "shell/kit/kit_draw.h"

CRenderObject::CRenderObject(CDisplayObject* parent, int32_t ordinal)
    : CDisplayObject(parent, ordinal) {}

void CRenderObject::DrawQuad() const {
    int width = 0, height = 0;
    kit::GetImageSize(image, &width, &height);
    // Example: a 100-pixel-wide image at scaleX 1.5 gives a halfWidth of 75.
    int halfWidth = static_cast<int>(scaleX * 0.5 * width);
    int halfHeight = static_cast<int>(scaleY * 0.5 * height);
    // Each corner offset is rotated by angle in radians, as std::cos and std::sin take it. With
    // angle 0 the corners sit at x ± halfWidth, y ± halfHeight.
    double c = std::cos(angle), s = std::sin(angle);
    auto cornerX = [&](int dx, int dy) { return static_cast<int>(x + c * dx - s * dy); };
    auto cornerY = [&](int dx, int dy) { return static_cast<int>(y + s * dx + c * dy); };
    int left = -halfWidth, right = halfWidth, top = -halfHeight, bottom = halfHeight;
    if (mirror) std::swap(left, right);
    kit::DrawImageQuad(cornerX(left, top), cornerY(left, top), cornerX(right, top),
                       cornerY(right, top), cornerX(right, bottom), cornerY(right, bottom),
                       cornerX(left, bottom), cornerY(left, bottom), image, transparent != 0);
}

int32_t CRenderObject::Draw() {
    if (blendMode != 0) kit::SetBlendMode(blendMode, blendParam);
    // A negative brightness leaves the tint alone. Otherwise it packs the channels as 0xRRGGBB;
    // for example, 0x808080 sets 128 for red, green and blue, and the tint is reset to 255 after
    // the draw.
    if (brightness >= 0) {
        kit::SetDrawBrightness((brightness >> 16) & 0xFF, (brightness >> 8) & 0xFF, brightness & 0xFF);
    }
    const bool trans = transparent != 0, mirrored = mirror != 0;
    switch (drawKind) {
        case kCentred:
            kit::DrawImageCentred(static_cast<int>(x), static_cast<int>(y), scaleX, angle, image,
                                  trans, mirrored);
            break;
        case kQuad: DrawQuad(); break;
        // The stretched kind takes (x2, y2) as one corner of the target box and (x, y) as the
        // other.
        case kStretched:
            kit::DrawImageStretched(static_cast<int>(x2), static_cast<int>(y2), static_cast<int>(x),
                                    static_cast<int>(y), image, trans);
            break;
        case kAboutPivot:
            kit::DrawImageAboutPivot(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x2),
                                     static_cast<int>(y2), scaleX, angle, image, trans, mirrored);
            break;
        // The fine variant passes the float coordinates without truncating them to int.
        case kCentredFine: kit::DrawImageCentredF(x, y, scaleX, angle, image, trans, mirrored); break;
        default: break;
    }
    if (brightness >= 0) kit::SetDrawBrightness(255, 255, 255);
    if (blendMode != 0) kit::SetBlendMode(0, 0);
    return 0;
}

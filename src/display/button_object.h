#pragma once
// An image button. Its owner calls HitCheck once per frame; a click (press
// and release over the button) raises the button's event.
#include "display/render_object.h"

class CButtonObject : public CRenderObject {
public:
    enum HoverStyle : int32_t {
        kHoverSwap = 0,       // hoverImage replaces normalImage
        kHoverAdd = 1,        // hoverImage added on top, fading
        kHoverBlend = 2,      // hoverImage blended on top, fading
        kHoverUnderlay = 3,   // hoverImage blended underneath, fading
    };
    static constexpr int32_t kHoverFadeFrames = 10;

    CButtonObject(CDisplayObject* parent, int32_t ordinal);
    int32_t Draw() override;

    // Whether a click completed in this frame.
    bool HitCheck();
    // The press and click state machine, given whether the mouse is over the button.
    bool InnerHitCheck(bool inside);
    // The point lies inside the button's box, where HitCheck sees the mouse.
    bool Covers(int32_t pointX, int32_t pointY) const;

    int32_t hoverFrames = 0;  // 0..10
    int32_t pressFrames = 0;  // 0: no press in progress
    int normalImage = 0;
    int hoverImage = 0;
    int pressedImage = 0;
    int32_t eventId = 0;
    int32_t eventValue = 0;
    int32_t sinkOnPress = 0;  // non-zero: drawn 2 pixels lower while pressed
    int32_t hoverStyle = kHoverSwap;
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;

private:
    void DrawImage(int image, int shift) const;
    int HoverAlpha() const;
};

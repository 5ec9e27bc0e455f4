/*
 * Runs the button's per-frame state machine and draws the button from it. HitCheck passes whether
 * Covers finds the mouse inside into InnerHitCheck, which counts press frames and hover frames.
 * Draw reads those two counters to choose the image, sink it while pressed, and fade the hover
 * image in and out.
 */
#include "display/button_object.h"

#include "shell/event_manager.h"
#include "shell/input_manager.h"
#include "shell/kit/kit_draw.h"

CButtonObject::CButtonObject(CDisplayObject* parent, int32_t ordinal)
    : CRenderObject(parent, ordinal) {}

bool CButtonObject::HitCheck() {
    const CInputManager& input = Input();
    return InnerHitCheck(Covers(input.mouseX, input.mouseY));
}

bool CButtonObject::Covers(int32_t pointX, int32_t pointY) const {
    int left = static_cast<int>(x - halfWidth), top = static_cast<int>(y - halfHeight);
    int right = static_cast<int>(halfWidth + x), bottom = static_cast<int>(halfHeight + y);
    // The comparisons are strict, so a point exactly on the box's edge counts as outside.
    return left < pointX && pointX < right && top < pointY && pointY < bottom;
}

bool CButtonObject::InnerHitCheck(bool inside) {
    const CInputManager& input = Input();
    if (!inside) {
        pressFrames = 0;
        if (hoverFrames > 0) hoverFrames -= 1;
        return false;
    }
    bool clicked = false;
    if (!input.inputBlocked && input.mouseLeftCount != 0) {
        // A press only continues once it has started over the button, and a count of 1 starts one.
        // So a button held down while the mouse slides in from outside never becomes a press.
        if (pressFrames != 0) pressFrames += 1;
        if (input.mouseLeftCount == 1) pressFrames = 1;
    } else {
        // Released, or a blocked frame, which counts as a release.
        if (pressFrames > 0 && !IsEventPending(eventId)) {
            // A click needs a press that began over the button and no pending event with this id.
            // With eventId 0 the click is reported only through the return value.
            if (eventId != 0) RaiseEvent("CButtonObject::InnerHitCheck", 56, eventId, eventValue);
            clicked = true;
        }
        pressFrames = 0;
    }
    // Hover climbs one step per frame inside and falls one step per frame outside, so the fade
    // takes 10 frames each way.
    if (hoverFrames < kHoverFadeFrames) hoverFrames += 1;
    return clicked;
}

void CButtonObject::DrawImage(int picture, int shift) const {
    kit::DrawImageCentred(static_cast<int>(x), static_cast<int>(y + shift), 1.0, 0.0, picture, true,
                          mirror != 0);
}

int CButtonObject::HoverAlpha() const {
    // Example: hoverFrames 5 with blendParam 255 gives 5 / 10 * 255 = 127.5, truncated to 127.
    return static_cast<int>(hoverFrames / 10.0 * blendParam);
}

int32_t CButtonObject::Draw() {
    const int shift = (sinkOnPress != 0 && pressFrames != 0) ? 2 : 0;
    const bool hovered = hoverFrames != 0 && hoverImage != 0;
    const bool showsPressed = pressFrames != 0 && pressedImage != 0;
    // The layers are drawn in order: the underlay, then the main image under blendParam, then an
    // added or blended overlay. Each extra blend mode is switched back to none right after its
    // layer.
    if (hovered && hoverStyle == kHoverUnderlay) {
        kit::SetBlendMode(kit::kBlendAlpha, HoverAlpha());
        DrawImage(hoverImage, shift);
        kit::SetBlendMode(kit::kBlendNone, 0);
    }
    if (blendParam != 255) kit::SetBlendMode(kit::kBlendAlpha, blendParam);
    if (showsPressed) {
        DrawImage(pressedImage, shift);
    } else if (hovered && hoverStyle == kHoverSwap) {
        DrawImage(hoverImage, shift);
    } else {
        DrawImage(normalImage, shift);
    }
    // The add and blend overlays are skipped only while the pressed image shows. Their strength
    // comes from HoverAlpha, which is 0 when hoverFrames is 0.
    if ((hoverStyle == kHoverAdd || hoverStyle == kHoverBlend) && !showsPressed) {
        kit::SetBlendMode(hoverStyle == kHoverAdd ? kit::kBlendAdd : kit::kBlendAlpha, HoverAlpha());
        DrawImage(hoverImage, shift);
        kit::SetBlendMode(kit::kBlendNone, 0);
    }
    if (blendParam != 255) kit::SetBlendMode(kit::kBlendNone, 0);
    return 0;
}

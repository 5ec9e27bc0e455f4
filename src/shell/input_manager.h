#pragma once
// The input of one frame, sampled once per frame. Every consumer tests
// inputBlocked before it uses clicks, keys, button counts or the wheel.
#include <cstdint>

// The modifier keys held, as bits; left and right count alike.
constexpr unsigned kNoModifier = 0, kCtrlHeld = 1, kShiftHeld = 2, kAltHeld = 4;

class CInputManager {
public:
    int32_t keyCount[256] = {};  // frames held, by scan code
    int32_t mouseX = 0;
    int32_t mouseY = 0;
    int32_t mouseLeftCount = 0;
    int32_t mouseRightCount = 0;
    int32_t mouseWheel = 0;
    bool leftClicked = false;   // released this frame after a counted press
    bool rightClicked = false;
    int32_t ctrlCount = 0;
    bool inputBlocked = false;  // the window is not active
    bool ignoreLeftRelease = false;
    bool captureKeyPressed = false;

    void Update();
    // Ctrl, Shift and Alt as held in this frame. A key command acts only when
    // these are exactly its chord's modifiers.
    unsigned HeldModifiers() const;

private:
    void UpdateKeys();
    void UpdateMouseButtons();
};

CInputManager& Input();

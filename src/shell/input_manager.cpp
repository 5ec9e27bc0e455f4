/*
 * Samples the keyboard, the mouse buttons, the mouse position and the wheel once per frame. Each
 * key and button becomes a count of the frames it has been held, and clicks and the capture key
 * are derived from those counts. Update must run once per frame before any consumer reads the
 * fields. While the window is inactive, Update only sets inputBlocked and leaves every count as it
 * was. Input() returns the instance that CurrentInstance holds.
 */
#include "shell/input_manager.h"

#include "shell/kit/kit_input.h"
#include "shell/kit/kit_system.h"
#include "shell/current_instance.h"

void CInputManager::Update() {
    captureKeyPressed = false;
    inputBlocked = false;
    if (!kit::IsWindowActive()) {
        // Everything else keeps the values of the last active frame.
        inputBlocked = true;
        // A left button still down when the window becomes active again ends without a click, so
        // the press that activated the window does nothing.
        ignoreLeftRelease = true;
        return;
    }
    UpdateKeys();
    UpdateMouseButtons();
    kit::GetMousePosition(&mouseX, &mouseY);
    mouseWheel = kit::TakeWheelNotches();
    bool ctrlDown = keyCount[kit::kKeyLeftControl] != 0 || keyCount[kit::kKeyRightControl] != 0;
    // Counts the frames that either Ctrl key has been held; it drops to 0 on the first frame with
    // neither key down.
    ctrlCount = ctrlDown ? ctrlCount + 1 : 0;
    // A count of 1 means the key went down in this frame, so holding a key triggers a capture only
    // once.
    captureKeyPressed = keyCount[kit::kKeyPrintScreen] == 1 ||
                        keyCount[kit::kKeyScrollLock] == 1 ||
                        (keyCount[kit::kKeyP] == 1 && ctrlCount != 0);
}

unsigned CInputManager::HeldModifiers() const {
    const auto held = [this](int left, int right) {
        return keyCount[left] != 0 || keyCount[right] != 0;
    };
    return (held(kit::kKeyLeftControl, kit::kKeyRightControl) ? kCtrlHeld : 0) |
           (held(kit::kKeyLeftShift, kit::kKeyRightShift) ? kShiftHeld : 0) |
           (held(kit::kKeyLeftAlt, kit::kKeyRightAlt) ? kAltHeld : 0);
}

void CInputManager::UpdateKeys() {
    char keys[256];
    kit::GetKeyboardSnapshot(keys);
    for (int code = 0; code < 256; ++code) {
        // For example, a key held for three frames reads 1, 2 and 3, and 0 on the frame it is up.
        keyCount[code] = keys[code] ? keyCount[code] + 1 : 0;
    }
}

void CInputManager::UpdateMouseButtons() {
    leftClicked = false;
    rightClicked = false;
    if (kit::GetMouseButtons() & kit::kMouseLeft) {
        mouseLeftCount += 1;
    } else {
        // The flag is cleared on any frame the button is up, so it swallows at most one release.
        if (mouseLeftCount != 0 && !ignoreLeftRelease) leftClicked = true;
        ignoreLeftRelease = false;
        mouseLeftCount = 0;
    }
    if (kit::GetMouseButtons() & kit::kMouseRight) {
        mouseRightCount += 1;
    } else {
        if (mouseRightCount != 0) rightClicked = true;
        mouseRightCount = 0;
    }
}

CInputManager& Input() { return CurrentInstance<CInputManager>::Get(); }

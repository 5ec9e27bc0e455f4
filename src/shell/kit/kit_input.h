#pragma once
// Keyboard and mouse as the kit saw them in its last ProcessMessages.
#include <cstdint>

namespace kit {

// Keyboard scan codes (the standard PC set with the extended keys at +128).
enum ScanCode : int {
    kKeyEscape = 1, kKeyQ = 16, kKeyE = 18, kKeyY = 21, kKeyP = 25, kKeyEnter = 28,
    kKeyLeftControl = 29, kKeyLeftShift = 42, kKeyZ = 44, kKeyC = 46, kKeyV = 47,
    kKeyRightShift = 54, kKeyScrollLock = 70, kKeyPadEnter = 156, kKeyRightControl = 157,
    kKeyPrintScreen = 183, kKeyHome = 199,
    kKeyBackspace = 14, kKeyLeft = 203, kKeyRight = 205, kKeyEnd = 207, kKeyDelete = 211,
};

enum MouseButton { kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 4 };

// 256 entries by scan code, non-zero while the key is down.
void GetKeyboardSnapshot(char keys[256]);
int GetMouseButtons();
// Canvas pixels (window pixels divided by the size factor).
void GetMousePosition(int* x, int* y);
// Whole notches turned since the last call; the part of a notch left over
// counts towards the next call. Positive away from the user.
int TakeWheelNotches();

}  // namespace kit

/*
 * Turns SDL events into the input state held in the shared kit state: a flag per scan code, a bit
 * set of held mouse buttons, the cursor in canvas pixels, and wheel turn summed in 120ths of a
 * notch. HandleInputEvent is fed each event in turn, and the getters only read what the latest
 * events left there. TakeWheelNotches is the one getter that changes the state, draining whole
 * notches and keeping the remainder.
 */
#include "shell/kit/kit_input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "internal/kit_state.h"

namespace kit {
namespace {

// Wheel turn is kept in 120ths of a notch, so small precise steps add up across events before any
// whole notch is handed out.
constexpr int kWheelDeltaPerNotch = 120;

int ButtonBit(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return kMouseLeft;
        case SDL_BUTTON_RIGHT: return kMouseRight;
        case SDL_BUTTON_MIDDLE: return kMouseMiddle;
        // Any other button maps to no bit, so pressing or releasing it leaves mouseButtons as it
        // was.
        default: return 0;
    }
}

void HandleWheel(const SDL_MouseWheelEvent& wheel, InputState& input) {
    float notches = wheel.preciseY;
    if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
    // Rounded to the nearest 120th: a preciseY of 0.25 adds 30, and four such events make one
    // notch.
    input.wheelDelta += static_cast<int>(std::lround(notches * kWheelDeltaPerNotch));
}

void TakePosition(int windowX, int windowY, InputState& input) {
    const SDL_Point canvas = CanvasPointOfWindow(windowX, windowY);
    input.mouseX = canvas.x;
    input.mouseY = canvas.y;
}

// Outside the window SDL reports no motion; the cursor's place is then taken
// from the screen, so that it reads as outside the canvas.
void TakePositionFromScreen(InputState& input) {
    SDL_Window* window = State().window;
    int screenX = 0, screenY = 0, windowX = 0, windowY = 0;
    if (!window) return;
    SDL_GetGlobalMouseState(&screenX, &screenY);
    SDL_GetWindowPosition(window, &windowX, &windowY);
    // Screen position minus window position gives window coordinates that may be negative or past
    // the window's size, and so map to a point outside the canvas.
    TakePosition(screenX - windowX, screenY - windowY, input);
}

void HandleWindowEvent(const SDL_WindowEvent& window, InputState& input) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: input.windowActive = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: input.windowActive = false; break;
        case SDL_WINDOWEVENT_LEAVE: TakePositionFromScreen(input); break;
        default: break;
    }
}

}  // namespace

void HandleInputEvent(const SDL_Event& event) {
    InputState& input = State().input;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int code = ScanCodeFromSdl(event.key.keysym.scancode);
            // A scan code with no mapping comes back as 0 and is skipped, so entry 0 is never set.
            if (code != 0) input.keys[code] = event.type == SDL_KEYDOWN ? 1 : 0;
            break;
        }
        case SDL_MOUSEMOTION:
            TakePosition(event.motion.x, event.motion.y, input);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Button events carry the cursor's place, so it is taken before the button bits
            // change.
            TakePosition(event.button.x, event.button.y, input);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input.mouseButtons |= ButtonBit(event.button.button);
            } else {
                input.mouseButtons &= ~ButtonBit(event.button.button);
            }
            break;
        case SDL_MOUSEWHEEL: HandleWheel(event.wheel, input); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window, input); break;
        default: break;
    }
}

void GetKeyboardSnapshot(char keys[256]) { std::copy_n(State().input.keys.begin(), 256, keys); }

int GetMouseButtons() { return State().input.mouseButtons; }

void GetMousePosition(int* x, int* y) {
    *x = State().input.mouseX;
    *y = State().input.mouseY;
}

int TakeWheelNotches() {
    InputState& input = State().input;
    // With wheelDelta 290 this returns 2 and leaves 50; with -130 it returns -1 and leaves -10.
    int notches = input.wheelDelta / kWheelDeltaPerNotch;  // truncates toward zero
    input.wheelDelta -= notches * kWheelDeltaPerNotch;
    return notches;
}

}  // namespace kit

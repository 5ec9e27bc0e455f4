// The screen around the window: its size, the part a window may use, and
// keeping the window on that part when it grows.
#include <SDL.h>

#include <algorithm>

#include "internal/kit_state.h"
#include "shell/kit/kit_system.h"

namespace kit {

std::optional<ScreenSizes> screenOverride;

namespace {

int WindowDisplay() {
    const int display = State().window ? SDL_GetWindowDisplayIndex(State().window) : 0;
    return display < 0 ? 0 : display;
}

// The frame the window system draws around the window; none when it does
// not say.
SDL_Rect WindowFrame() {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (!State().window ||
        SDL_GetWindowBordersSize(State().window, &top, &left, &bottom, &right) != 0) {
        return {0, 0, 0, 0};
    }
    return {left, top, left + right, top + bottom};
}

}  // namespace

void GetScreenSize(int* width, int* height) {
    *width = *height = 0;
    if (screenOverride) {
        *width = screenOverride->width;
        *height = screenOverride->height;
        return;
    }
    SDL_Rect bounds{};
    if (!State().initialized || SDL_GetDisplayBounds(WindowDisplay(), &bounds) != 0) return;
    *width = bounds.w;
    *height = bounds.h;
}

void GetUsableScreenSize(int* width, int* height) {
    *width = *height = 0;
    if (screenOverride) {
        *width = screenOverride->usableWidth;
        *height = screenOverride->usableHeight;
        return;
    }
    SDL_Rect bounds{};
    if (!State().initialized || SDL_GetDisplayUsableBounds(WindowDisplay(), &bounds) != 0) return;
    const SDL_Rect frame = WindowFrame();
    *width = std::max(0, bounds.w - frame.w);
    *height = std::max(0, bounds.h - frame.h);
}

void KeepWindowOnScreen() {
    SDL_Window* window = State().window;
    SDL_Rect bounds{};
    if (!window || SDL_GetDisplayUsableBounds(WindowDisplay(), &bounds) != 0) return;
    const SDL_Rect frame = WindowFrame();
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &width, &height);
    const int right = bounds.x + bounds.w - (frame.w - frame.x) - width;
    const int bottom = bounds.y + bounds.h - (frame.h - frame.y) - height;
    const int newX = std::max(bounds.x + frame.x, std::min(x, right));
    const int newY = std::max(bounds.y + frame.y, std::min(y, bottom));
    if (newX != x || newY != y) SDL_SetWindowPosition(window, newX, newY);
}

}  // namespace kit

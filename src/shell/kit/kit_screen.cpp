// The screen around the window: its size, the part a window may use, keeping
// the window on that part when it grows, and where the canvas lies in it.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "internal/kit_state.h"
#include "shell/kit/kit_system.h"

namespace kit {

// When set, GetScreenSize and GetUsableScreenSize return its numbers without asking SDL, even
// before Initialize.
std::optional<ScreenSizes> screenOverride;

namespace {

// Display 0 is used before a window exists, and also when SDL returns a negative index.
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
    // Left and top go into x and y, and the total horizontal and vertical frame into w and h. E.g.
    // borders of 30 top and 1 on each other side give {1, 30, 2, 31}.
    return {left, top, left + right, top + bottom};
}

}  // namespace

// Both sizes start as 0, so every early return leaves them defined: 0 x 0 when the kit is not
// initialised or SDL fails.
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
    // Taking the frame off means a window of the result fits together with its frame. E.g. 1920 x
    // 1040 usable with frame {1, 30, 2, 31} gives 1918 x 1009.
    const SDL_Rect frame = WindowFrame();
    *width = std::max(0, bounds.w - frame.w);
    *height = std::max(0, bounds.h - frame.h);
}

namespace {

// Scale and top-left corner of the canvas in the window: the smaller of the
// two ratios, centred, margins beside.
struct CanvasPlacement {
    double scale = 1.0;
    int x = 0, y = 0;
};

// E.g. a 640 x 480 canvas in a 1000 x 600 window: the ratios are 1.5625 and 1.25, so the scale is
// 1.25. The drawn width is 800, which gives x = 100 and y = 0.
CanvasPlacement PlaceCanvas() {
    const int canvasWidth = Settings().width, canvasHeight = Settings().height;
    int width = canvasWidth, height = canvasHeight;
    // Without a window the canvas size itself is used, which gives scale 1 at the origin.
    if (State().window) SDL_GetWindowSize(State().window, &width, &height);
    // Any size of zero or below gives the default placement, scale 1 at 0,0, so nothing is divided
    // by zero.
    if (canvasWidth <= 0 || canvasHeight <= 0 || width <= 0 || height <= 0) return {};
    CanvasPlacement placement;
    placement.scale = std::min(static_cast<double>(width) / canvasWidth,
                               static_cast<double>(height) / canvasHeight);
    // Floored as in CanvasInWindow, so the margins come from the same drawn size that is shown.
    placement.x = (width - static_cast<int>(std::floor(canvasWidth * placement.scale))) / 2;
    placement.y = (height - static_cast<int>(std::floor(canvasHeight * placement.scale))) / 2;
    return placement;
}

}  // namespace

double CanvasScaleInWindow() { return PlaceCanvas().scale; }

SDL_Rect CanvasInWindow() {
    const CanvasPlacement placement = PlaceCanvas();
    return {placement.x, placement.y,
            static_cast<int>(std::floor(Settings().width * placement.scale)),
            static_cast<int>(std::floor(Settings().height * placement.scale))};
}

void PlaceBackBuffer() {
    SDL_Renderer* renderer = State().renderer;
    // Acts only while drawing goes to the window; while an image is the render target, its
    // viewport is left alone.
    if (!renderer || SDL_GetRenderTarget(renderer)) return;
    const SDL_Rect shown = CanvasInWindow();
    SDL_RenderSetViewport(renderer, &shown);
}

SDL_Rect WindowRectOfCanvas(SDL_Rect canvasRect) {
    const CanvasPlacement placement = PlaceCanvas();
    // Rounded to nearest, with width and height kept at 1 or more. At scale 0.4, a 1-unit rect
    // rounds to 0 and is kept at 1.
    auto scaled = [&](int units) { return static_cast<int>(std::lround(units * placement.scale)); };
    return {placement.x + scaled(canvasRect.x), placement.y + scaled(canvasRect.y),
            std::max(1, scaled(canvasRect.w)), std::max(1, scaled(canvasRect.h))};
}

SDL_Point CanvasPointOfWindow(int windowX, int windowY) {
    const CanvasPlacement placement = PlaceCanvas();
    // Floored, so a point in the left or top margin gives a negative coordinate. With x = 100 and
    // scale 1.25, window x 99 gives floor(-0.8) = -1.
    return {static_cast<int>(std::floor((windowX - placement.x) / placement.scale)),
            static_cast<int>(std::floor((windowY - placement.y) / placement.scale))};
}

void HandleWindowSizeEvent(const SDL_WindowEvent& window) {
    KitState& state = State();
    const bool moved = window.event == SDL_WINDOWEVENT_MOVED;
    const bool resized = window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    if (!moved && !resized) return;
    if (resized) {
        FollowWindowScale();
        // A size other than the one the kit last asked for did not come from the kit, so the
        // factor follows the scale now shown. E.g. 640 x 480 asked for and the window dragged to
        // 1000 x 600 gives 1.25.
        if (window.data1 != state.askedWidth || window.data2 != state.askedHeight) {
            state.resizedByUser = true;
            state.sizeFactorX = state.sizeFactorY = PlaceCanvas().scale;
        }
    }
    // True while the settling time after a size request lasts, so the window manager is then left
    // to place the window. Moves and resizes after that are pulled back onto the usable screen.
    if (SDL_TICKS_PASSED(state.keepOnScreenUntil, SDL_GetTicks())) return;
    KeepWindowOnScreen();
}

void CentreWindowOnScreen() {
    SDL_Window* window = State().window;
    SDL_Rect bounds{};
    if (!window || SDL_GetDisplayUsableBounds(WindowDisplay(), &bounds) != 0) return;
    const SDL_Rect frame = WindowFrame();
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // The frame's left and top are added so that the frame lies inside the bounds too. E.g. bounds
    // 0,0,1920,1040, frame {1,30,2,31} and an 800 x 600 window give x = 1 + 1118/2 = 560 and y =
    // 30 + 409/2 = 234.
    SDL_SetWindowPosition(window, bounds.x + frame.x + (bounds.w - frame.w - width) / 2,
                          bounds.y + frame.y + (bounds.h - frame.h - height) / 2);
}

void KeepWindowOnScreen() {
    SDL_Window* window = State().window;
    SDL_Rect bounds{};
    if (!window || SDL_GetDisplayUsableBounds(WindowDisplay(), &bounds) != 0) return;
    const SDL_Rect frame = WindowFrame();
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &width, &height);
    // frame.w - frame.x is the right border alone, so right is the largest x that keeps the window
    // and that border inside. With the numbers above, right = 1920 - 1 - 800 = 1119.
    const int right = bounds.x + bounds.w - (frame.w - frame.x) - width;
    const int bottom = bounds.y + bounds.h - (frame.h - frame.y) - height;
    // The left limit is applied last, so a window wider than the usable area is pinned at its left
    // edge with the frame on screen.
    const int newX = std::max(bounds.x + frame.x, std::min(x, right));
    const int newY = std::max(bounds.y + frame.y, std::min(y, bottom));
    // A window already inside gets no move call.
    if (newX != x || newY != y) SDL_SetWindowPosition(window, newX, newY);
}

}  // namespace kit

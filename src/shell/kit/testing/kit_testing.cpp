/*
 * Gives tests control the kit normally leaves to the system. The time and screen setters store
 * replacements in shared state that the kit reads first. The Push functions build SDL events and
 * put them on SDL's own queue, so the next ProcessMessages handles them exactly as real
 * window-system input. The readers call FlushDrawing first, so every draw the kit has queued
 * reaches the renderer before pixels are read. LoseRenderDevice and ResetRenderTargets blank
 * textures as a lost or reset device would, then queue the matching render event.
 */
#include "shell/kit/testing/kit_testing.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <vector>

#include "internal/draw_call.h"
#include "internal/kit_state.h"
#include "shell/kit/kit_input.h"

namespace kit::testing {

// GetTimeMs and SleepMs test these overrides before anything else. An empty std::function tests
// false there, so passing empty functions brings back the steady clock and SDL_Delay.
void SetTimeSource(std::function<int()> clock, std::function<void(int)> sleep) {
    clockOverride = std::move(clock);
    sleepOverride = std::move(sleep);
}
void SetScreenSize(int width, int height, int usableWidth, int usableHeight) {
    // Stores the four sizes in the shared optional; ClearScreenSize below empties it again.
    screenOverride = ScreenSizes{width, height, usableWidth, usableHeight};
}

void ClearScreenSize() { screenOverride.reset(); }

namespace {

// Where the last pushed motion put the mouse: button events carry it, as
// real ones do, also before the kit has taken the motion.
int pushedMouseX = 0;
// Both start at 0, so a button pushed before any move lands at (0, 0).
int pushedMouseY = 0;

// Without a window (before Initialize, after End) the events still queue, with window id 0.
Uint32 WindowId() { return State().window ? SDL_GetWindowID(State().window) : 0; }

// kMouseLeft, and also any value that is neither right nor middle, becomes SDL's left button.
Uint8 SdlButton(int button) {
    return button == kMouseRight ? SDL_BUTTON_RIGHT
                                 : button == kMouseMiddle ? SDL_BUTTON_MIDDLE : SDL_BUTTON_LEFT;
}

}  // namespace

void PushKey(int scanCode, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = WindowId();
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    // The kit's scan code is turned into SDL's. The key code is then taken from the current
    // keyboard layout, so the event carries both, as a real key event does.
    auto sdlScancode = static_cast<SDL_Scancode>(SdlScancodeFromScanCode(scanCode));
    event.key.keysym.scancode = sdlScancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(sdlScancode);
    SDL_PushEvent(&event);
}

void PushMouseMove(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = WindowId();
    event.motion.x = x;
    event.motion.y = y;
    // Kept for PushMouseButton, which puts button events at the last pushed position.
    pushedMouseX = x;
    pushedMouseY = y;
    SDL_PushEvent(&event);
}

void PushMouseButton(int button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = WindowId();
    event.button.button = SdlButton(button);
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    // Every pushed press counts as a single click; a double click is never reported.
    event.button.clicks = 1;
    event.button.x = pushedMouseX;
    event.button.y = pushedMouseY;
    SDL_PushEvent(&event);
}

void PushWheel(float notches) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = WindowId();
    // preciseY keeps the fraction and y drops it toward zero: 0.5 gives 0 whole notches, -1.7
    // gives -1.
    event.wheel.preciseY = notches;
    event.wheel.y = static_cast<Sint32>(notches);
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&event);
}

void PushFocus(bool gained) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = WindowId();
    event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
}

void PushCloseRequest() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = WindowId();
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&event);
}

void PushTextInput(const std::string& utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = WindowId();
    // The event is zero-filled and strncpy copies at most size - 1 bytes, so the text stays
    // terminated; longer text is cut to fit.
    std::strncpy(event.text.text, utf8.c_str(), sizeof event.text.text - 1);
    SDL_PushEvent(&event);
}

void PushTextEditing(const std::string& utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    event.edit.windowID = WindowId();
    std::strncpy(event.edit.text, utf8.c_str(), sizeof event.edit.text - 1);
    // The composition cursor goes after the whole text, at its byte length.
    event.edit.start = static_cast<Sint32>(utf8.size());
    SDL_PushEvent(&event);
}

uint32_t ReadPixel(int x, int y) {
    FlushDrawing();
    Uint32 pixel = 0;
    SDL_Rect rect{x, y, 1, 1};
    SDL_RenderReadPixels(State().renderer, &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    // Alpha is dropped, so a test compares only 0xRRGGBB.
    return pixel & 0xFFFFFF;
}

void ResizeWindowAsUser(int width, int height) {
    if (State().window) SDL_SetWindowSize(State().window, width, height);
}

namespace {

// What a lost device leaves of a texture: nothing, every pixel transparent.
void Blank(SDL_Texture* texture) {
    // A target texture is cleared by drawing into it. Other textures cannot be drawn into, so they
    // get a buffer of zero bytes written over them instead.
    SDL_Renderer* renderer = State().renderer;
    Uint32 format = 0;
    int access = 0, width = 0, height = 0;
    SDL_QueryTexture(texture, &format, &access, &width, &height);
    if (access == SDL_TEXTUREACCESS_TARGET) {
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        SDL_SetRenderTarget(renderer, texture);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetRenderTarget(renderer, previous);
        // Switching the render target away and back can change the viewport, so the kit's draw
        // area is applied again.
        ReapplyDrawArea();
        return;
    }
    // Rows are packed tightly: a 1024-pixel row at 4 bytes per pixel gives a pitch of 4096.
    const int pitch = width * SDL_BYTESPERPIXEL(format);
    const std::vector<unsigned char> nothing(static_cast<size_t>(pitch) * height, 0);
    SDL_UpdateTexture(texture, nullptr, nothing.data(), pitch);
}

// Render events belong to no window, so no window id is set.
void PushRenderEvent(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

}  // namespace

// Both the kit's queue and SDL's batch are flushed first. Otherwise draws that were still pending
// would land after the blanking and survive it.
void LoseRenderDevice() {
    FlushDrawing();
    SDL_RenderFlush(State().renderer);
    ForEachImageTexture(Blank);
    ForEachGlyphTexture(Blank);
    if (SDL_Texture* cache = FrameCacheTexture()) Blank(cache);
    PushRenderEvent(SDL_RENDER_DEVICE_RESET);
}

// Only the image textures that are render targets are blanked, plus the frame cache; glyph
// textures and plain images keep their pixels.
void ResetRenderTargets() {
    FlushDrawing();
    SDL_RenderFlush(State().renderer);
    const auto blankTarget = [](SDL_Texture* texture) {
        int access = 0;
        SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr);
        if (access == SDL_TEXTUREACCESS_TARGET) Blank(texture);
    };
    ForEachImageTexture(blankTarget);
    if (SDL_Texture* cache = FrameCacheTexture()) Blank(cache);
    PushRenderEvent(SDL_RENDER_TARGETS_RESET);
}

bool TextInputOn() { return SDL_IsTextInputActive() == SDL_TRUE; }

// SDL keeps window titles as UTF-8.
std::string WindowTitle() { return State().window ? SDL_GetWindowTitle(State().window) : ""; }

std::vector<uint32_t> ReadTargetPixels() {
    FlushDrawing();
    int width = 0, height = 0;
    SDL_Texture* target = SDL_GetRenderTarget(State().renderer);
    // Empty when drawing goes straight to the window (no target texture) or when the query fails.
    if (!target || SDL_QueryTexture(target, nullptr, nullptr, &width, &height) != 0) return {};
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    SDL_RenderReadPixels(State().renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                         width * 4);
    for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
}

bool SaveTargetPng(const std::string& path) {
    FlushDrawing();
    int width = 0, height = 0;
    SDL_Texture* target = SDL_GetRenderTarget(State().renderer);
    // With no target texture the renderer's viewport gives the size.
    if (target) {
        SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    } else {
        SDL_Rect shown{};
        SDL_RenderGetViewport(State().renderer, &shown);
        width = shown.w;
        height = shown.h;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    SDL_RenderReadPixels(State().renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                         surface->pitch);
    // Alpha is forced to opaque, so pixels whose alpha is 0 on the canvas do not come out
    // transparent in the PNG.
    for (int i = 0; i < width * height; ++i) static_cast<Uint32*>(surface->pixels)[i] |= 0xFF000000;
    // IMG_SavePNG returns 0 on success.
    bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace kit::testing

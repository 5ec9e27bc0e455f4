#pragma once
// State shared by the kit's own files. Nothing outside the kit sees it.
#include <SDL.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "shell/archive/archive_lookup.h"

namespace kit {

struct WindowSettings {
    std::string title;  // Shift-JIS
    std::string iconPath;
    bool userCloseDestroysWindow = true;
    bool runWhileInactive = false;
    bool windowed = true;
    bool resizable = false;
    bool waitForVerticalSync = true;
    int width = 640;
    int height = 480;
    bool logOutput = true;
    std::string programName;
};

struct InputState {
    std::array<char, 256> keys{};
    int mouseButtons = 0;
    int mouseX = 0;
    int mouseY = 0;
    int wheelDelta = 0;  // 120 per notch
    bool windowActive = true;
};

struct KitState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool initialized = false;
    bool userCloseRequested = false;
    bool windowGone = false;
    double sizeFactorX = 1.0;
    double sizeFactorY = 1.0;
    // The window size the kit asked for last; another one came from the
    // window manager.
    int askedWidth = 0;
    int askedHeight = 0;
    bool resizedByUser = false;
    // Until then (SDL ticks) every move or size change of the window is
    // checked against the usable area: the window manager frames and places
    // a window some time after it was asked to.
    Uint32 keepOnScreenUntil = 0;
    InputState input;
};

WindowSettings& Settings();
KitState& State();

// A clock and a sleep that replace the real ones while set; only tests set them.
extern std::function<int()> clockOverride;
extern std::function<void(int)> sleepOverride;
// A screen that replaces the display's while set; only tests set it.
struct ScreenSizes {
    int width, height, usableWidth, usableHeight;
};
extern std::optional<ScreenSizes> screenOverride;

// The archives that serve resource paths.
archive::ArchiveLookup& Archives();

// Kept by each kit part and called on End (in reverse order of creation).
void EndTextEntries();
void EndFonts();
void EndImages();
// Back to the settings of a kit that was never used; also called on End.
void ResetDrawState();
void ResetArchives();

// Handle one SDL event in the input state, the text entry, the window state.
void HandleInputEvent(const SDL_Event& event);
void HandleKeyInputEvent(const SDL_Event& event);

// Draw state to apply before every draw.
void ApplyTextureDrawState(SDL_Texture* texture, bool transparent);
SDL_Texture* FindTexture(int image);
void ReapplyDrawArea();
int SdlScancodeFromScanCode(int scanCode);
// The scan code of an SDL scancode, 0 for keys without one.
int ScanCodeFromSdl(int sdlScancode);
int DefaultFontHandle();
// Moves the window as far as it must to lie on the usable part of its screen.
void KeepWindowOnScreen();
// Centres the window, frame included, on the usable part of its screen.
void CentreWindowOnScreen();
// Takes the window's new size: the size factor, and whether the user chose it.
void HandleWindowSizeEvent(const SDL_WindowEvent& window);
// A rectangle of the canvas in window pixels, where the window shows it.
SDL_Rect WindowRectOfCanvas(SDL_Rect canvasRect);
// A point of the window in canvas pixels (outside the canvas when in a margin).
SDL_Point CanvasPointOfWindow(int windowX, int windowY);
// Window pixels per canvas pixel.
double CanvasScaleInWindow();
// The window pixels that show the canvas.
SDL_Rect CanvasInWindow();
// While the window is the draw target, drawing lands on the canvas's part of
// it (SDL puts the whole window back when its size changes).
void PlaceBackBuffer();
// Gives the images drawn at the window's resolution the window's scale now.
void FollowWindowScale();
// After a lost device (SDL_RENDER_DEVICE_RESET), every texture is made
// again: images from their resources or blank at their size, glyphs when
// next drawn.
void RecreateImageTextures();
void ForgetGlyphTextures();
// Every texture the kit holds, for tests that stand in for a lost device.
void ForEachImageTexture(const std::function<void(SDL_Texture*)>& visit);
void ForEachGlyphTexture(const std::function<void(SDL_Texture*)>& visit);
SDL_Texture* FrameCacheTexture();
// Pixels per layout unit of an image: the window's scale for one drawn at
// the window's resolution, else 1.
double PixelScaleOf(int image);

}  // namespace kit

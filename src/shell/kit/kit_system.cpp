#include "shell/kit/kit_system.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "internal/clipboard_handover.h"
#include "internal/draw_call.h"
#include "internal/kit_message_window.h"
#include "internal/kit_state.h"
#include "internal/renderer_creation.h"
#include "shell/kit/kit_encoding.h"
#include "shell/kit/kit_file.h"
#include "shell/kit/kit_format.h"
#include "shell/kit/kit_resource.h"

namespace kit {

WindowSettings& Settings() {
    static WindowSettings settings;
    return settings;
}

KitState& State() {
    static KitState state;
    return state;
}

void SetWindowTitle(const std::string& title) {
    Settings().title = title;
    if (State().window) SDL_SetWindowTitle(State().window, Cp932ToUtf8(title).c_str());
}
std::string GetWindowTitle() { return Settings().title; }
void SetWindowIconFile(const std::string& picturePath) { Settings().iconPath = picturePath; }
void SetUserCloseDestroysWindow(bool destroys) { Settings().userCloseDestroysWindow = destroys; }
void SetRunWhileInactive(bool run) { Settings().runWhileInactive = run; }
void SetWindowed(bool windowed) { Settings().windowed = windowed; }
void SetWindowResizable(bool resizable) { Settings().resizable = resizable; }
void SetWaitForVerticalSync(bool wait) { Settings().waitForVerticalSync = wait; }
void SetScreenMode(int width, int height, int /*colourBits*/, int /*refreshRate*/) {
    Settings().width = width;
    Settings().height = height;
}
void SetLogOutput(bool on) { Settings().logOutput = on; }
void SetProgramName(const std::string& name) { Settings().programName = name; }

namespace {

void SetIcon(SDL_Window* window, const std::string& path) {
    auto bytes = path.empty() ? std::nullopt : ReadResource(path);
    if (!bytes || bytes->empty()) return;
    SDL_Surface* icon =
        IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

int Fail(const char* what) {
    const std::string& name = Settings().programName;
    std::fprintf(stderr, "%s%s%s: %s\n", name.c_str(), name.empty() ? "" : ": ", what,
                 SDL_GetError());
    SDL_Quit();
    return -1;
}

// Without a display SDL falls back to its off-screen driver, which would run
// a window that nobody sees; only a driver asked for by name is taken then.
bool HasUsableDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (!driver) return false;
    bool fallback = SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
    return !fallback || (requested && SDL_strcasecmp(requested, driver) == 0);
}

// A window system gives the new window the focus (or not) by itself; a
// headless driver has no focus at all, so its window counts as active.
bool StartsActive(SDL_Window* window) {
    const char* driver = SDL_GetCurrentVideoDriver();
    bool headless = driver && (SDL_strcmp(driver, "dummy") == 0 || SDL_strcmp(driver, "offscreen") == 0);
    return headless || (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

// How long the window manager is given to frame and place the window after
// the kit asked for a size.
constexpr Uint32 kSettlingMs = 2000;

Uint32 WindowFlags() {
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (Settings().resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (!Settings().windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return flags;
}

}  // namespace

int Initialize() {
    if (State().initialized) return 0;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // On Windows the window takes the program's icon resource.
    SDL_SetHint(SDL_HINT_WINDOWS_INTRESOURCE_ICON, "101");
    SDL_SetHint(SDL_HINT_WINDOWS_INTRESOURCE_ICON_SMALL, "101");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        return Fail("cannot open a window (is a display available? DISPLAY/WAYLAND_DISPLAY)");
    }
    if (!HasUsableDisplay()) {
        SDL_SetError("no display found (DISPLAY and WAYLAND_DISPLAY are not set)");
        return Fail("cannot open a window");
    }
    if (TTF_Init() != 0) return Fail("cannot start the font renderer");
    IMG_Init(IMG_INIT_PNG);
    const WindowSettings& settings = Settings();
    KitState& state = State();
    state.window = SDL_CreateWindow(Cp932ToUtf8(settings.title).c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                                    WindowFlags());
    if (!state.window) return Fail("cannot open a window");
    // SDL starts with text input on, which hands every key to the input
    // method first; a text entry turns it on while it takes text.
    SDL_StopTextInput();
    state.renderer = CreateRenderer(state.window, settings.waitForVerticalSync);
    if (!state.renderer) {
        SDL_DestroyWindow(state.window);
        state.window = nullptr;
        return Fail("cannot draw into the window");
    }
    if (settings.resizable) {
        SDL_SetWindowMinimumSize(state.window, settings.width / 2, settings.height / 2);
    }
    SetIcon(state.window, settings.iconPath);
    state.initialized = true;
    state.userCloseRequested = false;
    state.windowGone = false;
    state.sizeFactorX = state.sizeFactorY = 1.0;
    state.askedWidth = settings.width;
    state.askedHeight = settings.height;
    state.resizedByUser = false;
    state.keepOnScreenUntil = SDL_GetTicks() + kSettlingMs;
    state.input = InputState{};
    state.input.windowActive = StartsActive(state.window);
    return 0;
}

bool IsInitialized() { return State().initialized; }

namespace {

// SDL's software renderer forgets the surface it draws on when the window
// changes size, also while an image is the draw target: draws still queued
// then land in the window instead of the image. They are drawn before the
// window can change size (at SDL_SetWindowSize, or at an event of the window
// system).
void DrawQueuedDrawing() {
    if (State().renderer) SDL_RenderFlush(State().renderer);
}

}  // namespace

int ProcessMessages() {
    KitState& state = State();
    if (!state.initialized) return -1;
    DrawQueuedDrawing();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        HandleInputEvent(event);
        HandleKeyInputEvent(event);
        if (event.type == SDL_WINDOWEVENT) HandleWindowSizeEvent(event.window);
        // A reset device (Direct3D) loses what the target textures held: the
        // cached frame must not be shown again, the next frame draws whole.
        // A lost one loses every texture, which is made again.
        if (event.type == SDL_RENDER_DEVICE_RESET) {
            RecreateImageTextures();
            ForgetGlyphTextures();
        }
        if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
            ForgetCachedDrawing();
        }
        bool closeEvent = event.type == SDL_QUIT ||
                          (event.type == SDL_WINDOWEVENT &&
                           event.window.event == SDL_WINDOWEVENT_CLOSE);
        if (closeEvent) {
            state.userCloseRequested = true;
            if (Settings().userCloseDestroysWindow) state.windowGone = true;
        }
    }
    return state.windowGone ? -1 : 0;
}

bool UserCloseRequested(bool clear) {
    bool requested = State().userCloseRequested;
    if (clear) State().userCloseRequested = false;
    return requested;
}

void End() {
    KitState& state = State();
    ResetDrawState();
    ResetArchives();
    if (!state.initialized) return;
    HandClipboardToManager();
    EndTextEntries();
    EndFonts();
    EndImages();
    CloseAllFiles();
    SDL_DestroyRenderer(state.renderer);
    SDL_DestroyWindow(state.window);
    state.renderer = nullptr;
    state.window = nullptr;
    state.initialized = false;
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

bool IsWindowActive() { return State().input.windowActive; }

void SetWindowSizeFactor(double horizontal, double vertical) {
    KitState& state = State();
    if (vertical < 0) vertical = horizontal;
    if (horizontal <= 0) return;
    state.sizeFactorX = horizontal;
    state.sizeFactorY = vertical;
    if (!state.window) return;
    DrawQueuedDrawing();
    int oldWidth = 0, oldHeight = 0;
    SDL_GetWindowSize(state.window, &oldWidth, &oldHeight);
    state.askedWidth = static_cast<int>(std::lround(Settings().width * horizontal));
    state.askedHeight = static_cast<int>(std::lround(Settings().height * vertical));
    SDL_SetWindowSize(state.window, state.askedWidth, state.askedHeight);
    FollowWindowScale();
    if (state.askedWidth > oldWidth || state.askedHeight > oldHeight) CentreWindowOnScreen();
    KeepWindowOnScreen();
    state.keepOnScreenUntil = SDL_GetTicks() + kSettlingMs;
}

bool TakeWindowResizedByUser() {
    const bool resized = State().resizedByUser;
    State().resizedByUser = false;
    return resized;
}

void GetWindowSizeFactor(double* horizontal, double* vertical) {
    *horizontal = State().sizeFactorX;
    *vertical = State().sizeFactorY;
}

namespace {

// Whether a person can see a window: not so on the headless drivers.
bool HasWindowSystem() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && SDL_strcmp(driver, "dummy") != 0 && SDL_strcmp(driver, "offscreen") != 0;
}

// BWK_MESSAGE_BOX=own passes over the desktop's message box, so that the
// kit's own window can be tried where the desktop's would work.
bool DesktopMessageBoxWanted() {
    const char* choice = SDL_getenv("BWK_MESSAGE_BOX");
    return !choice || SDL_strcmp(choice, "own") != 0;
}

}  // namespace

void ShowErrorMessage(const std::string& text) {
    std::string utf8 = Cp932ToUtf8(text);
    std::fprintf(stderr, "ERROR: %s\n", utf8.c_str());
    std::fflush(stderr);
    // Nobody sees a box on the headless drivers, and SDL's Windows message
    // box parented to a window of the dummy driver crashes.
    if (!State().initialized || !HasWindowSystem()) return;
    if (DesktopMessageBoxWanted() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "ERROR",
                                                              utf8.c_str(), State().window) == 0) {
        return;
    }
    if (!ShowOwnMessageWindow("ERROR", utf8)) {
        std::fprintf(stderr, "%s: cannot show the message in a window either: %s\n",
                     Settings().programName.c_str(), SDL_GetError());
    }
}

void AddLogLine(const char* format, ...) {
    if (!Settings().logOutput) return;
    va_list arguments;
    va_start(arguments, format);
    const std::string line = FormatArguments(format, arguments);
    va_end(arguments);
    std::fputs(Cp932ToUtf8(line).c_str(), stderr);
}

}  // namespace kit

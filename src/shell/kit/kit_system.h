#pragma once
// Life cycle of the kit and its one window. Settings marked "before
// Initialize" take effect when Initialize opens the window.
#include <string>

namespace kit {

// The window's title (Shift-JIS), set before Initialize or at any time after.
void SetWindowTitle(const std::string& title);
std::string GetWindowTitle();

// Before Initialize. Texts are Shift-JIS (CP932).
void SetWindowIconFile(const std::string& picturePath);
void SetUserCloseDestroysWindow(bool destroys);
void SetRunWhileInactive(bool run);
void SetWindowed(bool windowed);
void SetWindowResizable(bool resizable);
void SetWaitForVerticalSync(bool wait);
void SetScreenMode(int width, int height, int colourBits, int refreshRate);
void SetLogOutput(bool on);
// The name that starts the kit's own lines on stderr ("NAME: what failed").
void SetProgramName(const std::string& name);

// Opens the window and the renderer: 0 on success, -1 on failure (a line on
// stderr says why, for example when no display is available).
int Initialize();
bool IsInitialized();
// Handles pending window and input messages; non-zero once the window is gone.
int ProcessMessages();
// Whether the user asked to close the window (close box); the request stays
// unless clear is set.
bool UserCloseRequested(bool clear);
// Closes the window and releases every image, font, text entry and file;
// the draw settings and the archive settings go back to their defaults, so
// a new Initialize starts as the first one did.
void End();

bool IsWindowActive();
// Scales the window's client area; a negative vertical factor takes the
// horizontal one. The canvas keeps its 1024 x 512 pixels.
// A window that grows is centred on the screen's usable area; the window
// moves as far as it must to stay on it, also once the window manager has
// put its frame around it.
void SetWindowSizeFactor(double horizontal, double vertical);
// At a size the window manager gave, both factors are the canvas's scale in
// the window (it keeps its shape, with margins beside).
void GetWindowSizeFactor(double* horizontal, double* vertical);
// Whether the window manager (the user) gave the window another size since
// the last call.
bool TakeWindowResizedByUser();
// The screen that shows the window, in pixels; 0 x 0 before Initialize.
void GetScreenSize(int* width, int* height);
// The part of that screen a window may take (without panels and docks),
// less the frame the window system puts around the window.
void GetUsableScreenSize(int* width, int* height);

// An error message box with the caption "ERROR" owned by the window; the text
// (Shift-JIS) also goes to stderr as UTF-8.
void ShowErrorMessage(const std::string& text);

// The kit's log: a formatted line, written to stderr while log output is on.
void AddLogLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace kit

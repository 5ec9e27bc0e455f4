#pragma once
// What tests and tools need beyond the program's own kit operations: input
// pushed as real window-system events, and the pixels of the draw target.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kit::testing {

// Replaces the kit's clock and sleep (empty functions restore the real ones).
void SetTimeSource(std::function<int()> clock, std::function<void(int)> sleep);

// Replaces the screen's size and its usable part as the kit reports them;
// ClearScreenSize gives the display's own back.
void SetScreenSize(int width, int height, int usableWidth, int usableHeight);
void ClearScreenSize();

void PushKey(int scanCode, bool down);
void PushMouseMove(int x, int y);
void PushMouseButton(int button, bool down);  // kMouseLeft or kMouseRight
void PushWheel(float notches);
void PushFocus(bool gained);
void PushCloseRequest();
// Text committed by the keyboard or an input method.
void PushTextInput(const std::string& utf8);
// Text an input method is composing, not yet committed.
void PushTextEditing(const std::string& utf8);

// Gives the window another size as a window manager would (the kit did not ask
// for it); the size events come with the next ProcessMessages.
void ResizeWindowAsUser(int width, int height);
// What Direct3D does to the textures, as far as a test can tell: a lost
// device leaves every texture blank, a reset one every target texture (the
// canvas, the frame cache); the event that says so comes with the next
// ProcessMessages.
void LoseRenderDevice();
void ResetRenderTargets();
// Whether the system's text input (and so an input method) is on.
bool TextInputOn();

// The current draw target's pixel at (x, y) as 0xRRGGBB.
uint32_t ReadPixel(int x, int y);
// Every pixel of the current draw target (an image), row by row, as 0xRRGGBB.
std::vector<uint32_t> ReadTargetPixels();
// Writes the current draw target to a PNG file.
bool SaveTargetPng(const std::string& path);
// The open window's title as the window system has it (UTF-8); empty when no
// window is open.
std::string WindowTitle();

}  // namespace kit::testing

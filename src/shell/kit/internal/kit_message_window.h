#pragma once
// The kit's own message window, for when the desktop's message box cannot be
// shown (SDL's X11 message box needs core fonts that many X servers lack).
#include <SDL_ttf.h>

#include <string>

namespace kit {

// Shows the UTF-8 text, wrapped, in a small window with an OK button and
// waits until it is closed by Enter, Escape, the button or the close box.
// False when the window cannot be made or no font opens.
bool ShowOwnMessageWindow(const std::string& caption, const std::string& utf8Text);

// A font for the message window at the pixel size: the private font added
// last, else the first system font file that opens; null when none does.
TTF_Font* OpenMessageFont(int size);

}  // namespace kit

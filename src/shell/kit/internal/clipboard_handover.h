#pragma once
// Copied text that outlives the program: when the window closes, the text the
// program put on the clipboard is handed to the desktop's clipboard manager,
// which keeps it for pasting afterwards.
#include <string>

namespace kit {

// Keeps the text just put on the clipboard, and which window of the program
// owns the clipboard for it.
void RememberClipboardText(const std::string& utf8);
// Called while the window still exists, before it closes. Where the program
// still owns the clipboard and a clipboard manager runs (X11), hands the text
// over and waits for the manager to take it (at most a few seconds); does
// nothing elsewhere.
void HandClipboardToManager();

}  // namespace kit

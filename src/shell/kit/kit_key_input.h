#pragma once
// One-line text entry. Typed text arrives as Shift-JIS (CP932); characters
// that CP932 cannot hold are dropped.
#include <string>

namespace kit {

// At most maxBytes bytes of text; Escape ends the entry when cancel is
// allowed. Returns a handle > 0.
int MakeKeyInput(int maxBytes, bool cancelAllowed, bool singleByteOnly, bool digitsOnly);
int SetKeyInputFont(int font);
int SetKeyInputCursorBlink(bool blink);
// Typing goes to this entry from now on.
int ActivateKeyInput(int entry);
// The entry typing goes to, or -1 once Enter or Escape ended it.
int GetActiveKeyInput();
std::string GetKeyInputText(int entry);
int DrawKeyInput(int x, int y, int entry);
int DeleteKeyInput(int entry);

}  // namespace kit

#pragma once
// One-line text entry. Typed text arrives as Shift-JIS (CP932); characters
// that CP932 cannot hold are dropped. Text being composed in an input method
// is shown at the caret and becomes part of the text when committed.
#include <string>

namespace kit {

// At most maxBytes bytes of text; Escape ends the entry when cancel is
// allowed. Returns a handle > 0.
int MakeKeyInput(int maxBytes, bool cancelAllowed, bool singleByteOnly, bool digitsOnly);
// Limits the text to count characters too, a double-byte one counting as one.
int SetKeyInputMaxCharacters(int entry, int count);
// The entry takes typed and pasted text and Backspace only, and never ends
// itself: Enter, Escape, the arrows, Home, End and Delete are the program's.
int SetKeyInputTypingOnly(int entry, bool typingOnly);
int SetKeyInputFont(int font);
int SetKeyInputCursorBlink(bool blink);
// Typing goes to this entry from now on.
int ActivateKeyInput(int entry);
// The entry typing goes to, or -1 once Enter or Escape ended it.
int GetActiveKeyInput();
// Whether the input method is composing text for the entry (not yet committed).
bool IsKeyInputComposing(int entry);
enum KeyInputEnding { kTakingText = 0, kEndedByEnter = 1, kCancelledByEscape = 2 };
// How the entry stands: a KeyInputEnding, or -1 for no such entry.
int CheckKeyInput(int entry);
std::string GetKeyInputText(int entry);
int GetKeyInputCharacterCount(int entry);
// Replaces the text with what typing it would leave; the caret goes to its end.
int SetKeyInputText(int entry, const std::string& text);
// Selects the text between two byte offsets; typing or pasting replaces the
// selection, and Backspace or Delete removes it.
int SetKeyInputSelection(int entry, int begin, int end);
int DrawKeyInput(int x, int y, int entry);
// Draws the entry from x, scrolled sideways so that the caret stays within
// width pixels; the caller keeps the drawing inside the field with SetDrawArea.
int DrawKeyInputInField(int x, int y, int width, int entry);
int DeleteKeyInput(int entry);

}  // namespace kit

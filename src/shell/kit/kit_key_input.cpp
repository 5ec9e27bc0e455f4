// One-line text entry fed by SDL's text input, text editing and editing keys.
// Ctrl+V pastes the first line of the clipboard's text as if it were typed.
#include "shell/kit/kit_key_input.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>

#include "internal/draw_call.h"
#include "internal/edited_text.h"
#include "internal/kit_state.h"
#include "shell/kit/kit_clipboard.h"
#include "shell/kit/kit_encoding.h"
#include "shell/kit/kit_input.h"
#include "shell/kit/kit_text.h"
#include "shell/kit/kit_time.h"

namespace kit {
namespace {

// One text entry, kept in entries under its handle; edit holds the committed text, caret,
// selection and limits, and ending is the KeyInputEnding that CheckKeyInput reports.
struct Entry {
    EditedText edit;
    std::string composition;  // Shift-JIS, from the input method, not yet committed
    bool cancelAllowed = false;
    bool typingOnly = false;
    int ending = kTakingText;
    int scroll = 0;  // pixels the text is moved left to keep the caret in its field
};

// Handles come from nextEntry, start at 1 and are not reused; activeEntry -1 means no entry takes
// typing, and entryFont -1 means the default font.
std::map<int, Entry> entries;
int nextEntry = 1;
int activeEntry = -1;
int entryFont = -1;
bool cursorBlink = false;

constexpr uint32_t kTextColour = 0xFFFFFF;
constexpr uint32_t kEdgeColour = 0x424242;
constexpr SDL_Color kSelectionColour{40, 90, 190, 255};
constexpr int kCursorWidth = 2;
constexpr int kBlinkMs = 500;

Entry* Find(int handle) {
    auto found = entries.find(handle);
    return found == entries.end() ? nullptr : &found->second;
}

// Any composition not yet committed is dropped, and stopping SDL's text input keeps the input
// method from taking keys while no entry is active.
void EndEntry(Entry& entry, int ending) {
    entry.ending = ending;
    entry.composition.clear();
    activeEntry = -1;
    SDL_StopTextInput();
}

// The text as shown while composing: the composition stands where it will
// land, in place of the selection when there is one.
struct ShownText {
    std::string text;
    size_t compositionBegin = 0;
    size_t compositionEnd = 0;  // also where the caret is drawn
};

// With text "abcd", selection 1 to 3 and composition "XY", the shown text is "aXYd", the
// composition spans 1 to 3 and the caret is drawn at byte 3.
ShownText TextAsShown(const Entry& entry) {
    const EditedText& edit = entry.edit;
    const std::string& text = edit.text();
    if (entry.composition.empty()) return {text, edit.caret(), edit.caret()};
    const size_t begin = edit.HasSelection() ? edit.selectionBegin() : edit.caret();
    const size_t end = edit.HasSelection() ? edit.selectionEnd() : edit.caret();
    return {text.substr(0, begin) + entry.composition + text.substr(end), begin,
            begin + entry.composition.size()};
}

bool ControlHeld(const SDL_KeyboardEvent& key) {
    const auto& keys = State().input.keys;
    // Both SDL's modifier flags and the kit's own key flags are asked, so either one showing
    // Control is enough.
    return (key.keysym.mod & KMOD_CTRL) != 0 || keys[kKeyLeftControl] || keys[kKeyRightControl];
}

void PasteClipboard(Entry& entry) {
    const std::optional<std::string> text = GetClipboardText();
    if (!text) return;
    // Only up to the first CR or LF is kept (the whole text when there is neither), converted and
    // inserted under the same limits as typed text.
    entry.edit.Insert(Utf8ToCp932(text->substr(0, text->find_first_of("\r\n"))));
}

// Enter, Escape and the caret keys, for entries that are not typing-only.
void HandleNavigationKey(Entry& entry, SDL_Keycode key) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            EndEntry(entry, kEndedByEnter);
            break;
        case SDLK_ESCAPE:
            // Without cancelAllowed, Escape is ignored and the entry keeps taking text.
            if (entry.cancelAllowed) EndEntry(entry, kCancelledByEscape);
            break;
        case SDLK_DELETE:
            entry.edit.DeleteForward();
            break;
        case SDLK_LEFT:
            entry.edit.MoveLeft();
            break;
        case SDLK_RIGHT:
            entry.edit.MoveRight();
            break;
        case SDLK_HOME:
            entry.edit.MoveHome();
            break;
        case SDLK_END:
            entry.edit.MoveEnd();
            break;
        default:
            break;
    }
}

void HandleEditingKey(Entry& entry, const SDL_KeyboardEvent& key) {
    // Paste and Backspace work for typing-only entries too; every other key is handled only when
    // the entry is not typing-only.
    if (key.keysym.sym == SDLK_v && ControlHeld(key)) {
        PasteClipboard(entry);
    } else if (key.keysym.sym == SDLK_BACKSPACE) {
        entry.edit.Backspace();
    } else if (!entry.typingOnly) {
        HandleNavigationKey(entry, key.keysym.sym);
    }
}

// Where the input method should put its candidate window: under the caret,
// in window pixels.
// The rectangle last given to the input method; none since text input started.
std::optional<SDL_Rect> placedInputMethodWindow;

void PlaceInputMethodWindow(int caretX, int y, int height) {
    const SDL_Rect rect = WindowRectOfCanvas(SDL_Rect{caretX, y, 1, height});
    const std::optional<SDL_Rect>& placed = placedInputMethodWindow;
    // The width is always 1, so x, y and height decide whether the rectangle changed; an unchanged
    // one is not sent again on every draw.
    if (placed && rect.x == placed->x && rect.y == placed->y && rect.h == placed->h) return;
    placedInputMethodWindow = rect;
    SDL_SetTextInputRect(&rect);
}

// The system's text input, and so the input method, is on only while an
// entry takes text: otherwise the input method would take the keys first.
void StartTextInput() {
    // Cleared so that the first draw after text input starts always places the candidate window.
    placedInputMethodWindow.reset();
    SDL_StartTextInput();
}

// An opaque box in the colour as it is, whatever the blending and brightness
// set for the caller's drawing; inside the drawing area.
void FillRect(int x, int y, int width, int height, SDL_Color colour) {
    DrawCall call;
    call.kind = DrawCall::kBox;
    // Only the target and drawing area are copied from the caller's draw state, so its blending
    // and brightness do not reach the box.
    call.state.target = CurrentDrawState().target;
    call.state.areaSet = CurrentDrawState().areaSet;
    call.state.area = CurrentDrawState().area;
    call.ints[0] = x, call.ints[1] = y, call.ints[2] = x + width, call.ints[3] = y + height;
    call.colour = MakeColour(colour.r, colour.g, colour.b);
    call.filled = true;
    SubmitDrawCall(call);
}

// Keeps the caret (at caretX from the text's start) within width pixels.
void ScrollToCaret(Entry& entry, int caretX, int textWidth, int width) {
    // The room leaves space for the caret's own width. With width 100 (room 98), caret at 150 and
    // scroll 0, scroll becomes 52 and the caret lands at 98; the clamp keeps scroll between 0 and
    // textWidth minus room, so the text's end is never left short of the field's right side.
    const int room = std::max(0, width - kCursorWidth);
    if (caretX - entry.scroll > room) entry.scroll = caretX - room;
    if (caretX < entry.scroll) entry.scroll = caretX;
    entry.scroll = std::clamp(entry.scroll, 0, std::max(0, textWidth - room));
}

int DrawEntry(int x, int y, int width, int handle) {
    Entry* entry = Find(handle);
    if (!entry || !State().renderer) return -1;
    const int font = entryFont >= 0 ? entryFont : DefaultFontHandle();
    const int height = GetFontLineHeight(font);
    const ShownText shown = TextAsShown(*entry);
    // Measured on the shown text up to the composition's end, so the caret follows text being
    // composed.
    const int caretX = MeasureText(shown.text.substr(0, shown.compositionEnd), font);
    if (width >= 0) ScrollToCaret(*entry, caretX, MeasureText(shown.text, font), width);
    // A negative width, as DrawKeyInput passes, means no scrolling: the text starts at x.
    const int origin = x - (width >= 0 ? entry->scroll : 0);

    const std::string& text = entry->edit.text();
    // No highlight while composing, since the composition has taken the selection's place in the
    // shown text.
    if (entry->edit.HasSelection() && entry->composition.empty()) {
        const int begin = MeasureText(text.substr(0, entry->edit.selectionBegin()), font);
        const int end = MeasureText(text.substr(0, entry->edit.selectionEnd()), font);
        FillRect(origin + begin, y, end - begin, height, kSelectionColour);
    }
    DrawTextWithFont(origin, y, shown.text, kTextColour, font, kEdgeColour);
    if (!entry->composition.empty()) {
        const int compositionX = MeasureText(shown.text.substr(0, shown.compositionBegin), font);
        // A one-pixel underline on the bottom row of the line, under the composition only.
        FillRect(origin + compositionX, y + height - 1, caretX - compositionX, 1,
                 SDL_Color{255, 255, 255, 255});
    }
    // Inactive entries get no caret and do not move the input method's window.
    if (handle != activeEntry) return 0;
    PlaceInputMethodWindow(origin + caretX, y, height);
    // With blinking on, the caret shows during even 500 ms periods and hides during odd ones.
    if (!cursorBlink || (GetTimeMs() / kBlinkMs) % 2 == 0) {
        FillRect(origin + caretX, y, kCursorWidth, height, SDL_Color{255, 255, 255, 255});
    }
    return 0;
}

}  // namespace

void HandleKeyInputEvent(const SDL_Event& event) {
    Entry* entry = Find(activeEntry);
    if (!entry) return;
    switch (event.type) {
        case SDL_TEXTINPUT:
            // The committed text replaces the composition; Insert goes through the entry's limits.
            entry->composition.clear();
            entry->edit.Insert(Utf8ToCp932(event.text.text));
            break;
        case SDL_TEXTEDITING:
            // Each editing event replaces the whole composition; nothing enters the text until
            // SDL_TEXTINPUT.
            entry->composition = Utf8ToCp932(event.edit.text);
            break;
        case SDL_KEYDOWN:
            HandleEditingKey(*entry, event.key);
            break;
        default:
            break;
    }
}

int MakeKeyInput(int maxBytes, bool cancelAllowed, bool singleByteOnly, bool digitsOnly) {
    Entry entry;
    entry.edit.limits.maxBytes = maxBytes;
    entry.edit.limits.singleByteOnly = singleByteOnly;
    entry.edit.limits.digitsOnly = digitsOnly;
    entry.cancelAllowed = cancelAllowed;
    int handle = nextEntry++;
    entries[handle] = entry;
    return handle;
}

int SetKeyInputMaxCharacters(int handle, int count) {
    Entry* entry = Find(handle);
    if (!entry) return -1;
    entry->edit.limits.maxCharacters = count;
    return 0;
}

int SetKeyInputTypingOnly(int handle, bool typingOnly) {
    Entry* entry = Find(handle);
    if (!entry) return -1;
    entry->typingOnly = typingOnly;
    return 0;
}

int SetKeyInputFont(int font) {
    entryFont = font;
    return 0;
}

int SetKeyInputCursorBlink(bool blink) {
    cursorBlink = blink;
    return 0;
}

int ActivateKeyInput(int handle) {
    Entry* entry = Find(handle);
    if (!entry) return -1;
    // Reactivating resets ending, so CheckKeyInput no longer reports an earlier Enter or Escape.
    entry->ending = kTakingText;
    activeEntry = handle;
    StartTextInput();
    return 0;
}

int GetActiveKeyInput() { return activeEntry; }

bool IsKeyInputComposing(int handle) {
    Entry* entry = Find(handle);
    return entry && !entry->composition.empty();
}

int CheckKeyInput(int handle) {
    Entry* entry = Find(handle);
    return entry ? entry->ending : -1;
}

std::string GetKeyInputText(int handle) {
    Entry* entry = Find(handle);
    return entry ? entry->edit.text() : std::string();
}

int GetKeyInputCharacterCount(int handle) {
    Entry* entry = Find(handle);
    return entry ? static_cast<int>(entry->edit.CharacterCount()) : 0;
}

int SetKeyInputText(int handle, const std::string& text) {
    Entry* entry = Find(handle);
    if (!entry) return -1;
    entry->edit.SetText(text);
    return 0;
}

int SetKeyInputSelection(int handle, int begin, int end) {
    Entry* entry = Find(handle);
    // Negative offsets are refused before the cast, which would otherwise turn them into huge
    // positions.
    if (!entry || begin < 0 || end < 0) return -1;
    entry->edit.Select(static_cast<size_t>(begin), static_cast<size_t>(end));
    return 0;
}

int DrawKeyInput(int x, int y, int handle) { return DrawEntry(x, y, -1, handle); }

int DrawKeyInputInField(int x, int y, int width, int handle) {
    // A negative width is raised to 0, so this call always scrolls, unlike DrawKeyInput.
    return DrawEntry(x, y, std::max(0, width), handle);
}

int DeleteKeyInput(int handle) {
    Entry* entry = Find(handle);
    if (!entry) return -1;
    // The active entry is ended first, so text input stops and activeEntry is not left naming an
    // erased handle.
    if (handle == activeEntry) EndEntry(*entry, kTakingText);
    entries.erase(handle);
    return 0;
}

void EndTextEntries() {
    // Text input is stopped only when an entry was active, as only ActivateKeyInput starts it;
    // nextEntry is not reset, so later handles keep growing.
    if (activeEntry >= 0) SDL_StopTextInput();
    entries.clear();
    activeEntry = -1;
    entryFont = -1;
}

}  // namespace kit

// One-line text entry fed by SDL's text input and editing keys.
#include "shell/kit/kit_key_input.h"

#include <SDL.h>

#include <map>

#include "shell/kit/kit_encoding.h"
#include "internal/kit_state.h"
#include "shell/kit/kit_text.h"
#include "shell/kit/kit_time.h"

namespace kit {
namespace {

struct Entry {
    std::string text;  // Shift-JIS
    size_t cursor = 0;  // byte offset, always on a character boundary
    int maxBytes = 0;
    bool cancelAllowed = false;
    bool singleByteOnly = false;
    bool digitsOnly = false;
};

std::map<int, Entry> entries;
int nextEntry = 1;
int activeEntry = -1;
int entryFont = -1;
bool cursorBlink = false;

constexpr uint32_t kTextColour = 0xFFFFFF;
constexpr uint32_t kEdgeColour = 0x424242;
constexpr int kBlinkMs = 500;

Entry* Find(int handle) {
    auto found = entries.find(handle);
    return found == entries.end() ? nullptr : &found->second;
}

// Byte offsets where the characters of a Shift-JIS text begin.
std::vector<size_t> CharacterStarts(const std::string& text) {
    std::vector<size_t> starts;
    for (size_t at = 0; at < text.size();) {
        starts.push_back(at);
        at += IsCp932LeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
    }
    return starts;
}

size_t PreviousBoundary(const std::string& text, size_t cursor) {
    size_t previous = 0;
    for (size_t start : CharacterStarts(text)) {
        if (start >= cursor) break;
        previous = start;
    }
    return previous;
}

size_t NextBoundary(const std::string& text, size_t cursor) {
    for (size_t start : CharacterStarts(text)) {
        if (start > cursor) return start;
    }
    return text.size();
}

bool Accepts(const Entry& entry, const std::string& character) {
    if (entry.singleByteOnly && character.size() != 1) return false;
    if (entry.digitsOnly && (character.size() != 1 || character[0] < '0' || character[0] > '9')) {
        return false;
    }
    return static_cast<int>(entry.text.size() + character.size()) <= entry.maxBytes;
}

void Insert(Entry& entry, const std::string& typed) {
    std::string cp932 = Utf8ToCp932(typed);
    for (size_t at = 0; at < cp932.size();) {
        size_t width = IsCp932LeadByte(static_cast<unsigned char>(cp932[at])) ? 2 : 1;
        std::string character = cp932.substr(at, width);
        at += width;
        if (static_cast<unsigned char>(character[0]) < 0x20) continue;
        if (!Accepts(entry, character)) continue;
        entry.text.insert(entry.cursor, character);
        entry.cursor += character.size();
    }
}

void EndEntry() {
    activeEntry = -1;
    SDL_StopTextInput();
}

void HandleEditingKey(Entry& entry, SDL_Keycode key) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: EndEntry(); break;
        case SDLK_ESCAPE:
            if (entry.cancelAllowed) EndEntry();
            break;
        case SDLK_BACKSPACE:
            if (entry.cursor > 0) {
                size_t start = PreviousBoundary(entry.text, entry.cursor);
                entry.text.erase(start, entry.cursor - start);
                entry.cursor = start;
            }
            break;
        case SDLK_DELETE:
            if (entry.cursor < entry.text.size()) {
                entry.text.erase(entry.cursor, NextBoundary(entry.text, entry.cursor) - entry.cursor);
            }
            break;
        case SDLK_LEFT: entry.cursor = PreviousBoundary(entry.text, entry.cursor); break;
        case SDLK_RIGHT: entry.cursor = NextBoundary(entry.text, entry.cursor); break;
        case SDLK_HOME: entry.cursor = 0; break;
        case SDLK_END: entry.cursor = entry.text.size(); break;
        default: break;
    }
}

}  // namespace

void HandleKeyInputEvent(const SDL_Event& event) {
    Entry* entry = Find(activeEntry);
    if (!entry) return;
    if (event.type == SDL_TEXTINPUT) Insert(*entry, event.text.text);
    if (event.type == SDL_KEYDOWN) HandleEditingKey(*entry, event.key.keysym.sym);
}

int MakeKeyInput(int maxBytes, bool cancelAllowed, bool singleByteOnly, bool digitsOnly) {
    Entry entry;
    entry.maxBytes = maxBytes;
    entry.cancelAllowed = cancelAllowed;
    entry.singleByteOnly = singleByteOnly;
    entry.digitsOnly = digitsOnly;
    int handle = nextEntry++;
    entries[handle] = entry;
    return handle;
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
    if (!Find(handle)) return -1;
    activeEntry = handle;
    SDL_StartTextInput();
    return 0;
}

int GetActiveKeyInput() { return activeEntry; }

std::string GetKeyInputText(int handle) {
    Entry* entry = Find(handle);
    return entry ? entry->text : std::string();
}

int DrawKeyInput(int x, int y, int handle) {
    Entry* entry = Find(handle);
    if (!entry) return -1;
    int font = entryFont >= 0 ? entryFont : DefaultFontHandle();
    DrawTextWithFont(x, y, entry->text, kTextColour, font, kEdgeColour);
    bool cursorShown = handle == activeEntry && (!cursorBlink || (GetTimeMs() / kBlinkMs) % 2 == 0);
    if (cursorShown) {
        int cursorX = x + MeasureText(entry->text.substr(0, entry->cursor), font);
        int height = 16;
        SDL_SetRenderDrawBlendMode(State().renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(State().renderer, 255, 255, 255, 255);
        SDL_Rect bar{cursorX, y, 2, height};
        SDL_RenderFillRect(State().renderer, &bar);
    }
    return 0;
}

int DeleteKeyInput(int handle) {
    if (handle == activeEntry) EndEntry();
    return entries.erase(handle) == 1 ? 0 : -1;
}

void EndTextEntries() {
    entries.clear();
    activeEntry = -1;
    entryFont = -1;
}

}  // namespace kit

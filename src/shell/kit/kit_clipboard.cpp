/*
 * Sets and reads clipboard text through SDL. Text that SDL accepts is also remembered, so that it
 * can be handed to a clipboard manager later.
 */
#include "shell/kit/kit_clipboard.h"

#include <SDL.h>

#include "internal/clipboard_handover.h"

namespace kit {

bool SetClipboardText(const std::string& utf8) {
    if (SDL_SetClipboardText(utf8.c_str()) != 0) return false;
    RememberClipboardText(utf8);
    return true;
}

std::optional<std::string> GetClipboardText() {
    if (!SDL_HasClipboardText()) return {};
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string result = text;
    // SDL allocates the returned string, so it is copied first and then freed.
    SDL_free(text);
    return result;
}

}  // namespace kit

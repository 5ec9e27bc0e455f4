#include "shell/kit/kit_clipboard.h"

#include <SDL.h>

namespace kit {

bool SetClipboardText(const std::string& utf8) { return SDL_SetClipboardText(utf8.c_str()) == 0; }

std::optional<std::string> GetClipboardText() {
    if (!SDL_HasClipboardText()) return {};
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string result = text;
    SDL_free(text);
    return result;
}

}  // namespace kit

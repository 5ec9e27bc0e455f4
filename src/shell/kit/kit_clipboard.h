#pragma once
// The window system's clipboard, as UTF-8 text. Needs the kit started.
#include <optional>
#include <string>

namespace kit {

// Whether the clipboard took the text.
bool SetClipboardText(const std::string& utf8);
// The clipboard's text; nothing when it holds no text or cannot be read.
std::optional<std::string> GetClipboardText();

}  // namespace kit

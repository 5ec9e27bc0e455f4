// What Shift-JIS conversions share on every platform.
#include "shell/kit/kit_encoding.h"

namespace kit {

bool IsCp932LeadByte(unsigned char byte) {
    // Lead bytes are 0x81–0x9F and 0xE0–0xFC; the byte after a lead byte is not checked.
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

size_t Cp932CharacterWidth(const std::string& text, size_t at) {
    const bool pair = IsCp932LeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size();
    return pair ? 2 : 1;
}

// Stops before any character that would pass maxBytes. For "a\x82\xA0" with maxBytes 2, the result
// is 1, because the pair starting at 1 would end at 3.
size_t Cp932PrefixLength(const std::string& text, size_t maxBytes) {
    size_t at = 0;
    while (at < text.size()) {
        const size_t width = Cp932CharacterWidth(text, at);
        if (at + width > maxBytes) break;
        at += width;
    }
    return at;
}

}  // namespace kit

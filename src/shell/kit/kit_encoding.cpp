// What Shift-JIS conversions share on every platform.
#include "shell/kit/kit_encoding.h"

namespace kit {

bool IsCp932LeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

size_t Cp932PrefixLength(const std::string& text, size_t maxBytes) {
    size_t at = 0;
    while (at < text.size()) {
        // A lead byte at the very end has no trail byte to keep it company.
        bool pair = IsCp932LeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size();
        size_t width = pair ? 2 : 1;
        if (at + width > maxBytes) break;
        at += width;
    }
    return at;
}

}  // namespace kit

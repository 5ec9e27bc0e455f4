/*
 * Formats printf-style arguments in two passes: it measures the length on a copy of the list, then
 * writes into a string sized to fit.
 */
#include "shell/kit/kit_format.h"

#include <cstdio>

namespace kit {

std::string FormatArguments(const char* format, va_list arguments) {
    va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    // A negative result (a format error) and empty output both give "".
    if (length <= 0) return "";
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, arguments);
    text.resize(static_cast<size_t>(length));
    return text;
}

}  // namespace kit

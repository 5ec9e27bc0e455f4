/*
 * Builds text with the kit's printf-style formatter and rewrites it by regular expression.
 */
#include "data/ek_string.h"

#include <cstdarg>
#include <regex>

#include "shell/kit/kit_format.h"

namespace ekl {

EKString::EKString(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    text = kit::FormatArguments(format, arguments);
    va_end(arguments);
}

void EKString::Replace(const char* pattern, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string replacement = kit::FormatArguments(format, arguments);
    va_end(arguments);
    // The pattern is compiled on every call; a pattern that is not valid throws std::regex_error.
    text = std::regex_replace(text, std::regex(pattern), replacement);
}

}  // namespace ekl

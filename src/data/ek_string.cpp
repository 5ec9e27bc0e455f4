#include "data/ek_string.h"

#include <cstdarg>
#include <cstdio>
#include <regex>

namespace ekl {
namespace {

std::string FormatInto512(const char* format, va_list arguments) {
    char buffer[512];
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    return buffer;
}

}  // namespace

EKString::EKString(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    text = FormatInto512(format, arguments);
    va_end(arguments);
}

void EKString::Replace(const char* pattern, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string replacement = FormatInto512(format, arguments);
    va_end(arguments);
    text = std::regex_replace(text, std::regex(pattern), replacement);
}

}  // namespace ekl

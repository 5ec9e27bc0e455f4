#pragma once
// printf-style formatting into a string as long as the text needs: nothing
// is ever cut.
#include <cstdarg>
#include <string>

namespace kit {

std::string FormatArguments(const char* format, va_list arguments)
    __attribute__((format(printf, 1, 0)));

}  // namespace kit

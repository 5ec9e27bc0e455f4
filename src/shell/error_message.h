#pragma once
// Error messages for the user, and bounded formatting.
#include <string>

// Formats at most 1023 characters (longer text is cut), shows them in the
// error message box, ends the kit and the process with status 255.
[[noreturn]] void ErrorExit(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same message box; returns -1 so that the caller can go on.
int ErrorBox(const char* format, ...) __attribute__((format(printf, 1, 2)));
// printf-style formatting into at most 1023 characters.
std::string FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

#pragma once
// Error messages for the user, and formatting.
#include <string>

// Formats the message, shows it in the error message box, ends the kit and
// the process with status 255.
[[noreturn]] void ErrorExit(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same message box; returns -1 so that the caller can go on.
int ErrorBox(const char* format, ...) __attribute__((format(printf, 1, 2)));
// printf-style formatting, as long as the text needs.
std::string FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

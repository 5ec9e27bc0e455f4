/*
 * Turns printf-style arguments into text with the kit's formatter. ErrorExit and ErrorBox show
 * that text in the kit's error box; ErrorExit then ends the kit and exits with status 255, while
 * ErrorBox returns -1 for the caller to pass on. FormatString only returns the text.
 */
#include "shell/error_message.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "shell/kit/kit_format.h"
#include "shell/kit/kit_system.h"

void ErrorExit(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string message = kit::FormatArguments(format, arguments);
    va_end(arguments);
    kit::ShowErrorMessage(message);
    kit::End();
    std::exit(255);
}

int ErrorBox(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string message = kit::FormatArguments(format, arguments);
    va_end(arguments);
    kit::ShowErrorMessage(message);
    return -1;
}

std::string FormatString(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = kit::FormatArguments(format, arguments);
    va_end(arguments);
    return text;
}

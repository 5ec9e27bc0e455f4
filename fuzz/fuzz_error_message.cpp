// The error messages of the fuzz build: the same formatting as the
// program's, but ErrorExit throws ProgramEnded instead of ending the process
// and nothing is shown, so that the fuzzer runs on after a refused file.
#include <cstdarg>
#include <cstdio>

#include "fuzz_support.h"
#include "shell/error_message.h"
#include "shell/kit/kit_encoding.h"

namespace {

std::string FormatBounded(const char* format, va_list arguments) {
    char buffer[1024];
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    return buffer;
}

// The conversion the message box and stderr would apply to the text.
void ConvertForShowing(const std::string& message) { (void)kit::Cp932ToUtf8(message); }

}  // namespace

void ErrorExit(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string message = FormatBounded(format, arguments);
    va_end(arguments);
    ConvertForShowing(message);
    throw ProgramEnded{message};
}

int ErrorBox(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string message = FormatBounded(format, arguments);
    va_end(arguments);
    ConvertForShowing(message);
    return -1;
}

std::string FormatString(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatBounded(format, arguments);
    va_end(arguments);
    return text;
}

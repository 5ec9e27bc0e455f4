/*
 * Prefixes each stderr message with the program name and ": ", then formats the rest printf-style.
 */
#include "shell/program_message.h"

#include <cstdarg>
#include <cstdio>

const char kProgramName[] = "bwk-supply-maker";

void PrintProgramMessage(const char* format, ...) {
    std::fprintf(stderr, "%s: ", kProgramName);
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
}

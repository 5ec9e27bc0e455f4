#pragma once
// Lines for the user on stderr, each after the program's name, as
// "bwk-supply-maker: cannot write ...".
extern const char kProgramName[];

// Writes the program's name, ": " and the formatted text, which ends with
// its own line feed.
void PrintProgramMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

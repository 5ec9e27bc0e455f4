#pragma once
// The program's command line: options, and the subcommands that run without
// a window.

int RunCommandLine(int argc, char** argv);

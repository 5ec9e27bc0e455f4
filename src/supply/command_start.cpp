/*
 * Scans every argument after the command word for a help flag, so one counts even after other
 * options or bad ones.
 */
#include "supply/command_start.h"

#include <string>

bool AsksForHelp(int argc, char** argv) {
    for (int at = 1; at < argc; ++at) {
        const std::string argument = argv[at];
        if (argument == "--help" || argument == "-h") return true;
    }
    return false;
}

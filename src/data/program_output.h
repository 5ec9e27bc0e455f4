#pragma once
// Running another program of the desktop for what it prints.
#include <optional>
#include <string>
#include <vector>

// Starts the program (found along PATH, no shell in between) with the
// arguments and returns what it wrote to its standard output. Nothing when
// it cannot be started or does not end with status 0.
std::optional<std::string> ProgramOutput(const std::vector<std::string>& command);

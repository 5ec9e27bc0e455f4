#pragma once
// The start that the generate and list commands share: --help or -h
// anywhere prints the usage on stdout (status 0); options that do not parse
// print the usage on stderr after the parser's own message (status 2).
#include <iostream>
#include <optional>
#include <utility>

// Whether an argument after argv[0] is --help or -h.
bool AsksForHelp(int argc, char** argv);

template <typename Options>
struct CommandStart {
    std::optional<Options> options;  // nothing: the command ends with status
    int status = 0;
};

// parse reads the arguments after argv[0]; nothing after a message on stderr.
template <typename Options>
CommandStart<Options> StartCommand(int argc, char** argv, const char* usage,
                                   std::optional<Options> (*parse)(int argc, char** argv)) {
    if (AsksForHelp(argc, argv)) {
        std::cout << usage;
        return {std::nullopt, 0};
    }
    std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::cerr << usage;
        return {std::nullopt, 2};
    }
    return {std::move(options), 0};
}

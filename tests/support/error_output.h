#pragma once
// What a test program that ended itself wrote to its error output, matched
// by an ECMAScript regular expression (std::regex): the same syntax on every
// platform, where Google Test's own expressions are POSIX on Linux and a
// small subset without groups or brackets on Windows.
#include <gmock/gmock.h>

#include <regex>
#include <string>

MATCHER_P(ErrorOutputMatches, pattern, "error output matching \"" + std::string(pattern) + "\"") {
    return std::regex_search(std::string(arg), std::regex(std::string(pattern)));
}

// The text as a regular expression that matches it alone.
inline std::string RegexLiteral(const std::string& text) {
    static const std::regex special(R"([\\^$.|?*+()\[\]{}])");
    return std::regex_replace(text, special, R"(\$&)");
}

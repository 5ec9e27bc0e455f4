#pragma once
// A text built with printf-style formatting, with regular-expression
// replacement.
#include <string>

namespace ekl {

class EKString {
public:
    explicit EKString(const char* format, ...) __attribute__((format(printf, 2, 3)));
    virtual ~EKString() = default;

    // Replaces every match of the pattern (ECMAScript syntax, which reads
    // Perl's everyday patterns alike) by the formatted replacement, in which
    // "$&", "$1" and the like name the match.
    void Replace(const char* pattern, const char* format, ...)
        __attribute__((format(printf, 3, 4)));

    const char* c_str() const { return text.c_str(); }
    const std::string& str() const { return text; }

private:
    std::string text;
};

}  // namespace ekl

// Shift-JIS conversions give the same bytes on every platform (glibc's iconv
// on Linux, code page 932 on Windows), over the whole CP932 table: every
// single byte and every lead/trail pair to UTF-8, and every character of the
// Basic Multilingual Plane back. The fingerprints are those of the Linux
// conversion.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "shell/kit/kit_encoding.h"

namespace {

// FNV-1a, 64 bits: order-sensitive, so a single changed byte shows.
class Fingerprint {
public:
    void Add(const std::string& bytes) {
        for (unsigned char byte : bytes) Mix(byte);
        Mix(0x1F);  // a separator, so that "ab"+"c" differs from "a"+"bc"
    }
    std::uint64_t value() const { return value_; }

private:
    void Mix(unsigned char byte) {
        value_ ^= byte;
        value_ *= 0x100000001B3ULL;
    }
    std::uint64_t value_ = 0xCBF29CE484222325ULL;
};

std::string Utf8Of(char32_t codePoint) {
    std::string out;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return out;
}

TEST(Cp932Table, EveryByteAndPairDecodesAsOnLinux) {
    Fingerprint fingerprint;
    for (int byte = 0; byte < 0x100; ++byte) {
        fingerprint.Add(kit::Cp932ToUtf8(std::string(1, static_cast<char>(byte))));
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!kit::IsCp932LeadByte(static_cast<unsigned char>(lead))) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            fingerprint.Add(kit::Cp932ToUtf8(pair));
        }
    }
    EXPECT_EQ(fingerprint.value(), 0x3B24B64E9C49C98EULL);
}

TEST(Cp932Table, EveryBmpCharacterEncodesAsOnLinux) {
    Fingerprint dropping;
    Fingerprint exact;
    for (char32_t codePoint = 1; codePoint < 0x10000; ++codePoint) {
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) continue;
        const std::string utf8 = Utf8Of(codePoint);
        dropping.Add(kit::Utf8ToCp932(utf8));
        exact.Add(kit::Utf8ToCp932Exactly(utf8).value_or("(none)"));
    }
    EXPECT_EQ(dropping.value(), 0x54FB680DE6BC8A6EULL);
    EXPECT_EQ(exact.value(), 0x6EC276BE09D114FAULL);
}

}  // namespace

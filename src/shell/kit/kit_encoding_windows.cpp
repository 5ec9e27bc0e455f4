// Shift-JIS (CP932) conversions through Windows' own code page 932, one
// character at a time so that an unconvertible one is handled as iconv
// handles it on Linux: a bad byte becomes U+FFFD, a character that CP932
// lacks is dropped. Where glibc's CP932 and Windows' differ, glibc's answer
// is taken, so that both platforms give the same bytes.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "shell/kit/kit_encoding.h"

namespace kit {
namespace {

constexpr UINT kCp932 = 932;
constexpr char32_t kReplacement = 0xFFFD;

// Characters that glibc's CP932 writes as the look-alike character of the
// JIS table, and Windows refuses.
struct ExtraEncoding {
    char32_t codePoint;
    const char* bytes;
};
constexpr ExtraEncoding kExtraEncodings[] = {
    {0x00A2, "\x81\x91"}, {0x00A3, "\x81\x92"}, {0x00A5, "\x5C"},
    {0x00AC, "\x81\xCA"}, {0x2014, "\x81\x5C"}, {0x2016, "\x81\x61"},
    {0x203E, "\x7E"},     {0x2212, "\x81\x7C"}, {0x301C, "\x81\x60"},
};
// A byte that Windows reads as U+0080 and glibc as no character.
constexpr unsigned char kUnassignedByte = 0x80;

size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// The code point of the UTF-16 text of one character; 0 when it is no
// single character.
char32_t CodePointOf(const wchar_t* wide, int length) {
    if (length == 1 && (wide[0] < 0xD800 || wide[0] > 0xDFFF)) return wide[0];
    if (length == 2 && wide[0] >= 0xD800 && wide[0] <= 0xDBFF && wide[1] >= 0xDC00 &&
        wide[1] <= 0xDFFF) {
        return 0x10000 + ((static_cast<char32_t>(wide[0]) - 0xD800) << 10) + (wide[1] - 0xDC00);
    }
    return 0;
}

// One CP932 character of length bytes; nothing when it is no valid one.
std::optional<char32_t> DecodeOne(const char* bytes, int length) {
    if (length == 1 && static_cast<unsigned char>(bytes[0]) == kUnassignedByte) return std::nullopt;
    wchar_t wide[2];
    const int count = MultiByteToWideChar(kCp932, MB_ERR_INVALID_CHARS, bytes, length, wide, 2);
    if (count <= 0) return std::nullopt;
    const char32_t codePoint = CodePointOf(wide, count);
    if (codePoint == 0 && !(count == 1 && wide[0] == 0)) return std::nullopt;
    return codePoint;
}

void AppendUtf8(char32_t codePoint, std::string& out) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// One character given as UTF-8 in CP932; nothing when CP932 lacks it or
// the bytes are no UTF-8.
std::optional<std::string> EncodeOne(const std::string& utf8) {
    wchar_t wide[3];
    const int count = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                          static_cast<int>(utf8.size()), wide, 3);
    if (count <= 0) return std::nullopt;
    for (const ExtraEncoding& extra : kExtraEncodings) {
        if (CodePointOf(wide, count) == extra.codePoint) return std::string(extra.bytes);
    }
    char bytes[8];
    BOOL usedDefault = FALSE;
    const int length = WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide, count, bytes,
                                           sizeof bytes, nullptr, &usedDefault);
    if (length <= 0 || usedDefault) return std::nullopt;
    // A round trip that comes back different is a best fit, not the character.
    const std::optional<char32_t> back = DecodeOne(bytes, length);
    if (!back || *back != CodePointOf(wide, count)) return std::nullopt;
    return std::string(bytes, static_cast<size_t>(length));
}

}  // namespace

std::u32string Cp932ToCodePoints(const std::string& text) {
    std::u32string codePoints;
    size_t at = 0;
    while (at < text.size()) {
        const bool pair =
            IsCp932LeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size();
        const std::optional<char32_t> decoded = DecodeOne(text.data() + at, pair ? 2 : 1);
        codePoints += decoded.value_or(kReplacement);
        at += decoded && pair ? 2 : 1;
    }
    return codePoints;
}

std::string Cp932ToUtf8(const std::string& text) {
    std::string output;
    for (char32_t codePoint : Cp932ToCodePoints(text)) AppendUtf8(codePoint, output);
    return output;
}

std::string Utf8ToCp932(const std::string& text) {
    std::string output;
    size_t start = 0;
    while (start < text.size()) {
        const size_t length = Utf8SequenceLength(static_cast<unsigned char>(text[start]));
        output += EncodeOne(text.substr(start, length)).value_or("");
        start += length;
    }
    return output;
}

std::optional<std::string> Utf8ToCp932Exactly(const std::string& text) {
    std::string output;
    size_t start = 0;
    while (start < text.size()) {
        const size_t length = Utf8SequenceLength(static_cast<unsigned char>(text[start]));
        const std::optional<std::string> piece = EncodeOne(text.substr(start, length));
        if (!piece) return std::nullopt;
        output += *piece;
        start += length;
    }
    return output;
}

}  // namespace kit

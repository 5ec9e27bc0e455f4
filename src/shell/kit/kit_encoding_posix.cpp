// Shift-JIS (CP932) conversions through glibc's iconv.
#include "shell/kit/kit_encoding.h"

#include <cerrno>
#include <iconv.h>

namespace kit {
namespace {

// One iconv conversion descriptor per direction, opened on first use.
class Converter {
public:
    // iconv_open returns (iconv_t)-1 on failure, which Usable tests; Convert on such a converter
    // returns an empty string.
    Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {}
    ~Converter() {
        if (Usable()) iconv_close(descriptor_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Usable() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

    // Converts what it can; onInvalid is told how many input bytes to skip at
    // an unconvertible sequence and may append a replacement.
    template <typename OnInvalid>
    std::string Convert(const std::string& input, size_t skip, OnInvalid onInvalid) {
        std::string output;
        if (!Usable()) return output;
        // Resets the descriptor's shift state so that nothing from an earlier call carries over.
        iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        char buffer[1024];
        while (inLeft > 0) {
            char* out = buffer;
            size_t outLeft = sizeof buffer;
            // The fixed buffer is emptied into output after every call. E2BIG only means the
            // buffer filled up, so the loop runs again.
            size_t result = iconv(descriptor_, &in, &inLeft, &out, &outLeft);
            output.append(buffer, out - buffer);
            if (result != static_cast<size_t>(-1)) continue;
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL: an unconvertible or cut-off sequence.
            size_t step = std::min(skip, inLeft);
            in += step;
            inLeft -= step;
            onInvalid(output);
            // Resets the state again after the skip, before conversion resumes.
            iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
        }
        return output;
    }

private:
    iconv_t descriptor_;
};

// Function-local statics are opened on first use and shared by every caller of these conversions.
Converter& ToUtf32() {
    static Converter converter("UTF-32LE", "CP932");
    return converter;
}
Converter& ToUtf8() {
    static Converter converter("UTF-8", "CP932");
    return converter;
}
Converter& FromUtf8() {
    static Converter converter("CP932", "UTF-8");
    return converter;
}

// A continuation byte or an invalid lead byte gives 1, so callers always move forward.
size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

std::u32string Cp932ToCodePoints(const std::string& text) {
    std::string bytes = ToUtf32().Convert(text, 1, [](std::string& out) {
        // U+FFFD written in UTF-32LE byte order. With a skip of 1, each bad byte becomes one
        // replacement.
        out.append("\xFD\xFF\x00\x00", 4);
    });
    // Rebuilds each code point from four little-endian bytes.
    std::u32string codePoints(bytes.size() / 4, U'\0');
    for (size_t i = 0; i < codePoints.size(); ++i) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + 4 * i);
        codePoints[i] = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<char32_t>(b[3]) << 24);
    }
    return codePoints;
}

std::string Cp932ToUtf8(const std::string& text) {
    return ToUtf8().Convert(text, 1, [](std::string& out) { out += u8"\uFFFD"; });
}

std::string Utf8ToCp932(const std::string& text) {
    // Skipping a whole UTF-8 sequence drops the character CP932 lacks.
    std::string output;
    size_t start = 0;
    while (start < text.size()) {
        size_t length = Utf8SequenceLength(static_cast<unsigned char>(text[start]));
        std::string piece = text.substr(start, length);
        // Each sequence is converted alone with a skip of its own length, so one that CP932 lacks
        // adds nothing and does not disturb its neighbours.
        output += FromUtf8().Convert(piece, length, [](std::string&) {});
        start += length;
    }
    return output;
}

std::optional<std::string> Utf8ToCp932Exactly(const std::string& text) {
    // Uses a converter of its own rather than the shared static one.
    Converter converter("CP932", "UTF-8");
    if (!converter.Usable()) return std::nullopt;
    bool refused = false;
    std::string output =
        converter.Convert(text, text.size(), [&](std::string&) { refused = true; });
    if (refused) return std::nullopt;
    return output;
}

}  // namespace kit

// Copies a C++ source file, writing every non-ASCII character of its string
// and character literals as octal escapes of its Shift-JIS (CP932) bytes.
// Clang has no CP932 execution character set, so the fuzz build compiles
// such copies to store the same bytes as the program's own build.
// Usage: bwk-shift-jis-literals INPUT OUTPUT
#include <iconv.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

// One iconv call, with output room for twice the input; false on an iconv error or on input left
// unconverted, with cp932 then holding the part that was converted.
bool ToCp932(const std::string& utf8, std::string& cp932) {
    iconv_t converter = iconv_open("CP932", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) return false;
    std::string in = utf8;
    std::string out(in.size() * 2, '\0');
    char* inAt = in.data();
    char* outAt = out.data();
    size_t inLeft = in.size();
    size_t outLeft = out.size();
    const bool ok = iconv(converter, &inAt, &inLeft, &outAt, &outLeft) != static_cast<size_t>(-1);
    iconv_close(converter);
    cp932 = out.substr(0, out.size() - outLeft);
    return ok && inLeft == 0;
}

// Always three octal digits per byte, so a digit that follows in the literal cannot join the
// escape, as it could with a hex escape or a shorter octal one.
std::string OctalEscapes(const std::string& bytes) {
    std::string escaped;
    char buffer[8];
    for (unsigned char byte : bytes) {
        std::snprintf(buffer, sizeof buffer, "\\%03o", byte);
        escaped += buffer;
    }
    return escaped;
}

// Walks the source once, copying comments and code as they are and rewriting only literals;
// source_ is held by reference, so the string must outlive the converter.
class Converter {
public:
    explicit Converter(const std::string& source) : source_(source) {}

    // False when a literal holds text that CP932 cannot represent.
    bool Run(std::string& output) {
        while (at_ < source_.size()) {
            if (!Step()) return false;
        }
        output = out_.str();
        return true;
    }

private:
    // Comments are copied whole before quotes are looked at, so a quote or apostrophe inside a
    // comment never starts a literal.
    bool Step() {
        const char c = source_[at_];
        if (StartsWith("//")) return CopyUntil("\n");
        if (StartsWith("/*")) return CopyUntil("*/");
        if (c == '"') return CopyLiteral('"');
        // A quote right after a digit is a digit separator, as in 1'000, not a character literal.
        if (c == '\'' && !(at_ > 0 && std::isdigit(static_cast<unsigned char>(source_[at_ - 1])))) {
            return CopyLiteral('\'');
        }
        out_ << c;
        ++at_;
        return true;
    }

    bool StartsWith(const char* text) const { return source_.compare(at_, 2, text) == 0; }

    bool CopyUntil(const std::string& end) {
        const size_t found = source_.find(end, at_ + 2);
        const size_t stop = found == std::string::npos ? source_.size() : found + end.size();
        out_ << source_.substr(at_, stop - at_);
        at_ = stop;
        return true;
    }

    bool CopyLiteral(char quote) {
        out_ << source_[at_++];
        while (at_ < source_.size() && source_[at_] != quote && source_[at_] != '\n') {
            // Backslash and the next byte go out together, so an escaped quote does not end the
            // literal.
            if (source_[at_] == '\\') {
                out_ << source_.substr(at_, 2);
                at_ += 2;
            } else if (static_cast<unsigned char>(source_[at_]) >= 0x80) {
                if (!CopyNonAscii()) return false;
            } else {
                out_ << source_[at_++];
            }
        }
        // Copies the closing quote, or the newline that ends an unclosed literal.
        if (at_ < source_.size()) out_ << source_[at_++];
        return true;
    }

    // Takes the whole run of bytes of 0x80 and up, so every byte of a multi-byte UTF-8 character
    // reaches iconv together.
    bool CopyNonAscii() {
        size_t end = at_;
        while (end < source_.size() && static_cast<unsigned char>(source_[end]) >= 0x80) ++end;
        std::string cp932;
        if (!ToCp932(source_.substr(at_, end - at_), cp932)) return false;
        out_ << OctalEscapes(cp932);
        at_ = end;
        return true;
    }

    const std::string& source_;
    size_t at_ = 0;
    std::ostringstream out_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s INPUT OUTPUT\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string converted;
    // Status 1 also when INPUT cannot be opened.
    if (!in || !Converter(source).Run(converted)) {
        std::fprintf(stderr, "%s: a literal cannot be stored as CP932\n", argv[1]);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << converted;
    return out ? 0 : 1;
}

// The program's own texts: UTF-8 in the sources, CP932 bytes when used.
#include "shell/shift_jis_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "shell/kit/kit_encoding.h"
#include "error_output.h"

namespace {

namespace fs = std::filesystem;

struct Conversion {
    const char* name;
    const char* utf8;
    std::string cp932;
};

// Rows that plain Shift-JIS, EUC-JP or a byte-by-byte copy would get wrong.
TEST(ShiftJisText, GivesTheCp932Bytes) {
    const Conversion cases[] = {
        {"AsciiAndFormatsUnchanged", "a,%s\r\n", "a,%s\r\n"},
        {"TrailBytesAreBackslashes", u8"ソ表", "\x83\x5C\x95\x5C"},
        {"HalfWidthKatakana", u8"ｶﾅ", "\xB6\xC5"},
        {"FullWidthComma", u8"，", "\x81\x43"},
        {"FullWidthTilde", u8"～", "\x81\x60"},
        {"NecExtension", u8"①", "\x87\x40"},
    };
    for (const Conversion& c : cases) EXPECT_EQ(ShiftJis(c.utf8), c.cp932) << c.name;
}

TEST(ShiftJisText, FormatsKeepTheirDirectives) {
    char line[64];
    std::snprintf(line, sizeof line, ShiftJisFormat("%d行目の「%s」"), 3, "x");
    EXPECT_EQ(line, "3" + ShiftJis("行目の「") + "x" + ShiftJis("」"));
}

TEST(ShiftJisText, TheSameTextFromAnyThreadIsOneKeptCopy) {
    std::vector<std::string> texts;
    for (int number = 0; number < 40; ++number)
        texts.push_back(std::to_string(number) + u8"番目の札");
    const int kThreads = 4;
    std::vector<std::vector<const std::string*>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&texts, &seen, thread] {
            for (const std::string& text : texts) seen[thread].push_back(&ShiftJis(text.c_str()));
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (size_t index = 0; index < texts.size(); ++index) {
        for (int thread = 1; thread < kThreads; ++thread) {
            EXPECT_EQ(seen[thread][index], seen[0][index]) << texts[index];
        }
        EXPECT_EQ(*seen[0][index], std::to_string(index) + ShiftJis("番目の札"));
    }
}

struct RefusedText {
    const char* name;
    const char* utf8;
};

TEST(ShiftJisTextDeathTest, TextThatCp932CannotHoldEndsTheProgramWithTheText) {
    const RefusedText cases[] = {
        {"AccentedLetter", "caf\xC3\xA9"},
        {"Emoji", "smile \xF0\x9F\x98\x80"},
        {"NotUtf8", "bad \xFF byte"},
        {"CutSequence", "cut \xE3\x81"},
    };
    for (const RefusedText& c : cases) {
        EXPECT_DEATH(ShiftJis(c.utf8), ErrorOutputMatches("cannot hold this text: [a-z]")) << c.name;
    }
}

// The folder above this file's folders that holds the sources, found from
// the path this file was compiled from.
fs::path SourceRoot() {
    for (fs::path folder = fs::path(__FILE__).parent_path(); !folder.empty();
         folder = folder.parent_path()) {
        if (fs::exists(folder / "src/shell/shift_jis_text.h")) return folder;
        if (folder == folder.root_path()) break;
    }
    return {};
}

struct Literal {
    int line;
    std::string text;  // as written, escapes not decoded
    bool markedUtf8;
    bool shiftJisArgument;
};

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Whether the code before a literal opens a call of ShiftJis or
// ShiftJisFormat, counting literals joined to this one as part of it.
bool OpensShiftJisCall(std::string code) {
    while (!code.empty()) {
        if (std::isspace(static_cast<unsigned char>(code.back()))) {
            code.pop_back();
        } else if (EndsWith(code, "\"\"")) {
            code.resize(code.size() - 2);
        } else {
            break;
        }
    }
    return EndsWith(code, "ShiftJis(") || EndsWith(code, "ShiftJisFormat(");
}

// The string literals of a C++ source that hold bytes above 0x7F. Comments
// and character literals are skipped; the code outside them is kept, with
// each literal as "", to see what call a literal is an argument of.
std::vector<Literal> NonAsciiLiterals(const std::string& source) {
    std::vector<Literal> found;
    std::string code;
    int line = 1;
    size_t at = 0;
    auto skipTo = [&](size_t end) {
        end = std::min(end, source.size());
        for (; at < end; ++at) line += source[at] == '\n';
    };
    while (at < source.size()) {
        if (source.compare(at, 2, "//") == 0) {
            skipTo(source.find('\n', at));
        } else if (source.compare(at, 2, "/*") == 0) {
            const size_t close = source.find("*/", at + 2);
            skipTo(close == std::string::npos ? source.size() : close + 2);
        } else if (source[at] == '"' || source[at] == '\'') {
            const char quote = source[at];
            size_t end = at + 1;
            while (end < source.size() && source[end] != quote) end += source[end] == '\\' ? 2 : 1;
            const std::string text = source.substr(at + 1, end - at - 1);
            const bool nonAscii = std::any_of(text.begin(), text.end(), [](char c) {
                return static_cast<unsigned char>(c) > 0x7F;
            });
            if (quote == '"' && nonAscii) {
                found.push_back({line, text, EndsWith(code, "u8"), OpensShiftJisCall(code)});
            }
            if (quote == '"') code += "\"\"";
            skipTo(end + 1);
        } else {
            code += source[at];
            skipTo(at + 1);
        }
    }
    return found;
}

// Without a compiler that stores literals as CP932, a plain non-ASCII
// literal reaches the program as UTF-8 bytes, and a text that CP932 cannot
// hold is found only when its line runs; this finds both in every source.
TEST(ShiftJisText, EveryNonAsciiLiteralIsConvertibleShiftJisOrMarkedUtf8) {
    const fs::path root = SourceRoot();
    ASSERT_FALSE(root.empty()) << "no sources above " << __FILE__;
    int literals = 0;
    for (const char* folder : {"src", "tests", "bench", "fuzz"}) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& path = entry.path();
            if (path.extension() != ".cpp" && path.extension() != ".h") continue;
            std::ifstream in(path, std::ios::binary);
            const std::string source{std::istreambuf_iterator<char>(in), {}};
            for (const Literal& literal : NonAsciiLiterals(source)) {
                ++literals;
                const std::string where = path.string() + ":" + std::to_string(literal.line);
                if (literal.markedUtf8) continue;
                EXPECT_TRUE(literal.shiftJisArgument)
                    << where << ": a text that is neither ShiftJis(\"...\") nor u8\"...\"";
                EXPECT_TRUE(kit::Utf8ToCp932Exactly(literal.text).has_value())
                    << where << ": CP932 cannot hold \"" << literal.text << "\"";
            }
        }
    }
    EXPECT_GT(literals, 0) << "the scan found no literals in " << root;
}

}  // namespace

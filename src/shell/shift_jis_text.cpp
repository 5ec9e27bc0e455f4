#include "shell/shift_jis_text.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <string_view>

#include "shell/kit/kit_encoding.h"

namespace {

struct ConvertedTexts {
    std::mutex mutex;
    // Keyed by the UTF-8 text, not its address: the same literal may sit at
    // several addresses. Map elements never move, so references stay valid.
    std::map<std::string, std::string, std::less<>> byUtf8;
};

// Never destroyed, so that the texts outlive every static object that
// might still use one while the process ends.
ConvertedTexts& Texts() {
    static ConvertedTexts* texts = new ConvertedTexts;
    return *texts;
}

[[noreturn]] void RefuseText(const char* utf8) {
    std::fprintf(stderr, "Internal error: Shift-JIS (CP932) cannot hold this text: %s\n", utf8);
    std::fflush(stderr);
    std::abort();
}

}  // namespace

const std::string& ShiftJis(const char* utf8) {
    ConvertedTexts& texts = Texts();
    const std::lock_guard<std::mutex> lock(texts.mutex);
    const std::string_view key(utf8);
    const auto found = texts.byUtf8.find(key);
    if (found != texts.byUtf8.end()) return found->second;
    std::optional<std::string> converted = kit::Utf8ToCp932Exactly(std::string(key));
    if (!converted) RefuseText(utf8);
    return texts.byUtf8.emplace(key, std::move(*converted)).first->second;
}

const char* ShiftJisFormat(const char* utf8) { return ShiftJis(utf8).c_str(); }

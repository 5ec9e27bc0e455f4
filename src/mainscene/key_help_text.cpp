/*
 * Turns the English help lines of the key table into the key sections of --help and a Markdown
 * table. Usage text puts every section's keys in one column, pads them to a shared description
 * column and wraps the descriptions under that column. Both outputs keep the table's order.
 */
#include "mainscene/key_help_text.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "mainscene/key_commands.h"

namespace {

constexpr size_t kLineWidth = 79;
constexpr size_t kIndent = 2;

struct UsageSection {
    const char* heading;
    KeyPlace place;
};

constexpr UsageSection kUsageSections[] = {
    {"Keys (F1 in the window lists every key and mouse action):", KeyPlace::kMainScreen},
    {"Keys in the card picker:", KeyPlace::kPicker},
    {"Keys in the name field:", KeyPlace::kNameField},
};

std::vector<KeyHelpLine> EnglishLines(KeyPlace place) {
    return KeyHelpLines(place, KeyLanguage::kEnglish);
}

// The column where every description starts: two blanks after the longest keys.
size_t DescriptionColumn() {
    size_t longest = 0;
    for (const UsageSection& section : kUsageSections) {
        for (const KeyHelpLine& line : EnglishLines(section.place)) {
            longest = std::max(longest, line.keys.size());
        }
    }
    return kIndent + longest + 2;
}

// The text from column on, broken between words within kLineWidth; further
// lines start at column.
std::string WrapFrom(size_t column, const std::string& text) {
    std::istringstream words(text);
    std::string result, word;
    // used counts from column because the caller has already filled the line up to it.
    size_t used = column;
    bool lineEmpty = true;
    while (words >> word) {
        // Breaks before a word that would pass the width: at column 24 with used 70, a 9-letter
        // word needs 70 + 1 + 9 = 80 > 79 and starts a new line. A word alone on a line is never
        // broken and may pass the width.
        if (!lineEmpty && used + 1 + word.size() > kLineWidth) {
            result += "\n" + std::string(column, ' ');
            used = column;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            result += ' ';
            used += 1;
        }
        result += word;
        used += word.size();
        lineEmpty = false;
    }
    return result;
}

std::string ButtonsText(const std::vector<std::string>& buttons) {
    std::string text;
    for (const std::string& label : buttons) text += (text.empty() ? "" : " / ") + label;
    // Empty for no buttons, otherwise " (A / B)" to follow the action.
    return text.empty() ? "" : " (" + text + ")";
}

}  // namespace

std::string KeyListForUsage() {
    const size_t column = DescriptionColumn();
    std::string text;
    for (const UsageSection& section : kUsageSections) {
        text += std::string(section.heading) + "\n";
        for (const KeyHelpLine& line : EnglishLines(section.place)) {
            std::string start = std::string(kIndent, ' ') + line.keys;
            // Pads the keys with blanks up to the description column, which is always past the
            // longest keys.
            start.resize(column, ' ');
            text += start + WrapFrom(column, line.action) + "\n";
        }
        // A blank line ends each section.
        text += "\n";
    }
    return text;
}

std::string KeyTableMarkdown() {
    std::string text = "| Keys | What they do |\n|---|---|\n";
    for (const KeyHelpLine& line : EnglishLines(KeyPlace::kMainScreen)) {
        text += "| " + line.keys + " | " + line.action + ButtonsText(line.buttons) + " |\n";
    }
    return text;
}

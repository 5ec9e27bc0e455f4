// The key table as the user reads it: the README's key table is the table's,
// and the help lines name every key in both languages.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "mainscene/key_commands.h"
#include "mainscene/key_help_text.h"

namespace {

// The README's table that starts with the "Keys" header, up to the first
// line that is not a table row.
std::string ReadmeKeyTable() {
    std::ifstream readme(BWK_README);
    std::string line, table;
    bool inTable = false;
    while (std::getline(readme, line)) {
        if (line == "| Keys | What they do |") inTable = true;
        if (inTable && line.rfind("|", 0) != 0) break;
        if (inTable) table += line + "\n";
    }
    return table;
}

TEST(KeyTableTextTest, TheReadmeKeyTableIsTheKeyTable) {
    EXPECT_EQ(ReadmeKeyTable(), KeyTableMarkdown())
        << "README.md's key table differs from the key table "
           "(src/mainscene/key_commands.cpp); the table as it should stand:\n"
        << KeyTableMarkdown();
}

TEST(KeyTableTextTest, EveryLineNamesItsKeysAndWhatTheyDo) {
    for (KeyPlace place : {KeyPlace::kMainScreen, KeyPlace::kPicker, KeyPlace::kNameField}) {
        for (KeyLanguage language : {KeyLanguage::kJapanese, KeyLanguage::kEnglish}) {
            const auto lines = KeyHelpLines(place, language);
            EXPECT_FALSE(lines.empty());
            for (const KeyHelpLine& line : lines) {
                EXPECT_FALSE(line.keys.empty()) << line.action;
                EXPECT_FALSE(line.action.empty()) << line.keys;
                EXPECT_EQ(line.keys.find("key "), std::string::npos) << "an unnamed key";
            }
        }
    }
}

// --help is read in a terminal and made into the man page: plain ASCII
// within 79 columns, every key of the table in it.
TEST(KeyTableTextTest, TheUsageKeyListHoldsEveryKeyInPlainShortLines) {
    const std::string usage = KeyListForUsage();
    for (KeyPlace place : {KeyPlace::kMainScreen, KeyPlace::kPicker, KeyPlace::kNameField}) {
        for (const KeyHelpLine& line : KeyHelpLines(place, KeyLanguage::kEnglish)) {
            EXPECT_NE(usage.find("  " + line.keys + "  "), std::string::npos) << line.keys;
        }
    }
    std::istringstream lines(usage);
    std::string line;
    while (std::getline(lines, line)) {
        EXPECT_LE(line.size(), 79u) << line;
        for (unsigned char c : line) EXPECT_LT(c, 0x80) << line;
    }
}

}  // namespace

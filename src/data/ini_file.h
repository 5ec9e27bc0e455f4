#pragma once
// An ini settings file. Section and key names match without regard
// to case; names and values are trimmed of blanks, one pair of matching quotes
// around a value is removed, lines starting with ';' are ignored. Text is
// kept as the file's bytes (Shift-JIS); a file that starts with a UTF-8
// byte-order mark is converted to Shift-JIS.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class IniFile {
public:
    // An unreadable or missing file reads as an empty one.
    static IniFile Load(const std::string& path);
    static IniFile Parse(const std::string& contents);

    // The value of the key in the first section of that name, cut to at most
    // maxBytes bytes without splitting a double-byte character; the default
    // when the section or the key is missing.
    std::string ReadText(const std::string& section, const std::string& key,
                         const std::string& defaultText, size_t maxBytes = 255) const;
    // The value read as an integer: an optional sign and the decimal digits
    // that follow, anything after them ignored, wrapping modulo 2^32; a value
    // without digits gives 0. The default when the key is missing or its
    // value is empty.
    std::int32_t ReadInt(const std::string& section, const std::string& key,
                         std::int32_t defaultValue) const;

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> keys;
    };

    std::optional<std::string> Find(const std::string& section, const std::string& key) const;

    std::vector<Section> sections_;
};

// The integer reading of ReadInt applied to a text.
std::int32_t ParseIniInteger(const std::string& text);

// The contents of an ini file with the key of the section set to the value:
// the key's line in the first section of that name is replaced, or a line is
// added under that section's name, or the section is added at the end.
// Every other line stays as it was; new lines end as the file's lines do.
std::string WithIniValue(const std::string& contents, const std::string& section,
                         const std::string& key, const std::string& value);

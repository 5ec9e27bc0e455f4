/*
 * Parses INI text into ordered sections of key-value pairs, and edits one key in place. Load reads
 * the file's bytes and converts text marked as UTF-8 by a byte order mark into CP932. Parse trims
 * the lines and drops comments and outer quotes. Find matches section and key without regard to
 * case. WithIniValue works on the raw text instead: it replaces or inserts a single key line, so
 * every other byte, comment and line break stays as it was.
 */
#include "data/ini_file.h"

#include <algorithm>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <fstream>
#include <sstream>
#include <vector>

#include "shell/kit/kit_encoding.h"

namespace {

const char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";

// Line feed is not listed because both getline and SplitLines already split at it; CR counts as
// blank, so CR LF lines trim clean.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string Trimmed(const std::string& text) {
    return boost::algorithm::trim_copy_if(text, IsBlank);
}

// Only a matching pair of outer quotes is removed: "a" gives a, while a value opened with a double
// quote and closed with a single one stays as it is.
std::string Unquoted(const std::string& value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

IniFile IniFile::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty IniFile, so every read falls back to its
    // default.
    if (!in) return IniFile();
    // Inserting the stream buffer turns a read error (a folder of that name)
    // into a failed insertion where reading the buffer directly would throw.
    std::ostringstream read;
    read << in.rdbuf();
    std::string contents = read.str();
    if (boost::algorithm::starts_with(contents, kUtf8ByteOrderMark)) {
        // Only text with the mark is converted; text without it is taken to be CP932 already.
        contents = kit::Utf8ToCp932(contents.substr(3));
    }
    return Parse(contents);
}

IniFile IniFile::Parse(const std::string& contents) {
    IniFile file;
    std::istringstream lines(contents);
    std::string line;
    while (std::getline(lines, line)) {
        line = Trimmed(line);
        if (line.empty() || line[0] == ';') continue;
        const size_t close = line.find(']');
        // A line starting with [ but lacking ] is not a header; it falls through and is read as a
        // key line.
        if (line[0] == '[' && close != std::string::npos) {
            file.sections_.push_back({Trimmed(line.substr(1, close - 1)), {}});
            continue;
        }
        // Keys before the first section belong to no section and are never found.
        if (file.sections_.empty()) continue;
        const size_t equals = line.find('=');
        std::string key = Trimmed(line.substr(0, equals));
        // A line without = is a key with an empty value.
        std::string value = equals == std::string::npos ? "" : Trimmed(line.substr(equals + 1));
        file.sections_.back().keys.emplace_back(std::move(key), Unquoted(value));
    }
    return file;
}

std::optional<std::string> IniFile::Find(const std::string& section, const std::string& key) const {
    for (const Section& candidate : sections_) {
        // Only the first section of a matching name is searched, so keys in a repeated section are
        // never found; within it, the first matching key wins.
        if (!boost::algorithm::iequals(candidate.name, section)) continue;
        for (const auto& [name, value] : candidate.keys) {
            if (boost::algorithm::iequals(name, key)) return value;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::string IniFile::ReadText(const std::string& section, const std::string& key,
                              const std::string& defaultText, size_t maxBytes) const {
    const std::string value = Find(section, key).value_or(defaultText);
    // Cut to at most maxBytes on a CP932 character boundary.
    return value.substr(0, kit::Cp932PrefixLength(value, maxBytes));
}

std::int32_t IniFile::ReadInt(const std::string& section, const std::string& key,
                              std::int32_t defaultValue) const {
    const std::optional<std::string> value = Find(section, key);
    // An empty value counts as missing and gives the default, while a value such as abc is parsed
    // and gives 0.
    if (!value || value->empty()) return defaultValue;
    return ParseIniInteger(*value);
}

std::int32_t ParseIniInteger(const std::string& text) {
    size_t at = 0;
    while (at < text.size() && IsBlank(text[at])) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    std::uint32_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10u + static_cast<std::uint32_t>(text[at] - '0');
    }
    return static_cast<std::int32_t>(negative ? 0u - value : value);
}

namespace {

struct IniLine {
    size_t begin, end;  // the line's bytes, without its line break
    std::string text;   // trimmed
};

// Each line keeps its byte positions in the original contents, so WithIniValue can splice the text
// around it.
std::vector<IniLine> SplitLines(const std::string& contents, size_t from) {
    std::vector<IniLine> lines;
    while (from < contents.size()) {
        size_t end = contents.find('\n', from);
        if (end == std::string::npos) end = contents.size();
        lines.push_back({from, end, Trimmed(contents.substr(from, end - from))});
        from = end + 1;
    }
    return lines;
}

bool IsSectionLine(const IniLine& line) {
    return !line.text.empty() && line.text[0] == '[' && line.text.find(']') != std::string::npos;
}

std::string SectionName(const IniLine& line) {
    return Trimmed(line.text.substr(1, line.text.find(']') - 1));
}

bool IsKeyLine(const IniLine& line, const std::string& key) {
    if (line.text.empty() || line.text[0] == ';' || IsSectionLine(line)) return false;
    return boost::algorithm::iequals(Trimmed(line.text.substr(0, line.text.find('='))), key);
}

}  // namespace

std::string WithIniValue(const std::string& contents, const std::string& section,
                         const std::string& key, const std::string& value) {
    // The new lines use the file's own line break: CR LF if any line already has one, otherwise
    // LF.
    const std::string lineBreak = contents.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    const std::string keyLine = key + "=" + value;
    // Skipping the byte order mark keeps it out of the first line's text, so a section header on
    // that line is still recognised.
    const size_t start = boost::algorithm::starts_with(contents, kUtf8ByteOrderMark)
                             ? sizeof kUtf8ByteOrderMark - 1
                             : 0;
    const std::vector<IniLine> lines = SplitLines(contents, start);
    for (size_t at = 0; at < lines.size(); ++at) {
        if (!IsSectionLine(lines[at]) ||
            !boost::algorithm::iequals(SectionName(lines[at]), section)) {
            continue;
        }
        size_t next = at + 1;
        for (; next < lines.size() && !IsSectionLine(lines[next]); ++next) {
            if (!IsKeyLine(lines[next], key)) continue;
            // A CR just before the line's end belongs to a CR LF ending and is put back after the
            // new value.
            const bool carriageReturn = contents.compare(lines[next].end - 1, 1, "\r") == 0;
            return contents.substr(0, lines[next].begin) + keyLine + (carriageReturn ? "\r" : "") +
                   contents.substr(lines[next].end);
        }
        // The key is not in the section, so a new line goes right after the header. When the
        // header is the last line with no break, one is added first: "[USER]" becomes
        // "[USER]\nNAME=x\n".
        const size_t afterHeader = std::min(lines[at].end + 1, contents.size());
        const std::string headerBreak = lines[at].end < contents.size() ? "" : lineBreak;
        return contents.substr(0, afterHeader) + headerBreak + keyLine + lineBreak +
               contents.substr(afterHeader);
    }
    // No section of that name: it is appended at the end, after a line break when the text lacks a
    // final one.
    std::string added = contents;
    if (!added.empty() && added.back() != '\n') added += lineBreak;
    return added + "[" + section + "]" + lineBreak + keyLine + lineBreak;
}

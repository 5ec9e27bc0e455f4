/*
 * Builds the compared form of archive names and splits paths. Both walk the bytes with IsLeadByte,
 * so the trail byte of a double-byte character stays with its lead and is never folded to upper
 * case or read as a separator.
 */
#include "shell/archive/archive_name.h"

namespace archive {

bool IsLeadByte(std::uint32_t codePage, std::uint8_t byte) {
    switch (codePage) {
        case 936:
        case 949:
        case 950:
            return byte >= 0x81 && byte <= 0xFE;
        default:
            return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    }
}

std::optional<ComparableName> MakeComparableName(const std::string& name, std::uint32_t codePage) {
    // Counts 4-byte groups with room for a terminating zero: "abc" gives 1 unit and "abcd" gives
    // 2.
    const size_t units = name.size() / 4 + 1;
    if (name.empty() || units > 0xFFFF) return std::nullopt;
    ComparableName result;
    result.upperName.assign(units * 4, 0);
    unsigned sum = 0;
    for (size_t at = 0; at < name.size(); ++at) {
        std::uint8_t byte = static_cast<std::uint8_t>(name[at]);
        // A lead byte that is the last byte has no trail and is handled as a single byte.
        if (IsLeadByte(codePage, byte) && at + 1 < name.size()) {
            result.upperName[at] = byte;
            sum += byte;
            byte = static_cast<std::uint8_t>(name[++at]);
        } else if (byte >= 'a' && byte <= 'z') {
            byte = static_cast<std::uint8_t>(byte - 'a' + 'A');
        }
        result.upperName[at] = byte;
        sum += byte;
    }
    result.units = static_cast<std::uint16_t>(units);
    // The sum is kept modulo 65536.
    result.checksum = static_cast<std::uint16_t>(sum);
    return result;
}

std::vector<std::string> SplitPath(const std::string& path, std::uint32_t codePage) {
    // Starts with one empty part, so an empty path gives a single empty part and "/a" gives an
    // empty part and then a.
    std::vector<std::string> parts(1);
    for (size_t at = 0; at < path.size(); ++at) {
        const char byte = path[at];
        if (IsLeadByte(codePage, static_cast<std::uint8_t>(byte)) && at + 1 < path.size()) {
            parts.back() += path.substr(at++, 2);
        } else if (byte == '/' || byte == '\\') {
            parts.emplace_back();
        } else {
            parts.back() += byte;
        }
    }
    return parts;
}

}  // namespace archive

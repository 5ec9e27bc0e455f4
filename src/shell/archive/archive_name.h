#pragma once
// Names inside resource archives: the form in which they are compared, and
// the splitting of paths into names.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace archive {

// Whether the byte starts a double-byte character in the code page (932,
// 936, 949 or 950; any other code page is read as 932).
bool IsLeadByte(std::uint32_t codePage, std::uint8_t byte);

struct ComparableName {
    // ASCII a-z turned to A-Z, double-byte characters unchanged, then zero
    // bytes up to the next multiple of 4; always at least one zero byte.
    std::vector<std::uint8_t> upperName;
    std::uint16_t units = 0;     // upperName.size() / 4
    std::uint16_t checksum = 0;  // sum of the name's bytes before the padding
};

// Nothing when the name is empty or too long for an archive.
std::optional<ComparableName> MakeComparableName(const std::string& name, std::uint32_t codePage);

// The parts of a path between slashes or backslashes; a separator byte
// inside a double-byte character does not count. Empty parts are kept, so a
// leading separator gives an empty first part.
std::vector<std::string> SplitPath(const std::string& path, std::uint32_t codePage);

}  // namespace archive

// Where the working key applies: worked out here from the archive's bytes
// alone, so that the writer and the reader cannot agree on a wrong position.
#include <gtest/gtest.h>

#include "archive_fixture.h"

namespace {

using namespace archive_test;

// 41 bytes that do not compress, so that they are stored as they are.
std::string Contents() {
    std::string text;
    for (int index = 0; index < 41; ++index) text += static_cast<char>(index * 97 + 13);
    return text;
}

struct Unscrambled {
    std::vector<std::uint8_t> bytes;
    ka::WorkingKey key = ka::MakeWorkingKey(kTestKey);
    std::uint8_t At(size_t offset, size_t keyPosition) const {
        return bytes[offset] ^ key[keyPosition % 12];
    }
    std::uint32_t U32(size_t offset, size_t keyPosition) const {
        std::uint32_t value = 0;
        for (size_t index = 0; index < 4; ++index) {
            value |= std::uint32_t{At(offset + index, keyPosition + index)} << (8 * index);
        }
        return value;
    }
};

struct VersionCase {
    int version;
    size_t headerSize;
};

void PrintTo(const VersionCase& row, std::ostream* out) { *out << "version " << row.version; }

class KeyPositionTest : public testing::TestWithParam<VersionCase> {};

// Up to version 4 every byte's key position is its file offset; in version 5
// the table block counts from its own start and a file's data from the file's
// size.
TEST_P(KeyPositionTest, HeaderTableAndData) {
    const int version = GetParam().version;
    const Unscrambled archive{Pack(Folder("", {{"data.bin", Contents()}}), version)};
    EXPECT_EQ(archive.U32(0, 0), 0x5844u | (static_cast<std::uint32_t>(version) << 16));
    const std::uint32_t dataStart = archive.U32(8, 8);
    const std::uint32_t tableStart = archive.U32(12, 12);
    EXPECT_EQ(dataStart, GetParam().headerSize);
    if (version >= 4) {
        EXPECT_EQ(archive.U32(24, 24), 932u);
    }

    const size_t tableKey = version >= 5 ? 0 : tableStart;
    EXPECT_EQ(archive.U32(tableStart, tableKey),
              3u | (('D' + 'A' + 'T' + 'A' + '.' + 'B' + 'I' + 'N') << 16));
    std::string upperName;
    for (size_t index = 4; index < 12; ++index) {
        upperName += static_cast<char>(archive.At(tableStart + index, tableKey + index));
    }
    EXPECT_EQ(upperName, "DATA.BIN");

    const std::string contents = Contents();
    std::string data;
    for (size_t index = 0; index < contents.size(); ++index) {
        const size_t key = version >= 5 ? contents.size() + index : dataStart + index;
        data += static_cast<char>(archive.At(dataStart + index, key));
    }
    EXPECT_EQ(data, contents);
}

INSTANTIATE_TEST_SUITE_P(Versions, KeyPositionTest,
                         testing::Values(VersionCase{3, 24}, VersionCase{4, 28},
                                         VersionCase{5, 28}),
                         [](const auto& info) {
                             return "Version" + std::to_string(info.param.version);
                         });

TEST(WorkingKeyTest, KeyTextIsRepeatedToTwelveBytes) {
    EXPECT_EQ(ka::MakeWorkingKey("abc"), ka::MakeWorkingKey("abcabcabcabc"));
    EXPECT_EQ(ka::MakeWorkingKey("abcabcabcabc"), ka::MakeWorkingKey("abcabcabcabcXYZ"));
    EXPECT_NE(ka::MakeWorkingKey("abc"), ka::MakeWorkingKey("abd"));
    EXPECT_NE(ka::MakeWorkingKey(""), ka::MakeWorkingKey("k"));
}

}  // namespace

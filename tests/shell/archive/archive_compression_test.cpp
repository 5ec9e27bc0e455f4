/*
 * Tests the compressed-data decoder against hand-built streams and the encoder through round
 * trips. Stored and Reference spell out the stored format byte by byte: a header carrying the
 * unpacked size, the total size and an escape byte, followed by literals and escape-led
 * back-references. Because of that, the decoder cases do not depend on Compress. Each StreamCase
 * gives the stored bytes, the size the entry claims, and either the expected text or nothing when
 * Decompress must refuse. Round-trip cases feed Compress's output back through Decompress with the
 * original size, and some also require the output to fall under 60 % of the input.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "archive_fixture.h"
#include "parameter_names.h"
#include "shell/archive/archive_compression.h"
#include "shell/shift_jis_text.h"

namespace {

using archive_test::Bytes;
namespace ka = ::archive;

// Stored compressed data: the 9-byte header, then the stream.
std::vector<std::uint8_t> Stored(std::uint32_t unpackedSize, std::uint8_t escape,
                                 const std::vector<std::uint8_t>& stream) {
    // Header layout: unpacked size at offset 0, total stored size at 4, escape byte at 8.
    std::vector<std::uint8_t> stored(9);
    ka::WriteU32(stored.data(), unpackedSize);
    // The total counts the header as well, so a 4-byte stream gives 13.
    ka::WriteU32(stored.data() + 4, static_cast<std::uint32_t>(9 + stream.size()));
    stored[8] = escape;
    stored.insert(stored.end(), stream.begin(), stream.end());
    return stored;
}

// A back-reference as the stream spells it: the escape byte, the code byte
// (length code bits 0-4 in bits 3-7, bit 2 = a length byte follows, bits 0-1 =
// distance bytes - 1; one more when the code is not below the escape byte),
// the length byte with bits 5-12, the distance - 1 in 1 to 3 bytes.
std::vector<std::uint8_t> Reference(std::uint8_t escape, std::uint32_t length,
                                    std::uint32_t distance) {
    // Lengths start at 4, so length 10 is code 6; distances are stored less one, so distance 1 is
    // written 0.
    const std::uint32_t lengthCode = length - 4;
    const std::uint32_t value = distance - 1;
    // sizeCode is the number of distance bytes less one: distance 300 stores 299 in two bytes
    // (code 1), and distance 73757 stores 73756 in three (code 2).
    const std::uint32_t sizeCode = value < 0x100 ? 0 : value < 0x10000 ? 1 : 2;
    // Example: length 68 gives code 64, whose low five bits are 0, so bit 2 is set and the length
    // byte is 2, making the code 0x04. Length 8195 is the longest: code 8191 fills the five bits
    // plus a length byte of 255.
    const std::uint32_t code = ((lengthCode & 31) << 3) | (lengthCode > 31 ? 4 : 0) | sizeCode;
    std::vector<std::uint8_t> bytes{escape,
                                    static_cast<std::uint8_t>(code >= escape ? code + 1 : code)};
    if (lengthCode > 31) bytes.push_back(static_cast<std::uint8_t>(lengthCode >> 5));
    for (std::uint32_t index = 0; index <= sizeCode; ++index) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
    }
    return bytes;
}

std::vector<std::uint8_t> operator+(std::vector<std::uint8_t> left,
                                    const std::vector<std::uint8_t>& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// One decoder case: the stored bytes, the unpacked size the entry claims, and the expected output.
struct StreamCase {
    const char* name;
    std::vector<std::uint8_t> stored;
    std::uint32_t dataSize;
    std::optional<std::string> expected;  // nothing: the data is refused
};

void PrintTo(const StreamCase& row, std::ostream* out) { *out << row.name; }

std::string Repeat(const std::string& text, size_t count) {
    std::string repeated;
    for (size_t index = 0; index < count; ++index) repeated += text;
    return repeated;
}

std::vector<StreamCase> StreamCases() {
    // 300 bytes, so a reference back to the first byte needs distance 300, which is more than one
    // distance byte holds.
    const std::string head300 = [] {
        std::string text;
        for (int index = 0; index < 300; ++index) text += static_cast<char>('0' + index % 64);
        return text;
    }();
    // Nine references of the longest length, 8195, add 73755 copies of 'q', so a reference back to
    // the leading 'A' must reach past 65536 bytes and take three distance bytes.
    const std::uint32_t runs = 9 * 8195;
    std::vector<std::uint8_t> longRuns = Bytes("Aq");
    for (int index = 0; index < 9; ++index) longRuns = longRuns + Reference(0xF0, 8195, 1);
    // Expected text: 'A', the literal 'q' plus 73755 copies, then four bytes copied from distance
    // runs + 2, which equals the output length at that point and so lands on the 'A'.
    const std::string farRepeat = "A" + std::string(runs + 1, 'q') + "Aqqq";
    return {
        {"DistanceOneLengthTenRepeatsTheLastByte",
         Stored(11, 0xF0, Bytes("a") + std::vector<std::uint8_t>{0xF0, 6 << 3, 0x00}), 11,
         std::string(11, 'a')},
        {"EscapePairIsOneEscapeByte", Stored(3, 0xF0, {'x', 0xF0, 0xF0, 'y'}), 3,
         std::string("x\xF0y")},
        {"CodeAboveTheEscapeByteIsOneLess",  // code 8 with escape 5 is written 9
         Stored(9, 0x05, Bytes("abcd") + std::vector<std::uint8_t>{0x05, 0x09, 0x03}), 9,
         std::string("abcdabcda")},
        {"LengthByteGivesHighBits", Stored(69, 0xF0, Bytes("z") + Reference(0xF0, 68, 1)), 69,
         std::string(69, 'z')},
        {"TwoByteDistance", Stored(304, 0xFF, Bytes(head300) + Reference(0xFF, 4, 300)), 304,
         head300 + head300.substr(0, 4)},
        {"ThreeByteDistance",
         Stored(static_cast<std::uint32_t>(farRepeat.size()), 0xF0,
                longRuns + Reference(0xF0, 4, runs + 2)),
         static_cast<std::uint32_t>(farRepeat.size()), farRepeat},
        {"DistanceBeforeTheStart", Stored(5, 0xF0, Bytes("a") + Reference(0xF0, 4, 2)), 5, {}},
        {"CopyPastTheSize", Stored(5, 0xF0, Bytes("a") + Reference(0xF0, 10, 1)), 5, {}},
        {"LiteralPastTheSize", Stored(2, 0xF0, Bytes("abc")), 2, {}},
        {"StreamEndsShortOfTheSize", Stored(3, 0xF0, Bytes("ab")), 3, {}},
        {"StreamEndsAfterTheEscapeByte", Stored(2, 0xF0, {'a', 0xF0}), 2, {}},
        {"StreamEndsInsideTheDistance", Stored(70, 0xF0, {'a', 0xF0, 0x04, 0x02}), 70, {}},
        {"DistanceFieldOfFourBytes", Stored(9, 0xF0, {'a', 0xF0, 0x03, 0, 0, 0, 0}), 9, {}},
        {"HeaderSizeDisagreesWithTheEntry", Stored(4, 0xF0, Bytes("abcd")), 5, {}},
        {"HeaderTotalPastTheStoredData",
         [] {
             auto stored = Stored(1, 0xF0, Bytes("a"));
             // The header now claims 11 bytes while only 10 are stored.
             ka::WriteU32(stored.data() + 4, 11);
             return stored;
         }(),
         1,
         {}},
        {"ShorterThanTheHeader", {1, 0, 0, 0, 9}, 1, {}},
    };
}

class DecompressTest : public testing::TestWithParam<StreamCase> {};

TEST_P(DecompressTest, GivesTheDataOrRefuses) {
    const StreamCase& row = GetParam();
    const auto data = ka::Decompress(row.stored.data(), row.stored.size(), row.dataSize);
    // Refusal is compared first, so the text comparison runs only when both sides hold data.
    ASSERT_EQ(data.has_value(), row.expected.has_value());
    if (data) {
        EXPECT_EQ(archive_test::Text(*data), *row.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, DecompressTest, testing::ValuesIn(StreamCases()),
                         RowName());

struct RoundTripCase {
    const char* name;
    std::vector<std::uint8_t> data;
    bool shrinks;  // to less than 60 %
};

void PrintTo(const RoundTripCase& row, std::ostream* out) { *out << row.name; }

// A fixed seed keeps each case repeatable.
std::vector<std::uint8_t> RandomBytes(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(count);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    return bytes;
}

std::vector<RoundTripCase> RoundTripCases() {
    // Three rounds of all 256 values, so every possible escape byte value occurs in the data.
    std::vector<std::uint8_t> everyByte;
    for (int round = 0; round < 3; ++round) {
        for (int value = 0; value < 256; ++value)
            everyByte.push_back(static_cast<std::uint8_t>(value));
    }
    // The block doubled: the second copy repeats the first from 70000 bytes back, beyond any
    // two-byte distance.
    const auto block = RandomBytes(70000, 7);
    return {
        {"Empty", {}, false},
        {"EveryByteValueIncludingTheEscapeByte", everyByte, false},
        {"RunLongerThanOneReference", std::vector<std::uint8_t>(20000, 'r'), true},
        {"RepeatFartherThan65536Bytes", block + block, true},
        {"CsvText",
         Bytes(Repeat(ShiftJis("3,のんびり手仕事,18,19,20,21,22,23,24,25,26,27\r\n"), 200)), true},
        {"RandomBytes", RandomBytes(5000, 3), false},
    };
}

class CompressTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(CompressTest, RoundTrips) {
    const RoundTripCase& row = GetParam();
    const std::vector<std::uint8_t> stored = ka::Compress(row.data);
    const auto data =
        ka::Decompress(stored.data(), stored.size(), static_cast<std::uint32_t>(row.data.size()));
    ASSERT_TRUE(data.has_value());
    EXPECT_TRUE(*data == row.data);
    if (row.shrinks) {
        // Under 60 % of the input: 20000 bytes of 'r' must store in fewer than 12000.
        EXPECT_LT(stored.size(), row.data.size() * 6 / 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Data, CompressTest, testing::ValuesIn(RoundTripCases()),
                         RowName());

}  // namespace

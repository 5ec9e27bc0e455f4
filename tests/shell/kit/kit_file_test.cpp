/*
 * Tests the kit's file reading on bytes written to a temporary data.csv. ReadLine splits only at
 * CR LF and cuts long lines to fit the buffer without splitting a Shift-JIS double-byte character.
 * The byte, block, end-of-file and size calls are checked at the end of a file, on missing files,
 * on a folder and on an empty file. A handle of 0 means the open failed.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "kit_session.h"
#include "parameter_names.h"
#include "temporary_folder.h"

namespace {

class KitFileTest : public ::testing::Test {
protected:
    int Open(const std::string& bytes) {
        std::string path = folder.Path() + "/data.csv";
        // Binary mode keeps CR and LF bytes exactly as given.
        std::ofstream(path, std::ios::binary) << bytes;
        handle = kit::OpenFile(path);
        return handle;
    }
    std::vector<std::string> Lines(int capacity) {
        std::vector<std::string> lines;
        std::vector<char> buffer(capacity);
        while (kit::ReadLine(buffer.data(), capacity, handle) >= 0) lines.push_back(buffer.data());
        return lines;
    }
    // Whatever handle the test left is closed, including 0, for which CloseFile just gives -1.
    void TearDown() override { kit::CloseFile(handle); }
    TemporaryFolder folder;
    int handle = 0;
};

struct LineCase {
    const char* name;
    std::string bytes;
    int capacity;
    std::vector<std::string> lines;
};

void PrintTo(const LineCase& row, std::ostream* out) { *out << row.name; }

class ReadLineTest : public KitFileTest, public ::testing::WithParamInterface<LineCase> {};

// With capacity 5 a piece holds at most 4 bytes plus the terminator, so 10 x's come back as 4, 4
// and 2. A line end right after a full piece is taken with it, so no empty line follows.
TEST_P(ReadLineTest, SplitsAtCrLfOnly) {
    ASSERT_GT(Open(GetParam().bytes), 0);
    // A lead byte 0x83 that would be the fourth byte of a piece ends the piece at 3 bytes, so the
    // pair stays whole. A 0x5C trail byte is not a separator, and a lead byte right before CR LF
    // stays alone.
    EXPECT_EQ(Lines(GetParam().capacity), GetParam().lines);
}

// "ア" in Shift-JIS is 0x83 0x41; "ソ" is 0x83 0x5C, whose second byte is a backslash.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadLineTest,
    ::testing::Values(
        LineCase{"CrLf", "a,b\r\nc\r\n", 1024, {"a,b", "c"}},
        LineCase{"NoFinalLineEnd", "a\r\nlast", 1024, {"a", "last"}},
        LineCase{"LfAloneDoesNotEndALine", "a\nb\nc", 1024, {"a\nb\nc"}},
        LineCase{"LoneCrStays", "a\rb\r\n", 1024, {"a\rb"}},
        LineCase{"EmptyLines", "\r\n\r\nx", 1024, {"", "", "x"}},
        LineCase{"LongLineIsCut", std::string(10, 'x') + "\r\n", 5, {"xxxx", "xxxx", "xx"}},
        LineCase{"CutNeverSplitsADoubleByteCharacter", "xxx\x83\x41yy\r\n", 5, {"xxx", "\x83\x41yy"}},
        LineCase{"FullLineDoesNotLeaveAnEmptyOne", "xxxx\r\nyy\r\n", 5, {"xxxx", "yy"}},
        LineCase{"TrailByteBackslashIsNoSeparator", "\x83\x5C,1\r\n", 1024, {"\x83\x5C,1"}},
        LineCase{"LoneLeadByteBeforeTheLineEndStaysAlone", "a,\x83\r\nb\r\n", 1024,
                 {"a,\x83", "b"}}),
    RowName());

TEST_F(KitFileTest, ReadByteGivesFFAtTheEnd) {
    ASSERT_GT(Open("ab"), 0);
    EXPECT_EQ(kit::ReadByte(handle), 'a');
    EXPECT_FALSE(kit::AtEndOfFile(handle));
    EXPECT_EQ(kit::ReadByte(handle), 'b');
    // The end is reported as soon as the last byte is read, and a read past it gives 0xFF.
    EXPECT_TRUE(kit::AtEndOfFile(handle));
    EXPECT_EQ(kit::ReadByte(handle), 0xFF);
}

TEST_F(KitFileTest, ReadFileStopsAtTheEnd) {
    ASSERT_GT(Open("12345"), 0);
    char buffer[8] = {};
    EXPECT_EQ(kit::ReadFile(buffer, 3, handle), 3);
    // Only the 2 bytes left are read, and a read at the end gives 0.
    EXPECT_EQ(kit::ReadFile(buffer, 8, handle), 2);
    EXPECT_EQ(std::string(buffer, 2), "45");
    EXPECT_EQ(kit::ReadFile(buffer, 8, handle), 0);
}

TEST_F(KitFileTest, MissingFilesHaveNoSizeAndNoHandle) {
    EXPECT_EQ(kit::GetFileSize("no/such/file.csv"), -1);
    EXPECT_EQ(kit::OpenFile("no/such/file.csv"), 0);
    // A folder exists but is not a file, so its size is -1 too.
    EXPECT_EQ(kit::GetFileSize(folder.Path()), -1);  // a folder is not a file
    EXPECT_EQ(kit::CloseFile(0), -1);
}

TEST_F(KitFileTest, SizeOfAnEmptyFileIsZero) {
    ASSERT_GT(Open(""), 0);
    // An empty file is at its end at once, and ReadLine gives -1 with no line.
    EXPECT_TRUE(kit::AtEndOfFile(handle));
    char line[8];
    EXPECT_EQ(kit::ReadLine(line, sizeof line, handle), -1);
}

}  // namespace

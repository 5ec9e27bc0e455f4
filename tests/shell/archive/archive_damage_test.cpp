// Damaged and hostile archives: refused as archives, or their damaged file
// not read; never a crash, a hang or a read outside the file.
#include <gtest/gtest.h>

#include <functional>

#include "archive_fixture.h"
#include "parameter_names.h"
#include "scoped_data_folder.h"
#include "shell/archive/archive_reader.h"
#include "shell/shift_jis_text.h"

namespace {

using namespace archive_test;

// Fifty identical Shift-JIS lines, repeated so that a.csv compresses.
std::string CsvText() {
    std::string text;
    for (int line = 0; line < 50; ++line)
        text += ShiftJis("4,茨の森の朝市,18,19,20,21,22,23,24,25,26,27\r\n");
    return text;
}

// The layout the writer gives this tree: the root lists a.csv (compressed),
// b.bin (stored) and Sub, whose directory entry follows the root's and lists
// c.txt.
ka::ArchiveFolder Tree() {
    return Folder("", {{"a.csv", CsvText()}, {"b.bin", "\x01\x02\x03\x04"}},
                  {Folder("Sub", {{"c.txt", "c"}})});
}

// File entries are 44 bytes each, in the order a.csv, b.bin, Sub, c.txt, so each constant is an
// entry's offset inside the file table.
const size_t kEntry = 44;
const size_t kEntryA = 0, kEntryB = kEntry, kEntrySub = 2 * kEntry, kEntryC = 3 * kEntry;
// Directory entries sit 16 bytes apart, root at 0 and Sub at 16; the damages below treat field 0
// as a directory's own offset, 4 as its parent, 8 as its entry count and 12 as its first entry.
const size_t kRoot = 0, kSub = 16;

class DamagedArchiveTest : public testing::Test {
public:
    // Each test starts from a fresh pack of Tree and edits it through plain before opening.
    DamagedArchiveTest() : plain(Pack(Tree())) {}

    // Writes the bytes to Res.dat in the scoped data folder and opens them with the test key; a
    // refused archive comes back null.
    std::unique_ptr<ka::Archive> Open(const std::vector<std::uint8_t>& bytes) {
        WriteBytes("Res.dat", bytes);
        return ka::Archive::Open("Res.dat", ka::MakeWorkingKey(kTestKey));
    }
    // Offsets and sizes read from the undamaged header, so damages can be aimed relative to them.
    size_t FileTable() const { return plain.header().fileTableOffset; }
    size_t DirectoryTable() const { return plain.header().directoryTableOffset; }
    std::uint32_t TableSize() const { return plain.header().tableSize; }
    std::uint32_t FileSize() const { return static_cast<std::uint32_t>(plain.bytes().size()); }

    ScopedDataFolder folder;
    PlainArchive plain;
};

TEST_F(DamagedArchiveTest, UndamagedArchiveOpens) {
    const auto archive = Open(plain.bytes());
    ASSERT_TRUE(archive);
    EXPECT_EQ(Text(*archive->ReadFile("a.csv")), CsvText());
    EXPECT_EQ(Text(*archive->ReadFile("Sub/c.txt")), "c");
}

struct Damage {
    const char* name;
    std::function<void(DamagedArchiveTest&, PlainArchive&)> apply;
};

void PrintTo(const Damage& row, std::ostream* out) { *out << row.name; }

// Each row edits the packed bytes, after which the archive must fail to open.
class RefusedArchiveTest : public DamagedArchiveTest, public testing::WithParamInterface<Damage> {};

TEST_P(RefusedArchiveTest, IsNoArchive) {
    GetParam().apply(*this, plain);
    EXPECT_FALSE(Open(plain.bytes()));
}

using T = DamagedArchiveTest;
using P = PlainArchive;

// As these rows use them, header fields are 4 table size, 12 table start, 16 file table and 20
// directory table. File entry fields are 0 name offset, 4 the field FileTurnedFolder sets to 16,
// 32 data or subfolder offset, 36 data size and 40 packed size, where 8 sits below the 9-byte
// compressed header.
INSTANTIATE_TEST_SUITE_P(
    Damages, RefusedArchiveTest,
    testing::Values(
        Damage{"TableSizePastTheEnd", [](T& t, P& p) { p.SetHeaderField(4, t.TableSize() + 1); }},
        Damage{"TableStartPastTheEnd", [](T& t, P& p) { p.SetHeaderField(12, t.FileSize()); }},
        Damage{"FileTablePastTheBlock",
               [](T& t, P& p) { p.SetHeaderField(16, t.TableSize() - 8); }},
        Damage{"DirectoryTablePastTheBlock",
               [](T& t, P& p) { p.SetHeaderField(20, t.TableSize() - 8); }},
        Damage{"HugeEntryCount",
               [](T& t, P& p) { p.SetTableField(t.DirectoryTable() + kRoot + 8, 0x10000000); }},
        Damage{"EntryCountOneTooMany",
               [](T& t, P& p) { p.SetTableField(t.DirectoryTable() + kSub + 8, 2); }},
        Damage{"FirstEntryPastTheBlock",
               [](T& t, P& p) { p.SetTableField(t.DirectoryTable() + kRoot + 12, t.TableSize()); }},
        Damage{"NameOffsetPastTheBlock",
               [](T& t, P& p) { p.SetTableField(t.FileTable() + kEntryB, t.TableSize() - 2); }},
        Damage{"NameUnitsPastTheBlock", [](T&, P& p) { p.SetTableField16(0, 0xFFFF); }},
        Damage{"NameOfNoUnits", [](T&, P& p) { p.SetTableField16(0, 0); }},
        Damage{"DataOffsetPastTheEnd",
               [](T& t, P& p) { p.SetTableField(t.FileTable() + kEntryB + 32, t.FileSize()); }},
        Damage{"DataSizePastTheEnd",
               [](T& t, P& p) { p.SetTableField(t.FileTable() + kEntryB + 36, 0xFFFFFFF0); }},
        Damage{"PackedSizeBelowItsHeader",
               [](T& t, P& p) { p.SetTableField(t.FileTable() + kEntryA + 40, 8); }},
        Damage{"PackedSizePastTheEnd",
               [](T& t, P& p) { p.SetTableField(t.FileTable() + kEntryA + 40, 0xFFFFFFF0); }},
        Damage{"SubfolderIsTheRoot",
               [](T& t, P& p) { p.SetTableField(t.FileTable() + kEntrySub + 32, kRoot); }},
        Damage{"SubfolderListsItself",
               [](T& t, P& p) {
                   // Sub's first entry now points at Sub's own entry, a loop back into the tree.
                   p.SetTableField(t.DirectoryTable() + kSub + 12,
                                   static_cast<std::uint32_t>(kEntrySub));
               }},
        Damage{"SubfolderPastTheBlock",
               [](T& t, P& p) { p.SetTableField(t.FileTable() + kEntrySub + 32, 0x7FFFFFF0); }},
        Damage{"WrongParent",
               [](T& t, P& p) { p.SetTableField(t.DirectoryTable() + kSub + 4, kSub); }},
        Damage{"WrongSelf", [](T& t, P& p) { p.SetTableField(t.DirectoryTable() + kSub, kRoot); }},
        Damage{"RootWithParent",
               [](T& t, P& p) { p.SetTableField(t.DirectoryTable() + kRoot + 4, kSub); }},
        Damage{"FileTurnedFolder",
               [](T& t, P& p) { p.SetTableField(t.FileTable() + kEntryC + 4, 16); }}),
    RowName());

// Raising the stored unpacked size by one makes it disagree with the entry, so a.csv is refused
// while the archive still opens and b.bin still reads.
TEST_F(DamagedArchiveTest, DamagedCompressedFileIsNotRead) {
    std::vector<std::uint8_t> stored = plain.StoredData(kEntryA);
    ka::WriteU32(stored.data(), static_cast<std::uint32_t>(CsvText().size()) + 1);
    plain.SetStoredData(kEntryA, stored);
    const auto archive = Open(plain.bytes());
    ASSERT_TRUE(archive);
    EXPECT_FALSE(archive->ReadFile("a.csv"));
    EXPECT_EQ(Text(*archive->ReadFile("b.bin")), "\x01\x02\x03\x04");
}

TEST_F(DamagedArchiveTest, FileClaimingMoreThanTheSizeLimitIsMissing) {
    const std::uint32_t huge = ka::Archive::kMaxFileSize + 1;
    std::vector<std::uint8_t> stored = plain.StoredData(kEntryA);
    ka::WriteU32(stored.data(), huge);
    plain.SetStoredData(kEntryA, stored);
    // The entry's size is raised to match the stored header, so only the size limit refuses a.csv,
    // and FileSize reports -1 for it.
    plain.SetTableField(FileTable() + kEntryA + 36, huge);
    const auto archive = Open(plain.bytes());
    ASSERT_TRUE(archive);
    EXPECT_FALSE(archive->ReadFile("a.csv"));
    EXPECT_EQ(archive->FileSize("a.csv"), -1);
    EXPECT_EQ(Text(*archive->ReadFile("b.bin")), "\x01\x02\x03\x04");
}

TEST_F(DamagedArchiveTest, TruncatedAnywhereIsNoArchive) {
    const std::vector<std::uint8_t> whole = plain.bytes();
    // Every prefix, from zero bytes up to one byte short of the whole, must be refused.
    for (size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(Open(std::vector<std::uint8_t>(whole.begin(), whole.begin() + length)))
            << "length " << length;
    }
}

TEST_F(DamagedArchiveTest, EveryChangedByteIsReadSafely) {
    const std::vector<std::uint8_t> whole = plain.bytes();
    for (size_t at = 0; at < whole.size(); ++at) {
        // Each byte is flipped in its low bit, its high bit and all eight bits; archives that
        // still open must read every path, including one that leaves Sub by '..'.
        for (std::uint8_t change : {0x01, 0x80, 0xFF}) {
            std::vector<std::uint8_t> bytes = whole;
            bytes[at] ^= change;
            if (const auto archive = Open(bytes)) {
                for (const char* path : {"a.csv", "b.bin", "Sub/c.txt", "Sub/../a.csv"}) {
                    const auto contents = archive->ReadFile(path);
                    if (contents) {
                        // a.csv is the largest file in Tree, so no read may return more bytes than
                        // it holds.
                        EXPECT_LE(contents->size(), CsvText().size()) << at;
                    }
                }
            }
        }
    }
}

}  // namespace

// Trees packed by the archive writer and read back through the kit's
// resource access, in every version the reader knows.
#include <gtest/gtest.h>

#include <random>

#include "archive_fixture.h"
#include "scoped_data_folder.h"
#include "shell/archive/archive_name.h"
#include "shell/archive/archive_reader.h"
#include "shell/kit/kit_file.h"
#include "shell/kit/kit_resource.h"
#include "shell/shift_jis_text.h"

namespace {

using namespace archive_test;

// A fixed seed gives the same 3000 bytes on every call, so the expected contents match the packed
// ones.
std::string RandomText(size_t count) {
    std::mt19937 random(11);
    std::string text(count, '\0');
    for (char& byte : text) byte = static_cast<char>(random());
    return text;
}

// The second copy repeats the first at distance 256.
std::string EveryByteValue() {
    std::string text;
    for (int value = 0; value < 256; ++value) text += static_cast<char>(value);
    return text + text;
}

std::string CsvText() {
    // The first line is 25 characters before its CRLF, which is what the ReadLine test expects.
    std::string text = "SupplyDataBase,,,,,,,,,,,\r\n";
    for (int line = 0; line < 100; ++line)
        text += ShiftJis("3,職人たちの祭り,18,19,20,21,22,23,24,25,26,27\r\n");
    return text;
}

// Mixed-case names, a name of exactly four characters, an empty file, a
// file that compresses and one that does not, bytes of every value, nested
// folders, and Shift-JIS names whose second bytes are backslashes.
ka::ArchiveFolder SampleTree() {
    return Folder(
        "",
        {{"Readme.TXT", "read me"}, {"abcd", "four"}, {"empty.csv", ""}, {"big.csv", CsvText()}},
        {Folder(
             "Sub", {{"Mixed.Case.csv", "mixed"}},
             {Folder("Deeper", {{"Leaf.png", RandomText(3000)}, {"Every.bin", EveryByteValue()}})}),
         Folder(ShiftJis("ソフト"), {{ShiftJis("表.csv"), "double-byte"}})});
}

struct Lookup {
    const char* name;
    std::string path;
    std::optional<std::string> contents;
};

std::vector<Lookup> Lookups() {
    // "abc" shares its first bytes with "abcd" but must not match it, and ".." at the root finds
    // nothing rather than leaving the archive.
    return {
        {"NameAsStored", "Readme.TXT", "read me"},
        {"LowerCase", "readme.txt", "read me"},
        {"UpperCase", "README.TXT", "read me"},
        {"FourCharacterName", "ABCD", "four"},
        {"ThreeCharacterPrefixOfIt", "abc", std::nullopt},
        {"EmptyFile", "empty.csv", ""},
        {"CompressedFile", "big.csv", CsvText()},
        {"StoredFile", "sub/deeper/leaf.png", RandomText(3000)},
        {"EveryByteValue", "Sub\\Deeper\\Every.bin", EveryByteValue()},
        {"DotAndDotDot", "Sub/./Deeper/../Mixed.Case.csv", "mixed"},
        {"LeadingSeparatorIsTheRoot", "/Sub/mixed.case.csv", "mixed"},
        {"DotDotAtTheRoot", "../abcd", std::nullopt},
        {"DoubleByteNames", ShiftJis("ソフト/表.csv"), "double-byte"},
        {"FolderIsNoFile", "Sub", std::nullopt},
        {"TrailingSeparator", "Sub/", std::nullopt},
        {"FileIsNoFolder", "abcd/x", std::nullopt},
        {"MissingFile", "Sub/none.csv", std::nullopt},
    };
}

class ArchiveRoundTrip : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // Each version packs the same tree as Res.dat, so resource paths under Res/ reach it.
        archive = Pack(SampleTree(), GetParam());
        WriteBytes("Res.dat", archive);
    }
    ScopedDataFolder folder;
    ArchiveSettingsScope settings;
    std::vector<std::uint8_t> archive;
};

TEST_P(ArchiveRoundTrip, EveryLookupFindsTheFileOrNothing) {
    // Opened directly with the test key, without resource lookup.
    const auto opened = ka::Archive::Open("Res.dat", ka::MakeWorkingKey(kTestKey));
    ASSERT_TRUE(opened);
    for (const Lookup& lookup : Lookups()) {
        SCOPED_TRACE(lookup.name);
        const auto contents = opened->ReadFile(lookup.path);
        ASSERT_EQ(contents.has_value(), lookup.contents.has_value());
        if (contents) {
            EXPECT_TRUE(Text(*contents) == *lookup.contents);
        }
        // FileSize must agree: the text's length, or -1 wherever the read found nothing.
        EXPECT_EQ(opened->FileSize(lookup.path),
                  lookup.contents ? static_cast<long long>(lookup.contents->size()) : -1);
    }
}

TEST_P(ArchiveRoundTrip, ResourcePathsReadTheArchive) {
    // The resource path names the archive by its folder, Res, and names inside it in any case.
    EXPECT_EQ(Text(*kit::ReadResource("Res/sub/MIXED.case.csv")), "mixed");
    EXPECT_EQ(kit::ResourceSize("Res/big.csv"), static_cast<long long>(CsvText().size()));
    const int handle = kit::OpenFile("Res/big.csv");
    ASSERT_GT(handle, 0);
    char line[64];
    // ReadLine returns 25, the header line's length, and leaves the line without its CRLF.
    EXPECT_EQ(kit::ReadLine(line, sizeof line, handle), 25);
    EXPECT_STREQ(line, "SupplyDataBase,,,,,,,,,,,");
    kit::CloseFile(handle);
}

TEST_P(ArchiveRoundTrip, CompressesOnlyWhereItPays) {
    PlainArchive plain(archive);
    const ka::Header header = plain.header();
    const size_t entrySize = ka::FileEntrySize(header.version);
    int compressed = 0, stored = 0;
    // File entries fill the table from the file table up to the directory table, one per entrySize
    // bytes; each is copied field by field and parsed for the header's version.
    for (size_t at = header.fileTableOffset; at < header.directoryTableOffset; at += entrySize) {
        const ka::FileEntry entry = [&] {
            std::vector<std::uint8_t> bytes(entrySize);
            for (size_t field = 0; field < entrySize; field += 4) {
                ka::WriteU32(bytes.data() + field, plain.TableField(at + field));
            }
            return ka::ParseFileEntry(bytes.data(), header.version);
        }();
        // Sub, Deeper and the double-byte folder are skipped.
        if (entry.IsDirectory()) continue;
        ++(ka::IsCompressed(entry, header.version) ? compressed : stored);
    }
    // Only the CSV text and the twice repeated byte values pay.
    EXPECT_EQ(compressed, GetParam() >= 2 ? 2 : 0);
    // SampleTree holds eight files: four at the root, one in Sub, two in Deeper and one in the
    // double-byte folder.
    EXPECT_EQ(compressed + stored, 8);
}

INSTANTIATE_TEST_SUITE_P(Versions, ArchiveRoundTrip, testing::Values(1, 2, 3, 4, 5),
                         [](const auto& info) { return "Version" + std::to_string(info.param); });

TEST(ArchiveNameTest, UnitsChecksumAndCase) {
    struct Row {
        std::string name;
        std::string upper;
        int units;
    };
    // "ア" is 0x83 0x41 and "ソ" is 0x83 0x5C: their second bytes stay as they are.
    for (const Row& row : std::vector<Row>{{"abc", "ABC", 1},
                                           {"abcd", "ABCD", 2},
                                           {"a.Png", "A.PNG", 2},
                                           {"\x83\x61z", "\x83\x61Z", 1},
                                           {"x1234567", "X1234567", 3}}) {
        // In "\x83\x61z" the 0x61 after the lead byte 0x83 stays lowercase, and only 'z' is
        // raised.
        const auto name = ka::MakeComparableName(row.name, ka::kShiftJisCodePage);
        ASSERT_TRUE(name);
        EXPECT_EQ(name->units, row.units) << row.name;
        // The upper name is zero-padded to units * 4 bytes, so "abcd" takes 8.
        std::string padded = row.upper + std::string(row.units * 4 - row.upper.size(), '\0');
        EXPECT_EQ(Text(name->upperName), padded);
        unsigned sum = 0;
        // The checksum is the plain sum of the upper name's bytes.
        for (unsigned char byte : row.upper) sum += byte;
        EXPECT_EQ(name->checksum, sum);
    }
    // An empty name is refused.
    EXPECT_FALSE(ka::MakeComparableName("", ka::kShiftJisCodePage));
}

TEST(ArchiveWriterTest, RefusesNamesThatCannotBeFound) {
    struct Row {
        const char* name;
        ka::ArchiveFolder tree;
    };
    // The writer must refuse each row by returning an error text and no bytes: two names that
    // differ only in case, a backslash inside a name, and a folder with an empty name.
    for (const Row& row :
         {Row{"SameNameInAnotherCase", Folder("", {{"a.png", "1"}, {"A.PNG", "2"}})},
          Row{"Backslash", Folder("", {{"a\\b", "1"}})},
          Row{"EmptyName", Folder("", {}, {Folder("", {})})}}) {
        const ka::BuiltArchive built = ka::BuildArchive(row.tree, ka::MakeWorkingKey(kTestKey));
        EXPECT_NE(built.error, "") << row.name;
        EXPECT_TRUE(built.bytes.empty()) << row.name;
    }
}

}  // namespace

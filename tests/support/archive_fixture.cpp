/*
 * Builds trees and packed bytes for the archive tests, and turns the archive settings on for as
 * long as a scope object lives. PlainArchive keeps a packed archive's scrambled bytes together
 * with its working key. A read copies a field's bytes, applies the key at that field's key
 * position and decodes them. A write encodes the value, applies the key and copies the bytes back.
 * This lets a test damage one header, table or data field and leave the others as built. Each
 * table or data access unscrambles the header again, so it follows any header field a test has
 * just changed.
 */
#include "archive_fixture.h"

#include <gtest/gtest.h>

#include <fstream>

#include "shell/kit/kit_archive.h"
#include "shell/kit/kit_system.h"

namespace archive_test {

// The text from which Pack and PlainArchive make their default working key.
const char kTestKey[] = "quillmoss";

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

ka::ArchiveFolder Folder(const std::string& name, const std::map<std::string, std::string>& files,
                         std::vector<ka::ArchiveFolder> folders) {
    ka::ArchiveFolder folder;
    folder.name = name;
    for (const auto& [fileName, contents] : files)
        folder.files.push_back({fileName, Bytes(contents)});
    folder.folders = std::move(folders);
    return folder;
}

std::vector<std::uint8_t> Pack(const ka::ArchiveFolder& root, int version,
                               const ka::WorkingKey& key) {
    ka::BuiltArchive built = ka::BuildArchive(root, key, version);
    // EXPECT rather than ASSERT, because ASSERT_* needs a function that returns void; on a build
    // error the test fails and the bytes are still returned.
    EXPECT_EQ(built.error, "");
    return built.bytes;
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // Binary mode stops newline translation on Windows, and trunc drops whatever a previous test
    // left at the path.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

ArchiveSettingsScope::ArchiveSettingsScope(const std::string& keyText) {
    kit::UseArchiveFiles(true);
    kit::SetArchiveExtension("dat");
    kit::SetArchiveKey(keyText);
}

// Ending the kit puts every archive setting back to its default.
ArchiveSettingsScope::~ArchiveSettingsScope() { kit::End(); }

PlainArchive::PlainArchive(std::vector<std::uint8_t> bytes, const ka::WorkingKey& key)
    : bytes_(std::move(bytes)), key_(key) {}

ka::Header PlainArchive::header() const {
    // The archive must be at least kMaxHeaderSize bytes long. The header is keyed from position 0
    // because it starts the file.
    std::vector<std::uint8_t> start(bytes_.begin(), bytes_.begin() + ka::kMaxHeaderSize);
    ka::ApplyKey(start.data(), start.size(), key_, 0);
    return ka::ParseHeader(start.data());
}

std::uint32_t PlainArchive::Field(size_t fileOffset, std::uint64_t keyPosition, size_t size) const {
    // Zeroing the array means a two-byte field still decodes with zeros in the bytes that ReadU32
    // reads but the copy does not fill.
    std::uint8_t field[4] = {};
    std::copy(bytes_.begin() + fileOffset, bytes_.begin() + fileOffset + size, field);
    ka::ApplyKey(field, size, key_, keyPosition);
    return ka::ReadU32(field);
}

void PlainArchive::SetField(size_t fileOffset, std::uint64_t keyPosition, std::uint32_t value,
                            size_t size) {
    // Only the first size bytes that WriteU32 produced are keyed and copied, so a 16-bit write
    // replaces two bytes and leaves the rest of the archive as it was.
    std::uint8_t field[4];
    ka::WriteU32(field, value);
    ka::ApplyKey(field, size, key_, keyPosition);
    std::copy(field, field + size, bytes_.begin() + fileOffset);
}

void PlainArchive::SetHeaderField(size_t offset, std::uint32_t value) {
    // In the header, the file offset and the key position are the same number because the header
    // is keyed from position 0.
    SetField(offset, offset, value, 4);
}

std::uint32_t PlainArchive::TableField(size_t offset) const {
    const ka::Header plain = header();
    // The table block lies at nameTableStart in the file, but its key stream starts at
    // TableBlockKeyPosition, so the same offset is added to two different bases.
    return Field(plain.nameTableStart + offset, ka::TableBlockKeyPosition(plain) + offset, 4);
}

void PlainArchive::SetTableField(size_t offset, std::uint32_t value) {
    const ka::Header plain = header();
    SetField(plain.nameTableStart + offset, ka::TableBlockKeyPosition(plain) + offset, value, 4);
}

void PlainArchive::SetTableField16(size_t offset, std::uint16_t value) {
    const ka::Header plain = header();
    SetField(plain.nameTableStart + offset, ka::TableBlockKeyPosition(plain) + offset, value, 2);
}

std::vector<std::uint8_t> PlainArchive::StoredData(size_t entryOffset) const {
    const ka::Header plain = header();
    const size_t entry = plain.fileTableOffset + entryOffset;
    ka::FileEntry file;
    // The entry's fields at 32, 36 and 40 hold the data offset, data size and packed size. Version
    // 1 entries have no packed size, so they count as stored uncompressed, and StoredSize picks
    // the length from these.
    file.dataOffset = TableField(entry + 32);
    file.dataSize = TableField(entry + 36);
    file.packedSize = plain.version >= 2 ? TableField(entry + 40) : ka::kStoredUncompressed;
    // dataOffset counts from dataStart, not from the start of the file.
    const size_t start = plain.dataStart + file.dataOffset;
    std::vector<std::uint8_t> data(bytes_.begin() + start,
                                   bytes_.begin() + start + ka::StoredSize(file, plain.version));
    ka::ApplyKey(data.data(), data.size(), key_, ka::StoredDataKeyPosition(plain, file));
    return data;
}

void PlainArchive::SetStoredData(size_t entryOffset, const std::vector<std::uint8_t>& plainData) {
    const ka::Header plain = header();
    const size_t entry = plain.fileTableOffset + entryOffset;
    ka::FileEntry file;
    file.dataOffset = TableField(entry + 32);
    file.dataSize = TableField(entry + 36);
    // plainData.size() bytes are written at the data position and must fit inside bytes_. The
    // entry's table fields are not changed, so a test that changes the length also sets those
    // itself.
    std::vector<std::uint8_t> data = plainData;
    ka::ApplyKey(data.data(), data.size(), key_, ka::StoredDataKeyPosition(plain, file));
    std::copy(data.begin(), data.end(), bytes_.begin() + plain.dataStart + file.dataOffset);
}

}  // namespace archive_test

/*
 * Holds the byte layout shared by the reader and the packer: little-endian reads and writes built
 * up from the 16-bit pair, and parse and write pairs for the header, file entries and directory
 * entries at fixed field offsets. Fields added in later versions (the code page from 4, the packed
 * size from 2) are read and written only for those versions and otherwise take defaults. The
 * key-position helpers give where the scrambling of the table block and of each file's stored data
 * starts.
 */
#include "shell/archive/archive_format.h"

namespace archive {

// Version 4 adds the 4-byte code page at offset 24, and version 2 adds the 4-byte packed size at
// offset 40.
size_t HeaderSize(int version) { return version >= 4 ? 28 : 24; }
size_t FileEntrySize(int version) { return version >= 2 ? 44 : 40; }

std::uint16_t ReadU16(const std::uint8_t* at) {
    // Low byte first: the bytes 0x34, 0x12 give 0x1234.
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

std::uint32_t ReadU32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(ReadU16(at)) |
           (static_cast<std::uint32_t>(ReadU16(at + 2)) << 16);
}

std::uint64_t ReadU64(const std::uint8_t* at) {
    return static_cast<std::uint64_t>(ReadU32(at)) |
           (static_cast<std::uint64_t>(ReadU32(at + 4)) << 32);
}

void WriteU16(std::uint8_t* at, std::uint16_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

void WriteU32(std::uint8_t* at, std::uint32_t value) {
    WriteU16(at, static_cast<std::uint16_t>(value));
    WriteU16(at + 2, static_cast<std::uint16_t>(value >> 16));
}

void WriteU64(std::uint8_t* at, std::uint64_t value) {
    WriteU32(at, static_cast<std::uint32_t>(value));
    WriteU32(at + 4, static_cast<std::uint32_t>(value >> 32));
}

Header ParseHeader(const std::uint8_t* bytes) {
    Header header;
    header.magic = ReadU16(bytes);
    header.version = ReadU16(bytes + 2);
    header.tableSize = ReadU32(bytes + 4);
    header.dataStart = ReadU32(bytes + 8);
    header.nameTableStart = ReadU32(bytes + 12);
    header.fileTableOffset = ReadU32(bytes + 16);
    header.directoryTableOffset = ReadU32(bytes + 20);
    // Archives before version 4 carry no code page and are read as code page 932.
    header.codePage = header.version >= 4 ? ReadU32(bytes + 24) : kShiftJisCodePage;
    return header;
}

void WriteHeader(const Header& header, std::uint8_t* bytes) {
    WriteU16(bytes, header.magic);
    WriteU16(bytes + 2, header.version);
    WriteU32(bytes + 4, header.tableSize);
    WriteU32(bytes + 8, header.dataStart);
    WriteU32(bytes + 12, header.nameTableStart);
    WriteU32(bytes + 16, header.fileTableOffset);
    WriteU32(bytes + 20, header.directoryTableOffset);
    // Below version 4 only 24 bytes are written, matching HeaderSize.
    if (header.version >= 4) WriteU32(bytes + 24, header.codePage);
}

FileEntry ParseFileEntry(const std::uint8_t* bytes, int version) {
    FileEntry entry;
    entry.nameOffset = ReadU32(bytes);
    entry.attributes = ReadU32(bytes + 4);
    entry.createTime = ReadU64(bytes + 8);
    entry.accessTime = ReadU64(bytes + 16);
    entry.writeTime = ReadU64(bytes + 24);
    entry.dataOffset = ReadU32(bytes + 32);
    entry.dataSize = ReadU32(bytes + 36);
    // Before version 2 the sentinel marks the entry as uncompressed, so IsCompressed is false for
    // it.
    entry.packedSize = version >= 2 ? ReadU32(bytes + 40) : kStoredUncompressed;
    return entry;
}

void WriteFileEntry(const FileEntry& entry, int version, std::uint8_t* bytes) {
    WriteU32(bytes, entry.nameOffset);
    WriteU32(bytes + 4, entry.attributes);
    WriteU64(bytes + 8, entry.createTime);
    WriteU64(bytes + 16, entry.accessTime);
    WriteU64(bytes + 24, entry.writeTime);
    WriteU32(bytes + 32, entry.dataOffset);
    WriteU32(bytes + 36, entry.dataSize);
    if (version >= 2) WriteU32(bytes + 40, entry.packedSize);
}

DirectoryEntry ParseDirectoryEntry(const std::uint8_t* bytes) {
    return DirectoryEntry{ReadU32(bytes), ReadU32(bytes + 4), ReadU32(bytes + 8),
                          ReadU32(bytes + 12)};
}

void WriteDirectoryEntry(const DirectoryEntry& entry, std::uint8_t* bytes) {
    WriteU32(bytes, entry.selfOffset);
    WriteU32(bytes + 4, entry.parentOffset);
    WriteU32(bytes + 8, entry.entryCount);
    WriteU32(bytes + 12, entry.firstEntryOffset);
}

bool IsCompressed(const FileEntry& entry, int version) {
    // Both the version and the sentinel are checked, so packedSize counts only where the format
    // stores it.
    return version >= 2 && entry.packedSize != kStoredUncompressed;
}

std::uint32_t StoredSize(const FileEntry& entry, int version) {
    // For a compressed file, packedSize is the length of the stored form including its 9-byte
    // header; otherwise the data is kept as it is and dataSize bytes are stored.
    return IsCompressed(entry, version) ? entry.packedSize : entry.dataSize;
}

std::uint64_t TableBlockKeyPosition(const Header& header) {
    // From version 5 the table block is scrambled as if it started at key position 0; earlier
    // versions use its file offset.
    return header.version >= 5 ? 0 : header.nameTableStart;
}

std::uint64_t StoredDataKeyPosition(const Header& header, const FileEntry& entry) {
    // From version 5 a file's stored data starts at the key position equal to its unpacked size,
    // so with the 12-byte key a 100-byte file starts at key byte 4. Earlier versions use the file
    // offset dataStart + dataOffset.
    if (header.version >= 5) return entry.dataSize;
    return static_cast<std::uint64_t>(header.dataStart) + entry.dataOffset;
}

}  // namespace archive

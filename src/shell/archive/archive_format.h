#pragma once
// The layout of a resource archive: a header at offset 0, the stored data of
// the files from dataStart, and a table block at nameTableStart holding the
// name table (at block offset 0), the file table and the directory table.
// Numbers are little-endian. The reader and the packer share these.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/archive/archive_key.h"

namespace archive {

const std::uint16_t kMagic = 0x5844;  // "DX"
const std::uint16_t kNewestVersion = 5;
const std::uint32_t kDirectoryAttribute = 16;
const std::uint32_t kFileAttribute = 32;
const std::uint32_t kStoredUncompressed = 0xFFFFFFFF;
const std::uint32_t kNoParent = 0xFFFFFFFF;
const size_t kDirectoryEntrySize = 16;
const size_t kCompressedHeaderSize = 9;
const size_t kMaxHeaderSize = 28;
const std::uint32_t kShiftJisCodePage = 932;

// Header sizes and file entry sizes differ between versions.
size_t HeaderSize(int version);
size_t FileEntrySize(int version);

struct Header {
    std::uint16_t magic = kMagic;
    std::uint16_t version = kNewestVersion;
    std::uint32_t tableSize = 0;
    std::uint32_t dataStart = 0;
    std::uint32_t nameTableStart = 0;
    std::uint32_t fileTableOffset = 0;
    std::uint32_t directoryTableOffset = 0;
    std::uint32_t codePage = kShiftJisCodePage;  // from version 4 on
};

struct FileEntry {
    std::uint32_t nameOffset = 0;
    std::uint32_t attributes = 0;
    std::uint64_t createTime = 0;
    std::uint64_t accessTime = 0;
    std::uint64_t writeTime = 0;
    std::uint32_t dataOffset = 0;  // a directory's: its entry in the directory table
    std::uint32_t dataSize = 0;
    std::uint32_t packedSize = kStoredUncompressed;  // from version 2 on

    bool IsDirectory() const { return (attributes & kDirectoryAttribute) != 0; }
};

struct DirectoryEntry {
    std::uint32_t selfOffset = 0;
    std::uint32_t parentOffset = kNoParent;
    std::uint32_t entryCount = 0;
    std::uint32_t firstEntryOffset = 0;
};

std::uint16_t ReadU16(const std::uint8_t* at);
std::uint32_t ReadU32(const std::uint8_t* at);
std::uint64_t ReadU64(const std::uint8_t* at);
void WriteU16(std::uint8_t* at, std::uint16_t value);
void WriteU32(std::uint8_t* at, std::uint32_t value);
void WriteU64(std::uint8_t* at, std::uint64_t value);

// Parsing reads HeaderSize / FileEntrySize / kDirectoryEntrySize bytes of
// the given version; writing fills as many. The version of a header is taken
// from its own field.
Header ParseHeader(const std::uint8_t* bytes);
void WriteHeader(const Header& header, std::uint8_t* bytes);
FileEntry ParseFileEntry(const std::uint8_t* bytes, int version);
void WriteFileEntry(const FileEntry& entry, int version, std::uint8_t* bytes);
DirectoryEntry ParseDirectoryEntry(const std::uint8_t* bytes);
void WriteDirectoryEntry(const DirectoryEntry& entry, std::uint8_t* bytes);

// Whether a file's stored data is compressed.
bool IsCompressed(const FileEntry& entry, int version);
// The bytes of a file kept in the data area: compressed or as they are.
std::uint32_t StoredSize(const FileEntry& entry, int version);

// Key positions: header bytes always use their file offset; these give the
// position of the first byte of the table block and of a file's stored data.
std::uint64_t TableBlockKeyPosition(const Header& header);
std::uint64_t StoredDataKeyPosition(const Header& header, const FileEntry& entry);

}  // namespace archive

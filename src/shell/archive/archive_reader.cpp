/*
 * Opens resource archives and reads files from them. Open reads the start of the file, picks
 * whichever of the derived and the fixed working key shows the magic, then reads the header and
 * the table block. It unscrambles the table and keeps it in memory once the tree check passes.
 * FindFile walks an inner path through that table from directory 0, matching each name in its
 * compared form. ReadFile then reopens the archive, reads the file's stored bytes, unscrambles
 * them from the file's key position and decompresses them when the entry is compressed.
 */
#include "shell/archive/archive_reader.h"

#include <cstring>
#include <fstream>

#include "shell/archive/archive_compression.h"
#include "shell/archive/archive_name.h"
#include "shell/archive/archive_table.h"

namespace archive {
namespace {

const size_t kMagicAndVersionSize = 8;

std::optional<std::vector<std::uint8_t>> ReadRange(std::istream& in, std::uint64_t offset,
                                                   size_t size) {
    std::vector<std::uint8_t> bytes(size);
    // Clears failure flags left by earlier reads so the seek and read can succeed; a short read
    // gives nothing.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (!in || static_cast<size_t>(in.gcount()) != size) return std::nullopt;
    return bytes;
}

std::uint64_t SizeOf(std::istream& in) {
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure, which is read here as an empty file. The stream is left at its
    // end, and later reads seek first.
    return size < 0 ? 0 : static_cast<std::uint64_t>(size);
}

// The working key under which the first bytes show the magic, if any.
std::optional<WorkingKey> KeyShowingMagic(const std::vector<std::uint8_t>& start,
                                          const WorkingKey& derived) {
    for (const WorkingKey& key : {derived, FixedWorkingKey()}) {
        // Each key works on a fresh copy because ApplyKey changes the bytes in place; the derived
        // key is tried first.
        std::vector<std::uint8_t> bytes = start;
        ApplyKey(bytes.data(), bytes.size(), key, 0);
        if (ReadU16(bytes.data()) == kMagic) return key;
    }
    return std::nullopt;
}

std::optional<Header> ReadHeader(std::istream& in, std::uint64_t fileSize, const WorkingKey& key) {
    auto start = ReadRange(in, 0, kMagicAndVersionSize);
    if (!start) return std::nullopt;
    ApplyKey(start->data(), start->size(), key, 0);
    const std::uint16_t version = ReadU16(start->data() + 2);
    // The version in the first 8 bytes sets the header size, 24 or 28 bytes, before the full
    // header is read.
    if (version > kNewestVersion || fileSize < HeaderSize(version)) return std::nullopt;
    auto bytes = ReadRange(in, 0, HeaderSize(version));
    if (!bytes) return std::nullopt;
    // Header bytes use their file offset as key position, which starts at 0 here.
    ApplyKey(bytes->data(), bytes->size(), key, 0);
    return ParseHeader(bytes->data());
}

}  // namespace

Archive::Archive(std::string path, const Header& header, std::vector<std::uint8_t> table,
                 const WorkingKey& key)
    : path_(std::move(path)), header_(header), table_(std::move(table)), key_(key) {}

std::unique_ptr<Archive> Archive::Open(const std::string& path, const WorkingKey& derivedKey) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    const std::uint64_t fileSize = SizeOf(in);
    auto start = ReadRange(in, 0, kMagicAndVersionSize);
    if (!start) return nullptr;
    const auto key = KeyShowingMagic(*start, derivedKey);
    if (!key) return nullptr;
    const auto header = ReadHeader(in, fileSize, *key);
    if (!header) return nullptr;
    // The sum is taken in 64 bits so a large offset plus size cannot wrap round and pass the
    // bound.
    const std::uint64_t tableEnd = std::uint64_t{header->nameTableStart} + header->tableSize;
    if (tableEnd > fileSize) return nullptr;
    auto table = ReadRange(in, header->nameTableStart, header->tableSize);
    if (!table) return nullptr;
    ApplyKey(table->data(), table->size(), *key, TableBlockKeyPosition(*header));
    // The tree check also gets the file size, and no archive is built unless it passes.
    if (!IsSoundTree(TableView(*header, *table), fileSize)) return nullptr;
    return std::unique_ptr<Archive>(new Archive(path, *header, std::move(*table), *key));
}

std::optional<FileEntry> Archive::FindEntry(std::uint32_t directory, const std::string& name,
                                            bool wantDirectory) const {
    const auto wanted = MakeComparableName(name, header_.codePage);
    if (!wanted) return std::nullopt;
    const TableView table(header_, table_);
    const DirectoryEntry listing = table.Directory(directory);
    for (std::uint64_t index = 0; index < listing.entryCount; ++index) {
        const FileEntry entry =
            table.File(listing.firstEntryOffset + index * table.FileEntrySize());
        // Files and folders are looked for separately, so a file and a folder with the same name
        // are told apart.
        if (entry.IsDirectory() != wantDirectory) continue;
        // Units and checksum reject most names cheaply before the byte comparison, which also
        // covers the zero padding.
        if (table.NameUnits(entry.nameOffset) != wanted->units ||
            table.NameChecksum(entry.nameOffset) != wanted->checksum) {
            continue;
        }
        if (std::memcmp(table.UpperName(entry.nameOffset), wanted->upperName.data(),
                        wanted->upperName.size()) == 0) {
            return entry;
        }
    }
    return std::nullopt;
}

std::optional<std::uint32_t> Archive::StepInto(std::uint32_t directory,
                                               const std::string& part) const {
    if (part.empty() || part == ".") return directory;
    if (part == "..") {
        // At the root the parent is kNoParent, so ".." fails there.
        const std::uint32_t parent = TableView(header_, table_).Directory(directory).parentOffset;
        if (parent == kNoParent) return std::nullopt;
        return parent;
    }
    const auto entry = FindEntry(directory, part, true);
    if (!entry) return std::nullopt;
    // A folder's dataOffset is its entry in the directory table, which is what Directory takes.
    return entry->dataOffset;
}

std::optional<FileEntry> Archive::FindFile(const std::string& innerPath) const {
    const std::vector<std::string> parts = SplitPath(innerPath, header_.codePage);
    // SplitPath returns at least one part. A trailing separator leaves an empty last name, which
    // is refused.
    const std::string& name = parts.back();
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    // Directory 0 is the root. A leading separator gives an empty first part, and StepInto stays
    // at the root for it.
    std::uint32_t directory = 0;
    for (size_t index = 0; index + 1 < parts.size(); ++index) {
        const auto next = StepInto(directory, parts[index]);
        if (!next) return std::nullopt;
        directory = *next;
    }
    const auto entry = FindEntry(directory, name, false);
    // Both sizes must be within kMaxFileSize before anything is read.
    if (!entry || entry->dataSize > kMaxFileSize || StoredSize(*entry, header_.version) > kMaxFileSize)
        return std::nullopt;
    return entry;
}

std::optional<std::vector<std::uint8_t>> Archive::ReadFile(const std::string& innerPath) const {
    const auto entry = FindFile(innerPath);
    if (!entry) return std::nullopt;
    // Each read opens a fresh stream; if opening fails, ReadRange fails and gives nothing.
    std::ifstream in(path_, std::ios::binary);
    const std::uint32_t storedSize = StoredSize(*entry, header_.version);
    auto stored = ReadRange(in, std::uint64_t{header_.dataStart} + entry->dataOffset, storedSize);
    if (!stored) return std::nullopt;
    ApplyKey(stored->data(), stored->size(), key_, StoredDataKeyPosition(header_, *entry));
    if (!IsCompressed(*entry, header_.version)) return stored;
    return Decompress(stored->data(), stored->size(), entry->dataSize);
}

long long Archive::FileSize(const std::string& innerPath) const {
    const auto entry = FindFile(innerPath);
    // -1 marks a path with no such file.
    return entry ? static_cast<long long>(entry->dataSize) : -1;
}

}  // namespace archive

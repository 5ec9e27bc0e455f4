#pragma once
// Helpers for the archive tests: trees to pack, archives written into the
// working directory, the archive settings for one test, and the plain view
// of an archive's numbers for tests that damage them.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "shell/archive/archive_format.h"
#include "shell/archive/archive_key.h"
#include "shell/archive/archive_writer.h"

namespace archive_test {

namespace ka = ::archive;

extern const char kTestKey[];

std::vector<std::uint8_t> Bytes(const std::string& text);
std::string Text(const std::vector<std::uint8_t>& bytes);

// A folder with the given files (name to contents) and subfolders.
ka::ArchiveFolder Folder(const std::string& name, const std::map<std::string, std::string>& files,
                         std::vector<ka::ArchiveFolder> folders = {});

// The archive of the tree, built with the test key; the test fails on a
// build error.
std::vector<std::uint8_t> Pack(const ka::ArchiveFolder& root, int version = 5,
                               const ka::WorkingKey& key = ka::MakeWorkingKey(kTestKey));
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Archives on, extension "dat" and the key while the object lives; archives
// off and no key afterwards.
class ArchiveSettingsScope {
public:
    explicit ArchiveSettingsScope(const std::string& keyText = kTestKey);
    ~ArchiveSettingsScope();
};

// An archive's numbers as they are before scrambling, read and changed in
// place at their key positions.
class PlainArchive {
public:
    PlainArchive(std::vector<std::uint8_t> bytes,
                 const ka::WorkingKey& key = ka::MakeWorkingKey(kTestKey));

    ka::Header header() const;
    void SetHeaderField(size_t offset, std::uint32_t value);
    // Offsets inside the table block.
    std::uint32_t TableField(size_t offset) const;
    void SetTableField(size_t offset, std::uint32_t value);
    void SetTableField16(size_t offset, std::uint16_t value);
    // The stored data of the file whose entry is at the file-table offset.
    std::vector<std::uint8_t> StoredData(size_t entryOffset) const;
    void SetStoredData(size_t entryOffset, const std::vector<std::uint8_t>& plain);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::uint32_t Field(size_t fileOffset, std::uint64_t keyPosition, size_t size) const;
    void SetField(size_t fileOffset, std::uint64_t keyPosition, std::uint32_t value, size_t size);

    std::vector<std::uint8_t> bytes_;
    ka::WorkingKey key_;
};

}  // namespace archive_test

#pragma once
// Writing resource archives from a tree of folders and files in memory.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/archive/archive_key.h"

namespace archive {

struct ArchiveFile {
    std::string name;
    std::vector<std::uint8_t> contents;
    std::uint64_t writeTime = 0;  // 100 ns steps since 1601-01-01 UTC
};

struct ArchiveFolder {
    std::string name;  // not stored for the root
    std::vector<ArchiveFile> files;
    std::vector<ArchiveFolder> folders;
    std::uint64_t writeTime = 0;
};

struct BuiltArchive {
    std::vector<std::uint8_t> bytes;
    std::string error;  // empty when the archive was built
};

// The archive holding the tree, scrambled with the key. Files are compressed
// where that makes them smaller (from version 2 on). Fails, with a message
// naming the entry, for an empty name or one with a slash or backslash, for
// two names of one folder that differ only in the case of ASCII letters, and
// for an archive that would exceed the format's 4 GiB.
BuiltArchive BuildArchive(const ArchiveFolder& root, const WorkingKey& key, int version = 5);

}  // namespace archive

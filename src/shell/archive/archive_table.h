#pragma once
// Bounds-checked access to the unscrambled table block of an archive, and
// the check that its directories form a tree whose every entry, name and
// file data lies inside the block and the archive file.
#include <cstdint>
#include <vector>

#include "shell/archive/archive_format.h"

namespace archive {

class TableView {
public:
    TableView(const Header& header, const std::vector<std::uint8_t>& block)
        : header_(header), block_(block) {}

    // Offsets are those of the tables: a directory's in the directory table,
    // a file entry's in the file table, a name's in the name table.
    bool HasDirectory(std::uint64_t offset) const;
    DirectoryEntry Directory(std::uint64_t offset) const;
    bool HasFileEntry(std::uint64_t offset) const;
    FileEntry File(std::uint64_t offset) const;
    // A name entry whose whole upperName lies in the block.
    bool HasName(std::uint64_t offset) const;
    std::uint16_t NameUnits(std::uint64_t offset) const;
    std::uint16_t NameChecksum(std::uint64_t offset) const;
    const std::uint8_t* UpperName(std::uint64_t offset) const;

    size_t FileEntrySize() const;
    const Header& header() const { return header_; }

private:
    bool Fits(std::uint64_t start, std::uint64_t size) const;

    const Header& header_;
    const std::vector<std::uint8_t>& block_;
};

// Whether every directory reachable from the root is reached once, through
// a directory entry of its parent, and names itself and its parent; every
// file entry belongs to one directory and has a readable name; and every
// file's stored data lies inside an archive file of fileSize bytes. Runs in
// time linear in the block's size.
bool IsSoundTree(const TableView& table, std::uint64_t fileSize);

}  // namespace archive

/*
 * Gives bounds-checked reads of an archive's unscrambled table block and checks that its
 * directories form a tree. TableView turns table-relative offsets into block positions using the
 * header's file and directory table offsets, and each Has check must pass before the matching
 * parse or pointer call reads those bytes. IsSoundTree runs a TreeCheck that starts at the root
 * directory and queues each subdirectory it finds through a directory-flagged file entry. A
 * directory or entry met twice fails the check, so a loop or a shared subtree ends the walk
 * instead of running forever.
 */
#include "shell/archive/archive_table.h"

#include <unordered_set>
#include <utility>

namespace archive {

// Start is checked first so that the subtraction cannot wrap; in a block of 100 bytes, Fits(96, 4)
// holds and Fits(97, 4) does not.
bool TableView::Fits(std::uint64_t start, std::uint64_t size) const {
    return start <= block_.size() && size <= block_.size() - start;
}

bool TableView::HasDirectory(std::uint64_t offset) const {
    return Fits(header_.directoryTableOffset + offset, kDirectoryEntrySize);
}

DirectoryEntry TableView::Directory(std::uint64_t offset) const {
    return ParseDirectoryEntry(block_.data() + header_.directoryTableOffset + offset);
}

bool TableView::HasFileEntry(std::uint64_t offset) const {
    return Fits(header_.fileTableOffset + offset, FileEntrySize());
}

FileEntry TableView::File(std::uint64_t offset) const {
    return ParseFileEntry(block_.data() + header_.fileTableOffset + offset, header_.version);
}

bool TableView::HasName(std::uint64_t offset) const {
    if (!Fits(offset, 4)) return false;
    const std::uint64_t units = NameUnits(offset);
    // A name is a 4-byte head (unit count, checksum) followed by units * 4 bytes of upper-case
    // name whose last byte must be zero, and a count of 0 is refused; with 3 units the entry spans
    // offset through offset + 15.
    return units > 0 && Fits(offset + 4, units * 4) && UpperName(offset)[units * 4 - 1] == 0;
}

std::uint16_t TableView::NameUnits(std::uint64_t offset) const {
    return ReadU16(block_.data() + offset);
}

std::uint16_t TableView::NameChecksum(std::uint64_t offset) const {
    return ReadU16(block_.data() + offset + 2);
}

const std::uint8_t* TableView::UpperName(std::uint64_t offset) const {
    return block_.data() + offset + 4;
}

size_t TableView::FileEntrySize() const { return archive::FileEntrySize(header_.version); }

namespace {

// A compressed entry must at least hold the compressed-data header. Its data begins at dataStart
// plus the entry's offset, summed in 64 bits so it cannot wrap, and must end within fileSize.
bool DataFits(const Header& header, const FileEntry& entry, std::uint64_t fileSize) {
    if (IsCompressed(entry, header.version) && entry.packedSize < kCompressedHeaderSize) {
        return false;
    }
    const std::uint64_t start = std::uint64_t{header.dataStart} + entry.dataOffset;
    return start <= fileSize && StoredSize(entry, header.version) <= fileSize - start;
}

// The walk of the tree: each directory and each file entry may be met once.
class TreeCheck {
public:
    TreeCheck(const TableView& table, std::uint64_t fileSize)
        : table_(table), fileSize_(fileSize) {}

    bool Run() {
        // The root sits at offset 0 of the directory table and has no parent; the stack order does
        // not matter because each directory is checked on its own.
        pending_.emplace_back(0, kNoParent);
        while (!pending_.empty()) {
            const auto [offset, parent] = pending_.back();
            pending_.pop_back();
            if (!CheckDirectory(offset, parent)) return false;
        }
        return true;
    }

private:
    bool CheckDirectory(std::uint32_t offset, std::uint32_t parent) {
        // A failed insert means the directory was already visited. The directory must also lie in
        // the block and name its own offset and the parent it was reached from.
        if (!directories_.insert(offset).second || !table_.HasDirectory(offset)) return false;
        const DirectoryEntry directory = table_.Directory(offset);
        if (directory.selfOffset != offset || directory.parentOffset != parent) return false;
        const std::uint64_t entrySize = table_.FileEntrySize();
        // Entries are contiguous from firstEntryOffset, so if the last one fits, all of them do;
        // with 3 entries of size s, the entry at first + 2s is the one checked.
        if (directory.entryCount > 0 &&
            !table_.HasFileEntry(directory.firstEntryOffset +
                                 (std::uint64_t{directory.entryCount} - 1) * entrySize)) {
            return false;
        }
        for (std::uint64_t index = 0; index < directory.entryCount; ++index) {
            if (!CheckEntry(directory.firstEntryOffset + index * entrySize, offset)) return false;
        }
        return true;
    }

    bool CheckEntry(std::uint64_t offset, std::uint32_t directory) {
        // An entry listed by two directories, or met twice, fails here.
        if (!entries_.insert(offset).second) return false;
        const FileEntry entry = table_.File(offset);
        if (!table_.HasName(entry.nameOffset)) return false;
        // A directory entry's dataOffset is the child's directory-table offset, and the child is
        // checked later with this directory as its expected parent.
        if (entry.IsDirectory()) {
            pending_.emplace_back(entry.dataOffset, directory);
            return true;
        }
        return DataFits(table_.header(), entry, fileSize_);
    }

    const TableView& table_;
    std::uint64_t fileSize_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pending_;
    std::unordered_set<std::uint32_t> directories_;
    std::unordered_set<std::uint64_t> entries_;
};

}  // namespace

bool IsSoundTree(const TableView& table, std::uint64_t fileSize) {
    return TreeCheck(table, fileSize).Run();
}

}  // namespace archive

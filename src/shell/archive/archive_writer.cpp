/*
 * Serialises an in-memory folder tree into a scrambled archive. ArchiveBuilder takes folders from
 * a queue in breadth-first order. For each folder it writes one directory entry, then a name and a
 * file entry per file, storing that file's keyed and possibly compressed data, then a name and a
 * directory-flagged entry per subfolder, which queues that subfolder. The name, file, directory
 * and data tables grow in separate buffers, and Assemble joins them after the header, fills in the
 * header's table offsets and keys the header and the table block. The first failure is kept in
 * error_ and stops all further work, and a failed build returns no bytes.
 */
#include "shell/archive/archive_writer.h"

#include <deque>
#include <limits>
#include <set>

#include "shell/archive/archive_compression.h"
#include "shell/archive/archive_format.h"
#include "shell/archive/archive_name.h"

namespace archive {
namespace {

// Header fields are 32-bit, so every offset and the archive's whole size must stay at or below
// this value.
const std::uint64_t kFormatLimit = std::numeric_limits<std::uint32_t>::max();

struct PendingFolder {
    const ArchiveFolder* folder;
    std::string path;  // for messages
    std::uint32_t offset;
    std::uint32_t parentOffset;
};

// Lays the tree out folder by folder, breadth first: each folder's entries
// are contiguous in the file table, its subfolders' directory entries come
// in the order they are met.
class ArchiveBuilder {
public:
    ArchiveBuilder(const WorkingKey& key, int version) : key_(key), version_(version) {
        header_.version = static_cast<std::uint16_t>(version);
        // The data area starts right after the header, whose size depends on the version.
        header_.dataStart = static_cast<std::uint32_t>(HeaderSize(version));
    }

    BuiltArchive Build(const ArchiveFolder& root) {
        pending_.push_back({&root, "", 0, kNoParent});
        // The root takes directory slot 0, so the first subfolder that is met gets the next slot.
        nextDirectoryOffset_ = kDirectoryEntrySize;
        while (!pending_.empty() && error_.empty()) {
            AddFolder(pending_.front());
            pending_.pop_front();
        }
        std::vector<std::uint8_t> bytes;
        if (error_.empty()) bytes = Assemble();
        // Assemble can itself fail on size, so the error is checked again after it.
        if (!error_.empty()) bytes.clear();
        return BuiltArchive{std::move(bytes), error_};
    }

private:
    void AddFolder(const PendingFolder& pending) {
        const ArchiveFolder& folder = *pending.folder;
        // The children are counted before they are written. Their entries start at the current end
        // of the file table because this folder's files and subfolder entries are appended with
        // nothing in between.
        DirectoryEntry directory{
            pending.offset, pending.parentOffset,
            static_cast<std::uint32_t>(folder.files.size() + folder.folders.size()),
            static_cast<std::uint32_t>(files_.size())};
        Append(directories_, kDirectoryEntrySize,
               [&](std::uint8_t* at) { WriteDirectoryEntry(directory, at); });
        // Names are compared in their upper-case form within one folder, so 'a' and 'A' side by
        // side fail.
        std::set<std::vector<std::uint8_t>> namesInFolder;
        for (const ArchiveFile& file : folder.files) {
            if (!AddName(file.name, pending.path, namesInFolder)) return;
            AddFile(file, pending.path);
        }
        for (const ArchiveFolder& child : folder.folders) {
            if (!AddName(child.name, pending.path, namesInFolder)) return;
            AddSubfolder(child, pending);
        }
    }

    bool AddName(const std::string& name, const std::string& folderPath,
                 std::set<std::vector<std::uint8_t>>& namesInFolder) {
        const auto comparable = MakeComparableName(name, header_.codePage);
        const bool separator = SplitPath(name, header_.codePage).size() != 1;
        if (!comparable || separator) return Fail("unusable name: '" + folderPath + name + "'");
        if (!namesInFolder.insert(comparable->upperName).second) {
            return Fail("names differ only in case: '" + folderPath + name + "'");
        }
        // The next entry made by EntryFor takes this offset, so AddName must run just before
        // AddFile or AddSubfolder.
        nameOffset_ = static_cast<std::uint32_t>(names_.size());
        // Layout: a 4-byte head, the upper-case form, then the original name plus a zero
        // terminator padded to a multiple of 4. For 'abc' the tail is (3 + 1 + 3) / 4 * 4 = 4
        // bytes, and the zero-filled resize in Append supplies the terminator and the padding.
        const size_t size = 4 + comparable->upperName.size() + (name.size() + 1 + 3) / 4 * 4;
        Append(names_, size, [&](std::uint8_t* at) {
            WriteU16(at, comparable->units);
            WriteU16(at + 2, comparable->checksum);
            std::copy(comparable->upperName.begin(), comparable->upperName.end(), at + 4);
            std::copy(name.begin(), name.end(), at + 4 + comparable->upperName.size());
        });
        return true;
    }

    void AddFile(const ArchiveFile& file, const std::string& folderPath) {
        if (file.contents.size() > kFormatLimit) {
            Fail("file too large: '" + folderPath + file.name + "'");
            return;
        }
        FileEntry entry = EntryFor(kFileAttribute, file.writeTime);
        // dataOffset is relative to dataStart and is taken at the current end of the data area.
        entry.dataOffset = static_cast<std::uint32_t>(data_.size());
        entry.dataSize = static_cast<std::uint32_t>(file.contents.size());
        std::vector<std::uint8_t> stored = file.contents;
        // Version 1 stores every file raw; from version 2 on, the compressed form is kept only
        // when it is strictly smaller.
        if (version_ >= 2 && !stored.empty()) {
            std::vector<std::uint8_t> compressed = Compress(file.contents);
            if (compressed.size() < stored.size()) {
                entry.packedSize = static_cast<std::uint32_t>(compressed.size());
                stored.swap(compressed);
            }
        }
        // Checked before keying and appending, so a refused file leaves data_ unchanged.
        if (header_.dataStart + data_.size() + stored.size() > kFormatLimit) {
            Fail("the archive would exceed 4 GiB");
            return;
        }
        // The key position depends on the entry, so each file's data is keyed on its own before it
        // joins data_.
        ApplyKey(stored.data(), stored.size(), key_, StoredDataKeyPosition(header_, entry));
        data_.insert(data_.end(), stored.begin(), stored.end());
        AppendFileEntry(entry);
    }

    void AddSubfolder(const ArchiveFolder& child, const PendingFolder& parent) {
        FileEntry entry = EntryFor(kDirectoryAttribute, child.writeTime);
        // Slots are handed out in the same order in which folders leave the FIFO queue, so this
        // offset equals the selfOffset that AddFolder later writes for the child.
        entry.dataOffset = nextDirectoryOffset_;
        pending_.push_back(
            {&child, parent.path + child.name + "/", nextDirectoryOffset_, parent.offset});
        nextDirectoryOffset_ += kDirectoryEntrySize;
        AppendFileEntry(entry);
    }

    FileEntry EntryFor(std::uint32_t attributes, std::uint64_t writeTime) const {
        FileEntry entry;
        entry.nameOffset = nameOffset_;
        entry.attributes = attributes;
        entry.createTime = entry.accessTime = entry.writeTime = writeTime;
        return entry;
    }

    void AppendFileEntry(const FileEntry& entry) {
        Append(files_, FileEntrySize(version_),
               [&](std::uint8_t* at) { WriteFileEntry(entry, version_, at); });
    }

    template <typename Writer>
    static void Append(std::vector<std::uint8_t>& table, size_t size, Writer write) {
        // resize zero-fills the new bytes before the writer fills them.
        table.resize(table.size() + size);
        write(table.data() + table.size() - size);
    }

    bool Fail(const std::string& message) {
        // Only the first message is kept, and every call reports failure.
        if (error_.empty()) error_ = message;
        return false;
    }

    std::vector<std::uint8_t> Assemble() {
        // The table block follows the data area. Names come first, so name offsets double as block
        // offsets, followed by the file entries and then the directory entries.
        const std::uint64_t tableStart = std::uint64_t{header_.dataStart} + data_.size();
        const std::uint64_t tableSize = names_.size() + files_.size() + directories_.size();
        if (tableStart + tableSize > kFormatLimit) {
            Fail("the archive would exceed 4 GiB");
            return {};
        }
        header_.nameTableStart = static_cast<std::uint32_t>(tableStart);
        header_.tableSize = static_cast<std::uint32_t>(tableSize);
        header_.fileTableOffset = static_cast<std::uint32_t>(names_.size());
        header_.directoryTableOffset = static_cast<std::uint32_t>(names_.size() + files_.size());
        std::vector<std::uint8_t> bytes(header_.dataStart);
        WriteHeader(header_, bytes.data());
        // The header is keyed from position 0 and the table block from its own key position; the
        // data area is already keyed file by file.
        ApplyKey(bytes.data(), bytes.size(), key_, 0);
        bytes.insert(bytes.end(), data_.begin(), data_.end());
        const size_t blockStart = bytes.size();
        for (const auto* table : {&names_, &files_, &directories_}) {
            bytes.insert(bytes.end(), table->begin(), table->end());
        }
        ApplyKey(bytes.data() + blockStart, tableSize, key_, TableBlockKeyPosition(header_));
        return bytes;
    }

    const WorkingKey& key_;
    const int version_;
    Header header_;
    std::deque<PendingFolder> pending_;
    std::uint32_t nextDirectoryOffset_ = 0;
    std::uint32_t nameOffset_ = 0;
    std::vector<std::uint8_t> names_, files_, directories_, data_;
    std::string error_;
};

}  // namespace

BuiltArchive BuildArchive(const ArchiveFolder& root, const WorkingKey& key, int version) {
    return ArchiveBuilder(key, version).Build(root);
}

}  // namespace archive

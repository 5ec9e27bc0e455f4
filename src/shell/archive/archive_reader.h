#pragma once
// One opened resource archive: its unscrambled, checked table block in
// memory; file contents are read from the archive file when asked for.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/archive/archive_format.h"
#include "shell/archive/archive_key.h"

namespace archive {

class Archive {
public:
    // Nothing when the file is not an archive for the key: it cannot be
    // read, its magic is wrong with the derived and with the fixed working
    // key, its version is newer than 5, or any of its tables, names or file
    // data do not lie inside it as a tree.
    static std::unique_ptr<Archive> Open(const std::string& path, const WorkingKey& key);

    // The contents of the file at the path inside the archive (names between
    // slashes or backslashes, ASCII letters in either case, "." and ".."; a
    // leading separator means the root). Nothing when there is no such file
    // or its data cannot be read or decompressed. A file whose contents or
    // stored data would exceed kMaxFileSize counts as missing: no resource
    // of the tool comes near it, and a small compressed entry could
    // otherwise claim gigabytes.
    std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& innerPath) const;
    // The size of that file's contents, -1 when there is no such file.
    long long FileSize(const std::string& innerPath) const;

    static constexpr std::uint32_t kMaxFileSize = 64u * 1024 * 1024;

private:
    Archive(std::string path, const Header& header, std::vector<std::uint8_t> table,
            const WorkingKey& key);

    std::optional<FileEntry> FindFile(const std::string& innerPath) const;
    // The directory that a part of a path leads to from the directory:
    // itself for an empty part (doubled or leading separator) and ".".
    std::optional<std::uint32_t> StepInto(std::uint32_t directory, const std::string& part) const;
    std::optional<FileEntry> FindEntry(std::uint32_t directory, const std::string& name,
                                       bool wantDirectory) const;

    std::string path_;
    Header header_;
    std::vector<std::uint8_t> table_;
    WorkingKey key_;
};

}  // namespace archive

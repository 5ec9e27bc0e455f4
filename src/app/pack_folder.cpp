/*
 * Walks a folder depth-first into an archive::ArchiveFolder. ReadFolder lists and sorts the
 * entries, and ReadEntry adds each subfolder as a child tree and each file with its bytes and
 * modification time. ReadEntry is declared ahead because the two functions recurse into each
 * other. The first folder or file that cannot be read stops the walk and leaves its message in
 * error.
 */
#include "app/pack_folder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "shell/os/os.h"
#include "shell/program_message.h"

namespace fs = std::filesystem;

namespace {

// An archive time stamp counts 100 ns steps from 1601-01-01 UTC; this is
// 1970-01-01 in those steps.
const std::uint64_t kUnixEpochInFileTime = 116444736000000000ULL;

std::uint64_t WriteTimeOf(const os::FileStatus& info) {
    // A status without a modification time gives 0. Otherwise nanoseconds become 100 ns steps, so
    // 1,000,000,000 ns after 1970 gives the epoch value plus 10,000,000.
    if (info.modifiedNanoseconds < 0) return 0;
    return kUnixEpochInFileTime + static_cast<std::uint64_t>(info.modifiedNanoseconds) / 100;
}

bool ReadContents(const fs::path& path, std::vector<std::uint8_t>& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching the end of the file sets only failbit and eofbit, so only a read error makes this
    // fail. An empty file gives empty contents.
    return !in.bad();
}

std::vector<fs::path> SortedEntries(const fs::path& folder, std::error_code& error) {
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        entries.push_back(it->path());
    }
    // fs::path compares element by element, which gives name order regardless of the order in
    // which the system lists the entries.
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool ReadEntry(const fs::path& path, archive::ArchiveFolder& tree, std::string& error);

bool ReadFolder(const fs::path& path, archive::ArchiveFolder& tree, std::string& error) {
    std::error_code listError;
    const std::vector<fs::path> entries = SortedEntries(path, listError);
    if (listError) {
        error = "cannot read the folder '" + path.string() + "': " + listError.message();
        return false;
    }
    for (const fs::path& entry : entries) {
        if (!ReadEntry(entry, tree, error)) return false;
    }
    return true;
}

bool ReadEntry(const fs::path& path, archive::ArchiveFolder& tree, std::string& error) {
    const bool isLink = os::LinkStatusOf(path.string()).link;
    const os::FileStatus target = os::StatusOf(path.string());
    // target describes what a link points to, so a link to a file passes as regular and is read as
    // that file, while a link to a folder falls through to the warning.
    if (target.directory && !isLink) {
        archive::ArchiveFolder child;
        child.name = path.filename().string();
        child.writeTime = WriteTimeOf(target);
        if (!ReadFolder(path, child, error)) return false;
        tree.folders.push_back(std::move(child));
    } else if (target.regular) {
        archive::ArchiveFile file;
        file.name = path.filename().string();
        file.writeTime = WriteTimeOf(target);
        if (!ReadContents(path, file.contents)) {
            error = "cannot read the file '" + path.string() + "'";
            return false;
        }
        tree.files.push_back(std::move(file));
    } else {
        PrintProgramMessage("left out (not a file or folder): %s\n", path.string().c_str());
    }
    return true;
}

}  // namespace

bool ReadFolderTree(const std::string& path, archive::ArchiveFolder& tree,
                    std::string& error) {
    return ReadFolder(path, tree, error);
}

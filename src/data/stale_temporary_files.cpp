/*
 * Removes temporary files that ended processes left in folders. FoldersWrittenFor collects each
 * file's folder, plus the folder of a symbolic link's resolved target, dropping duplicates. For
 * each folder, RemoveStaleTemporaryFiles keeps entries whose name TemporaryFileOwner maps to a
 * process id. It removes the plain files among them whose process is not running, printing a line
 * for each removal.
 */
#include "data/stale_temporary_files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "data/temporary_file_name.h"
#include "shell/os/os.h"
#include "shell/program_message.h"

namespace fs = std::filesystem;

namespace {

// A file of this process's own id is from an earlier process that had the
// same id: this one cleans before it writes.
bool IsRunning(long pid) { return pid != os::CurrentProcessId() && os::ProcessIsRunning(pid); }

void RemoveStaleIn(const std::string& folder) {
    std::error_code error;
    // An error while listing ends that folder quietly; a missing folder yields nothing.
    for (fs::directory_iterator entry(fs::u8path(folder), error), end; !error && entry != end;
         entry.increment(error)) {
        const auto pid = TemporaryFileOwner(entry->path().filename().u8string());
        std::error_code entryError;
        // Links are skipped before is_regular_file, which would follow them; a failed query also
        // skips the entry.
        if (!pid || entry->is_symlink(entryError) || !entry->is_regular_file(entryError)) continue;
        if (IsRunning(*pid)) continue;
        if (fs::remove(entry->path(), entryError)) {
            PrintProgramMessage("removed %s, left behind by a write that did not end\n",
                                entry->path().generic_u8string().c_str());
        }
    }
}

}  // namespace

std::vector<std::string> FoldersWrittenFor(const std::vector<std::string>& files) {
    std::vector<std::string> folders;
    const auto add = [&folders](const fs::path& file) {
        // "a.png" has no parent and gives "."; "/p/a.png" gives "/p".
        const std::string folder = file.has_parent_path() ? file.parent_path().u8string() : ".";
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(folder);
        }
    };
    for (const std::string& file : files) {
        const fs::path path = fs::u8path(file);
        add(path);
        std::error_code error;
        // A link that cannot be resolved adds only its own folder.
        if (!fs::is_symlink(path, error)) continue;
        const fs::path target = fs::canonical(path, error);
        if (!error) add(target);
    }
    return folders;
}

void RemoveStaleTemporaryFiles(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) RemoveStaleIn(folder);
}

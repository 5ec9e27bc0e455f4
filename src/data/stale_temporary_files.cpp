#include "data/stale_temporary_files.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <filesystem>

#include "data/temporary_file_name.h"

namespace fs = std::filesystem;

namespace {

bool IsRunning(long pid) { return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

void RemoveStaleIn(const std::string& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const auto pid = TemporaryFileOwner(entry->path().filename().string());
        std::error_code entryError;
        if (!pid || entry->is_symlink(entryError) || !entry->is_regular_file(entryError)) continue;
        if (*pid != static_cast<long>(getpid()) && IsRunning(*pid)) continue;
        if (fs::remove(entry->path(), entryError)) {
            std::fprintf(stderr,
                         "bwk-supply-maker: removed %s, left behind by a write that did not end\n",
                         entry->path().c_str());
        }
    }
}

}  // namespace

std::vector<std::string> FoldersWrittenFor(const std::vector<std::string>& files) {
    std::vector<std::string> folders;
    const auto add = [&folders](const fs::path& file) {
        const std::string folder = file.has_parent_path() ? file.parent_path().string() : ".";
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(folder);
        }
    };
    for (const std::string& file : files) {
        add(file);
        std::error_code error;
        if (!fs::is_symlink(file, error)) continue;
        const fs::path target = fs::canonical(file, error);
        if (!error) add(target);
    }
    return folders;
}

void RemoveStaleTemporaryFiles(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) RemoveStaleIn(folder);
}

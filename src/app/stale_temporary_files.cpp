/*
 * For each saved file, lists the file's folder and picks the entries whose names parse as that
 * file, a process id and ".tmp". It removes those that are plain files and whose id belongs to
 * this process or to no running process, printing a line for each removal.
 */
#include "app/stale_temporary_files.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "shell/os/os.h"

namespace fs = std::filesystem;

namespace {

// The pid of a name FILE.<pid>.tmp, written as std::to_string writes it.
std::optional<long> TemporaryFilePid(const std::string& name, const std::string& file) {
    const std::string suffix = ".tmp";
    const size_t digitsStart = file.size() + 1;
    // For the file "BwkSupplyMaker.ini" (18 characters) and the name
    // "BwkSupplyMaker.ini.1234.tmp", the digits start at 19. The name must be longer than 23
    // characters, so at least one digit is present.
    if (name.size() <= digitsStart + suffix.size() || name.compare(0, file.size(), file) != 0 ||
        name[file.size()] != '.' ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return std::nullopt;
    }
    const std::string digits = name.substr(digitsStart, name.size() - suffix.size() - digitsStart);
    // At most nine digits keep std::stol within a 32-bit long. A leading zero would not match how
    // std::to_string writes an id.
    if (digits.size() > 9 || digits[0] == '0' ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return std::stol(digits);
}

bool IsRunning(long pid) { return pid != os::CurrentProcessId() && os::ProcessIsRunning(pid); }

void RemoveStaleBeside(const fs::path& file) {
    // A bare file name means its folder is the working directory.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string name = file.filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const auto pid = TemporaryFilePid(entry->path().filename().string(), name);
        std::error_code entryError;
        if (!pid || IsRunning(*pid) || entry->is_symlink(entryError) ||
            !entry->is_regular_file(entryError)) {
            continue;
        }
        if (fs::remove(entry->path(), entryError)) {
            std::fprintf(stderr,
                         "bwk-supply-maker: removed %s, left behind by a save that did not end\n",
                         entry->path().generic_u8string().c_str());
        }
    }
}

}  // namespace

void RemoveStaleTemporaryFiles(const std::vector<std::string>& files) {
    for (const std::string& file : files) RemoveStaleBeside(file);
}

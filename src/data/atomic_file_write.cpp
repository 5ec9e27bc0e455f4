#include "data/atomic_file_write.h"

#include <filesystem>

#include "data/temporary_file_name.h"
#include "shell/os/os.h"

namespace {

std::string DirectoryOf(const std::string& path) {
    const size_t slash = os::LastSeparator(path);
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The file that a symbolic link at path leads to (through any chain of
// links), so that the link stays and its target receives the new contents;
// the path itself when it is no link or the link is broken.
std::string LinkTarget(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::u8path(path), error)) return path;
    const std::filesystem::path target =
        std::filesystem::canonical(std::filesystem::u8path(path), error);
    return error ? path : target.u8string();
}

std::string FullPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path full =
        std::filesystem::absolute(std::filesystem::u8path(path), error);
    return error ? path : full.lexically_normal().u8string();
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string* failure,
                         Durability durability) {
    return WriteFileAtomically(path, os::WholeContents(contents), failure, durability);
}

bool WriteFileAtomically(const std::string& linkPath, const os::ContentsSource& contents,
                         std::string* failure, Durability durability) {
    const bool waitForDisk = durability == Durability::kSurvivesPowerCut;
    const std::string path = LinkTarget(linkPath);
    const auto fail = [&](const std::string& where, const os::Outcome& outcome) {
        if (failure) *failure = FullPath(where) + ": " + outcome.reason;
        return false;
    };
    // A file that may not be written is not replaced either.
    if (os::Exists(path)) {
        const os::Outcome writable = os::CheckWritable(path);
        if (!writable) return fail(path, writable);
    }
    const std::string temporaryPath = TemporaryFilePath(path);
    os::Outcome outcome = waitForDisk ? os::WriteFileDurably(temporaryPath, contents, false)
                                      : os::WriteFileWithoutWaiting(temporaryPath, contents, false);
    if (outcome.notCreated) return fail(DirectoryOf(path), outcome);
    if (outcome) outcome = os::CopyPermissions(path, temporaryPath);
    if (outcome) outcome = os::RenameReplacing(temporaryPath, path);
    if (!outcome) {
        os::RemoveFile(temporaryPath);
        return fail(path, outcome);
    }
    if (waitForDisk) os::SyncFolder(DirectoryOf(path));
    return true;
}

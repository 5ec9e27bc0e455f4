#include "data/atomic_file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "data/file_descriptor_write.h"
#include "data/temporary_file_name.h"

namespace {

std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The file that a symbolic link at path leads to (through any chain of
// links), so that the link stays and its target receives the new contents;
// the path itself when it is no link or the link is broken.
std::string LinkTarget(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    return error ? path : target.string();
}

std::string FullPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path : full.lexically_normal().string();
}

}  // namespace

bool WriteFileAtomically(const std::string& linkPath, const std::string& contents,
                         std::string* failure, Durability durability) {
    const bool waitForDisk = durability == Durability::kSurvivesPowerCut;
    const std::string path = LinkTarget(linkPath);
    int error = 0;  // errno of the first step that failed
    const auto step = [&error](bool done) {
        if (!done && error == 0) error = errno;
        return done;
    };
    const auto fail = [&](const std::string& where) {
        if (failure) *failure = FullPath(where) + ": " + std::strerror(error);
        return false;
    };
    // A file that may not be written is not replaced either.
    if (access(path.c_str(), F_OK) == 0 && !step(access(path.c_str(), W_OK) == 0))
        return fail(path);
    const std::string temporaryPath = TemporaryFilePath(path);
    const int descriptor = open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (!step(descriptor >= 0)) return fail(DirectoryOf(path));
    struct stat old;
    bool ok = stat(path.c_str(), &old) != 0 || step(fchmod(descriptor, old.st_mode & 07777) == 0);
    ok = ok && step(WriteAll(descriptor, contents)) &&
         (!waitForDisk || step(fsync(descriptor) == 0));
    ok = step(close(descriptor) == 0) && ok;
    ok = ok && step(std::rename(temporaryPath.c_str(), path.c_str()) == 0);
    if (!ok) {
        unlink(temporaryPath.c_str());
        return fail(path);
    }
    if (waitForDisk) SyncDirectory(DirectoryOf(path));
    return true;
}

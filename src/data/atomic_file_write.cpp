#include "data/atomic_file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace {

std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int descriptor, const std::string& contents) {
    size_t written = 0;
    while (written < contents.size()) {
        const ssize_t count =
            write(descriptor, contents.data() + written, contents.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        written += static_cast<size_t>(count);
    }
    return true;
}

// Makes the rename itself durable; a failure here does not undo the save.
void SyncDirectory(const std::string& directory) {
    const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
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

}  // namespace

bool WriteFileAtomically(const std::string& linkPath, const std::string& contents) {
    const std::string path = LinkTarget(linkPath);
    // A file that may not be written is not replaced either.
    if (access(path.c_str(), F_OK) == 0 && access(path.c_str(), W_OK) != 0) return false;
    const std::string temporaryPath = path + "." + std::to_string(getpid()) + ".tmp";
    const int descriptor = open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (descriptor < 0) return false;
    struct stat old;
    bool ok = stat(path.c_str(), &old) != 0 || fchmod(descriptor, old.st_mode & 07777) == 0;
    ok = ok && WriteAll(descriptor, contents) && fsync(descriptor) == 0;
    ok = (close(descriptor) == 0) && ok;
    ok = ok && std::rename(temporaryPath.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(temporaryPath.c_str());
        return false;
    }
    SyncDirectory(DirectoryOf(path));
    return true;
}

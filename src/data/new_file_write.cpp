#include "data/new_file_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "data/file_descriptor_write.h"
#include "data/stale_temporary_files.h"
#include "data/temporary_file_name.h"

namespace {

// Far more pictures of one supply in one second than a hand can make.
constexpr int kMaxNameCounter = 1000;

// A new hidden file in the folder, created exclusively; -1 with errno set.
int CreateTemporaryFile(const std::string& folder, const std::string& base, std::string& path) {
    for (int attempt = 0; attempt < kMaxNameCounter; ++attempt) {
        path = TemporaryFilePath(folder + "/" + base, attempt);
        const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

// Gives the file at from the name to, unless a file has that name already
// (errno EEXIST then). A file system without an atomic rename that refuses
// to replace gets a hard link and the old name removed.
bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (link(from.c_str(), to.c_str()) != 0) return false;
    unlink(from.c_str());
    return true;
}

std::string CandidateName(const std::string& stem, const std::string& extension, int counter) {
    return stem + (counter > 1 ? "-" + std::to_string(counter) : "") + extension;
}

NewFileResult Failure(const std::string& error) { return {"", error}; }

}  // namespace

NewFileResult WriteNewFile(const std::string& folder, const std::string& stem,
                           const std::string& extension, const std::string& contents) {
    RemoveStaleTemporaryFiles({folder});
    std::string temporaryPath;
    const int descriptor = CreateTemporaryFile(folder, stem + extension, temporaryPath);
    if (descriptor < 0) return Failure(std::strerror(errno));
    bool written = WriteAll(descriptor, contents) && fsync(descriptor) == 0;
    int writeError = written ? 0 : errno;
    if (close(descriptor) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (!written) {
        unlink(temporaryPath.c_str());
        return Failure(std::strerror(writeError));
    }
    for (int counter = 1; counter <= kMaxNameCounter; ++counter) {
        const std::string name = CandidateName(stem, extension, counter);
        if (RenameWithoutReplacing(temporaryPath, folder + "/" + name)) {
            SyncDirectory(folder);
            return {name, ""};
        }
        if (errno != EEXIST) break;
    }
    const std::string error =
        errno == EEXIST ? "too many files of that name" : std::strerror(errno);
    unlink(temporaryPath.c_str());
    return Failure(error);
}

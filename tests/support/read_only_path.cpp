/*
 * Makes a path read-only or writable again. An ordinary user gets the given permission bits
 * through chmod. The superuser, whom the bits do not bind, gets the file system's immutable flag
 * set or cleared through ioctl. Each function returns an empty string on success, or a message
 * ending with the system's error text. On Windows, MakeReadOnly always returns a refusal and
 * MakeWritable returns success without doing anything.
 */
#include "read_only_path.h"

#ifdef _WIN32

std::string MakeReadOnly(const std::string&, unsigned) {
    return "Windows has no POSIX permissions and no immutable flag";
}
std::string MakeWritable(const std::string&, unsigned) { return ""; }

#else
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::string Failure(const std::string& what) { return what + ": " + std::strerror(errno); }

std::string SetImmutable(const std::string& path, bool on) {
    // Opened read-only, because the flag ioctls need only a descriptor, and a folder can be opened
    // this way too.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (descriptor < 0) return Failure("cannot open " + path);
    int flags = 0;
    std::string refusal;
    if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) != 0) {
        refusal = Failure("the file system keeps no file flags");
    } else {
        // Only the immutable bit changes; every other flag read back is written back unchanged.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        if (ioctl(descriptor, FS_IOC_SETFLAGS, &flags) != 0) {
            refusal = Failure("the immutable flag cannot be set here");
        }
    }
    // The refusal text, with strerror(errno), is built before this close, so close cannot
    // overwrite the errno it reports.
    close(descriptor);
    return refusal;
}

std::string SetMode(const std::string& path, unsigned mode) {
    return chmod(path.c_str(), mode) == 0 ? "" : Failure("chmod " + path);
}

}  // namespace

std::string MakeReadOnly(const std::string& path, unsigned readOnlyMode) {
    return geteuid() != 0 ? SetMode(path, readOnlyMode) : SetImmutable(path, true);
}

std::string MakeWritable(const std::string& path, unsigned writableMode) {
    return geteuid() != 0 ? SetMode(path, writableMode) : SetImmutable(path, false);
}

#endif

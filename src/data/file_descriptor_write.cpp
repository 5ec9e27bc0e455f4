/*
 * Writes and syncs through raw POSIX descriptors.
 */
#include "data/file_descriptor_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

bool WriteAll(int descriptor, const std::string& contents) {
    size_t written = 0;
    while (written < contents.size()) {
        const ssize_t count =
            write(descriptor, contents.data() + written, contents.size() - written);
        // A write interrupted by a signal is retried. A count of zero is taken as a failure, so
        // the loop cannot spin without progress.
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        written += static_cast<size_t>(count);
    }
    return true;
}

void SyncDirectory(const std::string& directory) {
    const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is skipped without a report.
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

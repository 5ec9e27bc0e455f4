// The platform seam on Linux and other POSIX systems.
#include <fcntl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "shell/os/os.h"

// Passed to posix_spawnp, so the child inherits this process's environment.
extern char** environ;

namespace fs = std::filesystem;

namespace os {
namespace {

// Reads errno. It must therefore run right after the failing call, before another call can change
// errno.
Outcome Failed() {
    Outcome outcome;
    outcome.ok = false;
    outcome.alreadyExists = errno == EEXIST;
    outcome.reason = std::strerror(errno);
    return outcome;
}

// Done(true) is the default Outcome, with ok set.
Outcome Done(bool done) { return done ? Outcome{} : Failed(); }

// The fields of info are read only when result is 0. missing is set only for ENOENT, so a
// permission error leaves both found and missing false.
FileStatus StatusFrom(int result, const struct stat& info) {
    FileStatus status;
    if (result != 0) {
        status.missing = errno == ENOENT;
        return status;
    }
    status.found = true;
    status.regular = S_ISREG(info.st_mode);
    status.directory = S_ISDIR(info.st_mode);
    status.link = S_ISLNK(info.st_mode);
    status.device = static_cast<long long>(info.st_dev);
    status.fileId = static_cast<long long>(info.st_ino);
    status.size = static_cast<long long>(info.st_size);
    // Seconds and nanoseconds are joined: 2 s and 500 ns give 2000000500.
    status.modifiedNanoseconds = info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec;
    return status;
}

// Writes all of contents, going on after interruptions.
bool WriteAll(int descriptor, std::string_view contents) {
    size_t written = 0;
    while (written < contents.size()) {
        const ssize_t count =
            write(descriptor, contents.data() + written, contents.size() - written);
        if (count < 0 && errno == EINTR) continue;
        // A write of 0 bytes while bytes remain counts as failure, so the loop cannot spin
        // forever.
        if (count <= 0) return false;
        written += static_cast<size_t>(count);
    }
    return true;
}

bool WriteAllPieces(int descriptor, const ContentsSource& contents) {
    // The first empty piece ends the contents, so a source must never give an empty piece in the
    // middle.
    for (std::string_view piece = contents(); !piece.empty(); piece = contents()) {
        if (!WriteAll(descriptor, piece)) return false;
    }
    return true;
}

std::string ReadAll(int descriptor) {
    std::string output;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        // Both end of file and a read error return what was read so far.
        if (count <= 0) return output;
        output.append(buffer, static_cast<size_t>(count));
    }
}

bool EndedWell(pid_t child) {
    int status = 0;
    // waitpid is retried when a signal interrupts it; any other error counts as failure.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What the program (found along PATH, no shell in between) prints, when it
// starts and ends with status 0.
std::optional<std::string> ProgramOutput(const std::vector<std::string>& command) {
    int pipeEnds[2];
    // O_CLOEXEC keeps both ends out of the child. The dup2 copy on standard output is a new
    // descriptor without that flag, so the child still writes there.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::vector<char*> arguments;
    for (const std::string& argument : command) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);
    pid_t child = 0;
    const int started =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end is closed before reading. While the parent still held a writer, read
    // would never see end of file.
    close(pipeEnds[1]);
    std::string output = started == 0 ? ReadAll(pipeEnds[0]) : std::string();
    close(pipeEnds[0]);
    // A child is waited for only when it started, since a failed spawn leaves none.
    if (started != 0 || !EndedWell(child)) return std::nullopt;
    return output;
}

std::string WithoutTrailingNewlines(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
    // Appending "" adds a trailing separator, so /home/u and /home/u/ compare equal. The
    // comparison is textual only; links are not resolved.
    return a.lexically_normal() / "" == b.lexically_normal() / "";
}

}  // namespace

long CurrentProcessId() { return static_cast<long>(getpid()); }

bool ProcessIsRunning(long pid) {
    // Signal 0 only checks that the process exists. EPERM means it exists but belongs to someone
    // else. pid <= 0 is refused because kill would then address process groups.
    return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

void ConnectToTerminal() {}

std::optional<std::string> EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

void SetEnvironmentValue(const char* name, const char* value) {
    value ? setenv(name, value, 1) : unsetenv(name);
}

// Linux resolves this link to the running program's file.
std::string ExecutablePath() { return "/proc/self/exe"; }

std::optional<std::string> UserDataBaseFolder() {
    if (auto dataHome = EnvironmentValue("XDG_DATA_HOME")) return dataHome;
    // HOME=/home/u gives /home/u/.local/share; XDG_DATA_HOME is used exactly as given.
    if (auto home = EnvironmentValue("HOME")) return (fs::path(*home) / ".local" / "share").string();
    return std::nullopt;
}

// What `xdg-user-dir PICTURES` prints, when that program exists and names a
// folder other than the home folder (its answer when no pictures folder is
// set), else $HOME/Pictures.
std::optional<std::string> PicturesFolder() {
    const char* home = std::getenv("HOME");
    // With HOME unset the path is empty, and the function gives nothing unless xdg-user-dir names
    // an absolute folder.
    const fs::path homeFolder = home ? home : "";
    if (auto answer = ProgramOutput({"xdg-user-dir", "PICTURES"})) {
        const fs::path folder = WithoutTrailingNewlines(*answer);
        // A relative answer, or one that is the home folder itself, is ignored.
        if (folder.is_absolute() && !SameFolder(folder, homeFolder)) return folder.string();
    }
    if (homeFolder.empty()) return std::nullopt;
    return (homeFolder / "Pictures").string();
}

const std::vector<std::string>& SystemFontFiles() {
    static const std::vector<std::string> files = {
        "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    return files;
}

bool HasGraphicsDevice() {
    std::error_code error;
    if (fs::exists("/dev/nvidiactl", error)) return true;
    fs::directory_iterator dri("/dev/dri", error);
    // /dev/dri must open and hold at least one entry; an error such as a missing folder means no
    // device.
    return !error && dri != fs::directory_iterator();
}

bool UsesProgramFolderForData() { return false; }

void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    // Setting the threshold by mallopt also stops glibc from raising it on its own. Every block of
    // 128 KiB or more is then mapped separately and unmapped when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

Outcome ChangeDirectory(const std::string& path) { return Done(chdir(path.c_str()) == 0); }

FileStatus StatusOf(const std::string& path) {
    struct stat info;
    const int result = stat(path.c_str(), &info);
    return StatusFrom(result, info);
}

FileStatus LinkStatusOf(const std::string& path) {
    struct stat info;
    const int result = lstat(path.c_str(), &info);
    return StatusFrom(result, info);
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

Outcome CheckWritable(const std::string& path) { return Done(access(path.c_str(), W_OK) == 0); }

static Outcome WriteWholeFile(const std::string& path, const ContentsSource& contents,
                              bool exclusive, bool waitForDisk) {
    // O_EXCL makes open fail with EEXIST when the name exists, which Failed reports as
    // alreadyExists. Without it an existing file is truncated. The mode 0666 is reduced by the
    // umask.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (exclusive ? O_EXCL : O_TRUNC);
    const int descriptor = open(path.c_str(), flags, 0666);
    if (descriptor < 0) {
        Outcome outcome = Failed();
        // Set only when open fails, so an exclusive clash carries both notCreated and
        // alreadyExists.
        outcome.notCreated = true;
        return outcome;
    }
    Outcome outcome =
        Done(WriteAllPieces(descriptor, contents) && (!waitForDisk || fsync(descriptor) == 0));
    // A close error is reported only when nothing failed before, so the first errno is the one
    // kept.
    if (close(descriptor) != 0 && outcome.ok) outcome = Failed();
    // On any failure after the open, the file at path is removed.
    if (!outcome.ok) unlink(path.c_str());
    return outcome;
}

Outcome WriteFileDurably(const std::string& path, const ContentsSource& contents, bool exclusive) {
    return WriteWholeFile(path, contents, exclusive, true);
}

Outcome WriteFileWithoutWaiting(const std::string& path, const ContentsSource& contents,
                                bool exclusive) {
    return WriteWholeFile(path, contents, exclusive, false);
}

Outcome CopyPermissions(const std::string& from, const std::string& to) {
    struct stat old;
    // When from is missing, success is returned and nothing changes. 07777 keeps the permission
    // bits with setuid, setgid and sticky.
    if (stat(from.c_str(), &old) != 0) return {};
    return Done(chmod(to.c_str(), old.st_mode & 07777) == 0);
}

Outcome RenameReplacing(const std::string& from, const std::string& to) {
    return Done(std::rename(from.c_str(), to.c_str()) == 0);
}

// A file system without an atomic rename that refuses to replace gets a
// hard link and the old name removed.
Outcome RenameWithoutReplacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    // EINVAL and ENOSYS mean the flag is unsupported by the file system or the kernel; every other
    // error, EEXIST included, is reported. link fails with EEXIST too, so the fallback also never
    // replaces.
    if (errno != EINVAL && errno != ENOSYS) return Failed();
    if (link(from.c_str(), to.c_str()) != 0) return Failed();
    // The unlink result is ignored; if it fails, both names stay.
    unlink(from.c_str());
    return {};
}

void SyncFolder(const std::string& folder) {
    // fsync on the folder's descriptor makes its entries, and so a rename, durable.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

void RemoveFile(const std::string& path) { unlink(path.c_str()); }

// On POSIX only '/' separates.
size_t LastSeparator(const std::string& path) { return path.rfind('/'); }

FileLock::FileLock(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        reason_ = std::strerror(errno);
        return;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // EWOULDBLOCK means another open descriptor holds the lock. Other errors leave
        // heldElsewhere false, with only reason set.
        heldElsewhere_ = errno == EWOULDBLOCK;
        reason_ = std::strerror(errno);
        char digits[24] = {};
        // At most 23 bytes are read into zeroed storage, so the text stays terminated. strtol
        // stops at the newline; an empty file leaves holder at 0.
        if (heldElsewhere_ && pread(descriptor, digits, sizeof digits - 1, 0) > 0) {
            holder_ = std::strtol(digits, nullptr, 10);
        }
        close(descriptor);
        return;
    }
    // The descriptor stays open, because closing it would let the flock go.
    handle_ = descriptor;
    taken_ = true;
    const std::string id = std::to_string(CurrentProcessId()) + "\n";
    // The file is truncated first, so a shorter id leaves no old digits behind: "99\n" written
    // over "12345\n" would otherwise read as 99345.
    if (ftruncate(descriptor, 0) == 0) WriteAll(descriptor, id);
}

FileLock::~FileLock() {
    // Closing the descriptor releases the flock.
    if (handle_ >= 0) close(static_cast<int>(handle_));
}

std::tm LocalTime(std::time_t time) {
    std::tm local{};
    // localtime_r fills the caller's struct instead of shared static storage.
    localtime_r(&time, &local);
    return local;
}

}  // namespace os

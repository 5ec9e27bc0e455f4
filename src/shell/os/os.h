#pragma once
// The platform seam: the calls into the operating system that the program
// makes outside the kit (files, folders, processes, places, clocks). One
// implementation per platform, os_posix.cpp and os_windows.cpp; no other
// source outside the kit includes a system header. Paths are the program's
// own strings: bytes on Linux, UTF-8 on Windows (passed to the system as
// wide strings there).
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace os {

// How a call went: done, or why not in the system's words.
struct Outcome {
    bool ok = true;
    bool alreadyExists = false;  // failed because a file already has the name
    bool notCreated = false;     // a file to write could not be made at all
    std::string reason;          // the system's reason ("Permission denied")

    explicit operator bool() const { return ok; }
};

// ---- Processes

long CurrentProcessId();
// Whether a process with the id exists now (this process counts).
bool ProcessIsRunning(long pid);

// The program's arguments as the program's strings: as given on Linux,
// UTF-8 from the wide command line on Windows.
std::vector<std::string> ProgramArguments(int argc, char** argv);
// Lets standard output and error reach the terminal that started the
// program when they lead nowhere (a Windows program with a window), and
// have the terminal show UTF-8; lines end in LF as on Linux. Nothing to do
// on Linux.
void ConnectToTerminal();

// Lets every large block (a copy of a long list) go back to the system once
// freed. glibc otherwise raises its limit for such blocks after freeing the
// first, and keeps later copies in its heap, which holds on to freed memory.
void ReturnLargeBlocksWhenFreed();

// ---- Places

// The value of an environment variable; nothing when unset or empty.
std::optional<std::string> EnvironmentValue(const char* name);
// Sets the environment variable, or removes it when value is nullptr.
void SetEnvironmentValue(const char* name, const char* value);
// A path that names the running program's own file (it may be a link to it).
std::string ExecutablePath();
// The folder under which the program keeps its per-user data folder
// ($XDG_DATA_HOME, else $HOME/.local/share; %APPDATA% on Windows).
std::optional<std::string> UserDataBaseFolder();
// What the user's desktop calls the pictures folder; nothing without a home
// folder. The folder may not exist yet.
std::optional<std::string> PicturesFolder();
// The system's fonts that text falls back to, a Japanese face first.
const std::vector<std::string>& SystemFontFiles();
// Whether the machine may have a graphics card to draw with. Without a
// device node of one (/dev/dri, or NVIDIA's own) GL on Linux can only
// rasterise on the CPU; knowing that spares loading the GL driver to ask it,
// which alone would double the program's memory. Windows always has
// Direct3D, in software at worst.
bool HasGraphicsDevice();

// Whether a program started without a data folder uses its own folder when
// that holds the data (portable use, as on Windows).
bool UsesProgramFolderForData();

Outcome ChangeDirectory(const std::string& path);

// ---- File information

struct FileStatus {
    bool found = false;    // the query succeeded
    bool missing = false;  // it failed because nothing has the name
    bool regular = false;
    bool directory = false;
    bool link = false;     // only from LinkStatusOf
    long long device = 0;
    long long fileId = 0;  // inode or file index: with device, names the file
    long long size = 0;
    // Last write, in nanoseconds since 1970-01-01 UTC.
    long long modifiedNanoseconds = 0;
};
// Follows symbolic links.
FileStatus StatusOf(const std::string& path);
// Of a symbolic link itself, not what it leads to.
FileStatus LinkStatusOf(const std::string& path);
bool Exists(const std::string& path);
// Whether this process may write the existing file at the path.
Outcome CheckWritable(const std::string& path);

// ---- Writing files

// Contents given piece by piece, so that a large file need not be built in
// memory first: each call gives the next piece, valid until the next call;
// an empty piece ends the contents.
using ContentsSource = std::function<std::string_view()>;
// The source that gives contents in one piece; contents must outlive it.
inline ContentsSource WholeContents(const std::string& contents) {
    return [&contents, given = false]() mutable {
        return std::exchange(given, true) ? std::string_view() : std::string_view(contents);
    };
}
// Creates the file (exclusive: only when no file has the name yet, else
// alreadyExists), writes all of contents and makes sure every byte reached
// the disk. On failure the file is removed again.
Outcome WriteFileDurably(const std::string& path, const ContentsSource& contents, bool exclusive);
inline Outcome WriteFileDurably(const std::string& path, const std::string& contents,
                                bool exclusive) {
    return WriteFileDurably(path, WholeContents(contents), exclusive);
}
// The same without waiting for the disk: the bytes are the system's to
// write, so a crash of the process loses none, a power cut may.
Outcome WriteFileWithoutWaiting(const std::string& path, const ContentsSource& contents,
                                bool exclusive);
inline Outcome WriteFileWithoutWaiting(const std::string& path, const std::string& contents,
                                       bool exclusive) {
    return WriteFileWithoutWaiting(path, WholeContents(contents), exclusive);
}
// Gives to the permissions of from; done when from does not exist.
Outcome CopyPermissions(const std::string& from, const std::string& to);
// Renames from over to, replacing a file at to in one step.
Outcome RenameReplacing(const std::string& from, const std::string& to);
// Renames from to to unless a file has that name (alreadyExists then).
Outcome RenameWithoutReplacing(const std::string& from, const std::string& to);
// Makes a rename in the folder durable; failures are not reported.
void SyncFolder(const std::string& folder);
void RemoveFile(const std::string& path);
// Where the last folder separator of path stands ('/', and on Windows also
// a backslash), or std::string::npos when it has none.
size_t LastSeparator(const std::string& path);

// ---- Locks

// A lock on a file that the system lets go when the process ends, however
// it ends, so that a crash never leaves it held. flock on POSIX; on Windows
// the file opened for writing by this process alone.
class FileLock {
public:
    // Opens the file at path (making it when missing) and takes its lock
    // without waiting; when taken, the file then holds this process's id.
    explicit FileLock(const std::string& path);
    ~FileLock();  // lets the lock go; the file stays
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool taken() const { return taken_; }
    // Another process holds the lock.
    bool heldElsewhere() const { return heldElsewhere_; }
    // That process's id as its file says; 0 while it has not written it yet.
    long holder() const { return holder_; }
    // Why the lock could not be had otherwise, in the system's words.
    const std::string& reason() const { return reason_; }

private:
    long long handle_ = -1;  // a descriptor on POSIX, a HANDLE on Windows
    bool taken_ = false;
    bool heldElsewhere_ = false;
    long holder_ = 0;
    std::string reason_;
};

// ---- Time

std::tm LocalTime(std::time_t time);

}  // namespace os

// The platform seam on Windows: every path meets the system as a wide
// string, converted from the program's UTF-8.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <knownfolders.h>
#include <shellapi.h>
#include <shlobj.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "shell/os/os.h"

namespace os {
namespace {

// Paths this long get the \\?\ form, which lifts the 260-character limit.
constexpr size_t kLongPath = 240;
// A file held open by another program (an editor, a virus scanner) is
// tried again for about a second before the save gives up.
constexpr int kLockedRetries = 20;
// With 20 retries a rename makes 21 attempts and sleeps 20 times, so 20 × 50 ms gives the second
// of waiting.
constexpr DWORD kLockedRetryMilliseconds = 50;

// Converts in two passes: the first call only measures, the second fills a buffer of exactly that
// many wide characters. Because the length is given, no terminator is counted or written. An empty
// input returns at once.
std::wstring Widen(const std::string& text) {
    if (text.empty()) return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

// Passing -1 makes the measured size include the terminator, so a size of 1 means an empty string,
// and the terminator is popped after the fill.
std::string Narrow(const wchar_t* wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string text(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.pop_back();
    return text;
}

// The path for a file call: backslashes, and the long form when needed.
std::wstring WidePath(const std::string& path) {
    std::wstring wide = Widen(path);
    for (wchar_t& character : wide) {
        if (character == L'/') character = L'\\';
    }
    if (wide.size() < kLongPath || wide.rfind(L"\\\\", 0) == 0) return wide;
    // Called with no buffer, it returns the size including the terminator. The second call returns
    // the length without it, which the resize keeps. If measuring fails, the path goes out without
    // the prefix.
    const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0) return wide;
    std::wstring full(size, L'\0');
    full.resize(GetFullPathNameW(wide.c_str(), size, full.data(), nullptr));
    return L"\\\\?\\" + full;
}

// The system allocates the message buffer, which LocalFree releases. Trailing line breaks, spaces
// and full stops are cut so the reason can sit inside a longer sentence. With no text, the result
// is "error " and the code.
std::string Reason(DWORD error) {
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason = text ? Narrow(text) : "";
    LocalFree(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                               reason.back() == ' ' || reason.back() == '.')) {
        reason.pop_back();
    }
    return reason.empty() ? "error " + std::to_string(error) : reason;
}

// The default argument reads GetLastError at the call. So Failed() and Done(false) must follow the
// failing system call directly, before anything else can change the thread's last error.
Outcome Failed(DWORD error = GetLastError()) {
    Outcome outcome;
    outcome.ok = false;
    outcome.alreadyExists = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
    outcome.reason = Reason(error);
    return outcome;
}

// On success this returns a default Outcome, the same value every success in this file returns.
Outcome Done(bool done) { return done ? Outcome{} : Failed(); }

// Access denied is also taken as a lock, so RenameReplacing waits on it as well as on sharing and
// lock violations.
bool IsLocked(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_ACCESS_DENIED;
}

// FILETIME counts 100-nanosecond steps from its own epoch. The constant moves the count onto the
// Unix epoch, and the factor 100 turns steps into nanoseconds.
long long UnixNanoseconds(const FILETIME& time) {
    const unsigned long long steps =
        (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return (static_cast<long long>(steps) - 116444736000000000LL) * 100;
}

// Opens with no access rights, only to read information, and shares every mode.
// FILE_FLAG_BACKUP_SEMANTICS is what lets a directory open at all. Only not-found errors set
// missing, so a path that exists but cannot be opened has both found and missing false.
FileStatus Status(const std::string& path, DWORD flags) {
    FileStatus status;
    const HANDLE file =
        CreateFileW(WidePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        status.missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return status;
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileInformationByHandle(file, &info)) {
        const DWORD attributes = info.dwFileAttributes;
        status.found = true;
        status.directory = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        status.link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        // A reparse point is never regular; a directory that is a reparse point is both directory
        // and link.
        status.regular = !status.directory && !status.link;
        status.device = info.dwVolumeSerialNumber;
        status.fileId = static_cast<long long>((static_cast<unsigned long long>(info.nFileIndexHigh) << 32) |
                                               info.nFileIndexLow);
        status.size = static_cast<long long>((static_cast<unsigned long long>(info.nFileSizeHigh) << 32) |
                                             info.nFileSizeLow);
        status.modifiedNanoseconds = UnixNanoseconds(info.ftLastWriteTime);
    }
    CloseHandle(file);
    return status;
}

// KF_FLAG_CREATE makes the folder if it does not exist yet. The buffer is freed on every path, and
// an empty path gives no folder.
std::optional<std::string> KnownFolder(REFKNOWNFOLDERID id) {
    wchar_t* path = nullptr;
    std::optional<std::string> folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_CREATE, nullptr, &path)) && path && *path) {
        folder = Narrow(path);
    }
    CoTaskMemFree(path);
    return folder;
}

// Writes chunks of at most 1 GiB, since WriteFile takes a DWORD length. It loops over short
// writes, and a zero-byte write counts as failure so the loop cannot spin.
bool WriteAll(HANDLE file, std::string_view contents) {
    size_t written = 0;
    while (written < contents.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(contents.size() - written, 1 << 30));
        DWORD count = 0;
        if (!WriteFile(file, contents.data() + written, chunk, &count, nullptr) || count == 0) {
            return false;
        }
        written += count;
    }
    return true;
}

// Pulls pieces until the source returns an empty view, so an empty piece always ends the contents.
bool WriteAllPieces(HANDLE file, const ContentsSource& contents) {
    for (std::string_view piece = contents(); !piece.empty(); piece = contents()) {
        if (!WriteAll(file, piece)) return false;
    }
    return true;
}

// A null or invalid standard handle leads nowhere; one redirected to a file or pipe counts as
// leading somewhere.
bool Leads(DWORD handleName) {
    const HANDLE handle = GetStdHandle(handleName);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

}  // namespace

// The wide command line keeps arguments intact that the narrow code page cannot hold. argv is used
// only when the system cannot split that line.
std::vector<std::string> ProgramArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(Narrow(wide[i]));
    LocalFree(wide);
    return arguments;
}

// Only streams that lead nowhere are pointed at the parent's console, so a redirection stays in
// force. If there is no parent console to attach to, the streams are left alone.
void ConnectToTerminal() {
    const bool output = Leads(STD_OUTPUT_HANDLE);
    const bool error = Leads(STD_ERROR_HANDLE);
    if ((!output || !error) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!output) std::freopen("CONOUT$", "w", stdout);
        if (!error) std::freopen("CONOUT$", "w", stderr);
    }
    SetConsoleOutputCP(CP_UTF8);
    // The same bytes as on Linux into a pipe or a file: no CR before LF.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

long CurrentProcessId() { return static_cast<long>(GetCurrentProcessId()); }

// Ids of zero or below are never running. When opening fails with access denied, a process with
// that id still exists, so it counts as running; any other failure does not.
bool ProcessIsRunning(long pid) {
    if (pid <= 0) return false;
    const HANDLE process =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!process) return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD status = 0;
    const bool running = GetExitCodeProcess(process, &status) && status == STILL_ACTIVE;
    CloseHandle(process);
    return running;
}

// An empty value is treated the same as an unset one.
std::optional<std::string> EnvironmentValue(const char* name) {
    const wchar_t* value = _wgetenv(Widen(name).c_str());
    if (!value || !*value) return std::nullopt;
    return Narrow(value);
}

// _wputenv_s changes the process environment too, which SDL reads.
void SetEnvironmentValue(const char* name, const char* value) {
    // A null value passes an empty string, which removes the variable.
    _wputenv_s(Widen(name).c_str(), value ? Widen(value).c_str() : L"");
}

// When the name is cut short, the call returns the full buffer size. The loop then doubles the
// buffer, 260 to 520 and so on, until the length falls short of it.
std::string ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (size < path.size()) {
            path.resize(size);
            break;
        }
        path.resize(path.size() * 2);
    }
    return Narrow(path.c_str());
}

std::optional<std::string> UserDataBaseFolder() { return KnownFolder(FOLDERID_RoamingAppData); }

std::optional<std::string> PicturesFolder() { return KnownFolder(FOLDERID_Pictures); }

// Meiryo and MS Gothic hold Japanese; Yu Gothic on newer systems; Arial
// for the rest.
const std::vector<std::string>& SystemFontFiles() {
    // Built once, on the first call. C:\Windows is used when WINDIR is unset or empty.
    static const std::vector<std::string> files = [] {
        const std::string fonts = EnvironmentValue("WINDIR").value_or("C:\\Windows") + "\\Fonts\\";
        return std::vector<std::string>{fonts + "meiryo.ttc", fonts + "msgothic.ttc",
                                        fonts + "YuGothM.ttc", fonts + "arial.ttf"};
    }();
    return files;
}

bool HasGraphicsDevice() { return true; }

bool UsesProgramFolderForData() { return true; }

// The Windows heap gives large blocks back to the system by itself.
void ReturnLargeBlocksWhenFreed() {}

Outcome ChangeDirectory(const std::string& path) {
    return Done(SetCurrentDirectoryW(WidePath(path).c_str()));
}

FileStatus StatusOf(const std::string& path) { return Status(path, 0); }

// The reparse point itself is opened rather than its target, which StatusOf follows.
FileStatus LinkStatusOf(const std::string& path) {
    return Status(path, FILE_FLAG_OPEN_REPARSE_POINT);
}

// Any path whose attributes can be read exists, file or directory; any error reads as absent.
bool Exists(const std::string& path) {
    return GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A file that another program holds open counts as writable: the save
// waits for it.
Outcome CheckWritable(const std::string& path) {
    // OPEN_EXISTING means a missing file fails here rather than being created.
    const HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // Access denied, as a read-only file gives, still fails here, although RenameReplacing
        // would wait on it.
        return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ? Outcome{}
                                                                                 : Failed(error);
    }
    CloseHandle(file);
    return {};
}

// Share mode 0 keeps every other open out during the write. exclusive uses CREATE_NEW, which fails
// on an existing file and so sets alreadyExists; otherwise the file is created or truncated.
// notCreated marks that this call made no file.
static Outcome WriteWholeFile(const std::string& path, const ContentsSource& contents,
                              bool exclusive, bool waitForDisk) {
    const std::wstring wide = WidePath(path);
    const HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr,
                                    exclusive ? CREATE_NEW : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                    nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        Outcome outcome = Failed();
        outcome.notCreated = true;
        return outcome;
    }
    Outcome outcome =
        Done(WriteAllPieces(file, contents) && (!waitForDisk || FlushFileBuffers(file)));
    // A failed close turns success into failure, but never replaces the reason of an earlier
    // failure.
    if (!CloseHandle(file) && outcome.ok) outcome = Failed();
    // On any failure the file this call created or truncated is deleted, so no half-written file
    // stays at the path.
    if (!outcome.ok) DeleteFileW(wide.c_str());
    return outcome;
}

Outcome WriteFileDurably(const std::string& path, const ContentsSource& contents, bool exclusive) {
    return WriteWholeFile(path, contents, exclusive, true);
}

Outcome WriteFileWithoutWaiting(const std::string& path, const ContentsSource& contents,
                                bool exclusive) {
    return WriteWholeFile(path, contents, exclusive, false);
}

// Windows keeps no POSIX permissions; a read-only file was refused before.
Outcome CopyPermissions(const std::string&, const std::string&) { return {}; }

// Retries only while the error looks like a lock; any other error ends the loop at once, and the
// last attempt's error is reported.
Outcome RenameReplacing(const std::string& from, const std::string& to) {
    const std::wstring source = WidePath(from);
    const std::wstring target = WidePath(to);
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 0; attempt <= kLockedRetries; ++attempt) {
        if (attempt > 0) Sleep(kLockedRetryMilliseconds);
        if (MoveFileExW(source.c_str(), target.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return {};
        }
        error = GetLastError();
        if (!IsLocked(error)) break;
    }
    return Failed(error);
}

Outcome RenameWithoutReplacing(const std::string& from, const std::string& to) {
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the target exists. It is tried once,
    // with no waiting for locks.
    return Done(MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(), MOVEFILE_WRITE_THROUGH));
}

// MOVEFILE_WRITE_THROUGH already made the rename durable.
void SyncFolder(const std::string&) {}

void RemoveFile(const std::string& path) { DeleteFileW(WidePath(path).c_str()); }

// Either separator counts; the result is npos when there is none.
size_t LastSeparator(const std::string& path) { return path.find_last_of("/\\"); }

// Others may read the file while it is held (for the holder's id), never
// write it: a second open for writing fails with a sharing violation.
FileLock::FileLock(const std::string& path) {
    const std::wstring wide = WidePath(path);
    // OPEN_ALWAYS creates a missing lock file. Sharing only reads makes any second open for
    // writing fail with a sharing violation.
    const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        heldElsewhere_ = error == ERROR_SHARING_VIOLATION;
        reason_ = Failed(error).reason;
        // This read-only open, sharing everything, gets past the holder's FILE_SHARE_READ. Its
        // result is used only when the lock is held elsewhere.
        const HANDLE held = CreateFileW(wide.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (heldElsewhere_ && held != INVALID_HANDLE_VALUE) {
            // At most 23 bytes go into a zeroed 24-byte buffer, so strtol always meets a null; it
            // stops at the line feed, and text without leading digits gives 0.
            char digits[24] = {};
            DWORD count = 0;
            if (ReadFile(held, digits, sizeof digits - 1, &count, nullptr)) {
                holder_ = std::strtol(digits, nullptr, 10);
            }
        }
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
        return;
    }
    // The handle stays open, and the lock held, until the destructor closes it.
    handle_ = reinterpret_cast<long long>(file);
    taken_ = true;
    const std::string id = std::to_string(CurrentProcessId()) + "\n";
    // Truncating first drops a longer id left by a former holder. A failure here still leaves the
    // lock taken.
    if (SetEndOfFile(file)) WriteAll(file, id);
}

FileLock::~FileLock() {
    if (taken_) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

std::tm LocalTime(std::time_t time) {
    std::tm local{};
    // localtime_s fills this struct rather than a shared static one; on failure it stays all zero.
    localtime_s(&local, &time);
    return local;
}

}  // namespace os

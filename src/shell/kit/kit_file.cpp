#include "shell/kit/kit_file.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "shell/kit/kit_encoding.h"
#include "shell/kit/kit_resource.h"

namespace kit {
namespace {

// Files are read whole at open; reads are served from memory.
struct OpenedFile {
    std::vector<unsigned char> bytes;
    size_t position = 0;
    size_t Remaining() const { return bytes.size() - position; }
};

std::map<int, OpenedFile> openFiles;
int nextHandle = 1;

OpenedFile* Find(int handle) {
    auto found = openFiles.find(handle);
    return found == openFiles.end() ? nullptr : &found->second;
}

bool IsCrLfAt(const OpenedFile& file, size_t at) {
    return at + 1 < file.bytes.size() && file.bytes[at] == '\r' && file.bytes[at + 1] == '\n';
}

int OpenBytes(std::optional<std::vector<unsigned char>> bytes) {
    if (!bytes) return 0;
    int handle = nextHandle++;
    openFiles[handle].bytes = std::move(*bytes);
    return handle;
}

}  // namespace

long long GetFileSize(const std::string& path) { return ResourceSize(path); }

int OpenFile(const std::string& path) { return OpenBytes(ReadResource(path)); }

int OpenPlainFile(const std::string& path) { return OpenBytes(ReadPlainFile(path)); }

long long ReadFile(void* buffer, size_t size, int handle) {
    OpenedFile* file = Find(handle);
    if (!file) return -1;
    size_t count = std::min(size, file->Remaining());
    std::memcpy(buffer, file->bytes.data() + file->position, count);
    file->position += count;
    return static_cast<long long>(count);
}

int ReadLine(char* buffer, int capacity, int handle) {
    OpenedFile* file = Find(handle);
    if (!file || capacity < 1 || file->Remaining() == 0) {
        if (capacity >= 1) buffer[0] = '\0';
        return -1;
    }
    const size_t limit = static_cast<size_t>(capacity - 1);
    size_t end = file->position;
    while (end < file->bytes.size() && !IsCrLfAt(*file, end) && end - file->position < limit) {
        // A double-byte character that would not fit whole waits for the next
        // line; a lead byte right before CR LF has no trail byte and stays alone.
        if (IsCp932LeadByte(file->bytes[end]) && end + 1 < file->bytes.size() &&
            !IsCrLfAt(*file, end + 1)) {
            if (end + 2 - file->position > limit) break;
            end += 2;
        } else {
            ++end;
        }
    }
    size_t count = end - file->position;
    std::memcpy(buffer, file->bytes.data() + file->position, count);
    buffer[count] = '\0';
    file->position = end;
    // The line end is passed over also when the line filled the buffer exactly,
    // so that a full-length line is not followed by an empty one.
    if (IsCrLfAt(*file, file->position)) file->position += 2;
    return static_cast<int>(count);
}

bool AtLineStart(int handle) {
    OpenedFile* file = Find(handle);
    return !file || file->position == 0 || file->bytes[file->position - 1] == '\n';
}

int ReadByte(int handle) {
    OpenedFile* file = Find(handle);
    if (!file || file->Remaining() == 0) return 0xFF;
    return file->bytes[file->position++];
}

bool AtEndOfFile(int handle) {
    OpenedFile* file = Find(handle);
    return !file || file->Remaining() == 0;
}

int CloseFile(int handle) { return openFiles.erase(handle) == 1 ? 0 : -1; }

void CloseAllFiles() { openFiles.clear(); }

}  // namespace kit

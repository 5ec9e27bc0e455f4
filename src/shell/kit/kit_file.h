#pragma once
// Read access to resource files by relative path. Paths use '/' and are
// resolved in one place, so that resource archives can serve them.
#include <cstddef>
#include <string>

namespace kit {

// Size in bytes, -1 when the file does not exist.
long long GetFileSize(const std::string& path);
// A handle > 0, or 0 when the file cannot be opened.
int OpenFile(const std::string& path);
// OpenFile for the plain file at path, never a member of a resource archive.
int OpenPlainFile(const std::string& path);
// Reads up to size bytes; returns the number read (0 at the end), -1 for a bad handle.
long long ReadFile(void* buffer, size_t size, int handle);
// Reads one line into buffer, which gets a terminating zero. A line ends
// only at CR LF, which is passed over and not stored. At most capacity - 1
// bytes are stored; a longer line is cut there (one byte earlier rather than
// split a double-byte Shift-JIS character) and goes on at the next call. A
// line always ends at CR LF, even after a lead byte without its trail byte.
// Returns the number of bytes stored, -1 at the end of the file.
int ReadLine(char* buffer, int capacity, int handle);
// Whether the read position starts a line: it is at the start of the file
// or right after a line feed, rather than inside a line cut by ReadLine.
bool AtLineStart(int handle);
// The next byte, or 0xFF at the end of the file.
int ReadByte(int handle);
bool AtEndOfFile(int handle);
int CloseFile(int handle);

// Closes every open file.
void CloseAllFiles();

}  // namespace kit

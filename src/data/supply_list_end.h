#pragma once
// A supply database whose list ended before the end of the file, at a line
// that the reader cannot take: the supplies after that line are not loaded,
// and the next save, which writes the list, drops them. The user is told at
// start, and the file as it was is kept beside it before that save.
#include <string>

struct SupplyListEnd {
    // The line that ended the list, from 1; 0 when the list reached the end
    // of the file (blank lines after the last supply drop nothing).
    int line = 0;
    // Why the line ended the list, Shift-JIS: it fits into the warning.
    std::string reason;

    bool Early() const { return line > 0; }
};

extern const char kSupplyDataBaseBackupPath[];

// The warning for the user, in one line of Shift-JIS: which line ended the
// list and that a save drops the supplies after it.
std::string SupplyListEndWarning(const SupplyListEnd& end);

// Where the copy goes: kSupplyDataBaseBackupPath, or beside the file that the
// database path leads to when it is a symbolic link (that file's name with
// ".bak").
std::string SupplyDataBaseBackupPath();

// Copies the plain database file to SupplyDataBaseBackupPath(), replacing an
// older copy only once the new one is complete. True when copied, and when
// there is no plain file (the list then came from a resource archive, which a
// save leaves as it is); false, after a message on stderr, when the copy
// could not be written.
bool BackUpSupplyDataBase();

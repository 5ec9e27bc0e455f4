#pragma once
// The one rule for the names of the tool's own temporary files: a file on its
// way to DIR/NAME is DIR/.NAME.bwk-PID-N.tmp (hidden, the writing process's
// id, a counter for files made side by side). Whatever the tool writes this
// way, a later start can tell its leftovers from any other file.
#include <optional>
#include <string>

// The temporary file beside path for the process (-1: this one); counter
// tells apart files of one process for the same name.
std::string TemporaryFilePath(const std::string& path, int counter = 0, long pid = -1);
// The id of the process that made a file of this name (no folder); nothing
// when the rule did not make the name.
std::optional<long> TemporaryFileOwner(const std::string& fileName);

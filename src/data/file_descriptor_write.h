#pragma once
// The steps that both safe ways of writing a file take on an open descriptor.
#include <string>

// Writes all of contents, going on after interruptions; false on a failure
// (errno tells which).
bool WriteAll(int descriptor, const std::string& contents);
// Makes a rename or link in the folder durable; a failure here is not
// reported, as the file itself is already written.
void SyncDirectory(const std::string& directory);

#pragma once
// The key text of the resource archives, shared by the program, which reads
// them, and the pack command, which writes them. Nothing prints it.
#include <string>

// The environment variable that sets the key; unset or empty means the
// default key.
extern const char kArchiveKeyVariable[];

// The key text in use.
std::string ArchiveKeySetting();

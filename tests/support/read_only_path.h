#pragma once
// Makes a file or folder read-only for this process and writable again:
// permission bits, or for the superuser, whom they do not bind, the
// immutable flag. Each answers with the reason when it cannot be done here
// (a file system without the flag, Windows), else with an empty string.
#include <string>

std::string MakeReadOnly(const std::string& path, unsigned readOnlyMode);
std::string MakeWritable(const std::string& path, unsigned writableMode);

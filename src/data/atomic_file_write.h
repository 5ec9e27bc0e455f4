#pragma once
// Replacing a file on disk without ever leaving it half written.
#include <string>

#include "shell/os/os.h"

// Writes the contents to a new file beside the path, makes sure that every
// byte reached the disk, then renames it over the path. The file keeps the
// permissions of the file it replaces. On any failure the old file is left as
// it was, the new one is removed, and the result is false; failure, when
// given, then says what failed: the path (the folder when the new file
// cannot be made there) and the system's reason ("Permission denied"). A
// symbolic link at the path stays a link: the file it leads to is the one
// replaced.
// kSurvivesProcessCrash leaves out the waits for the disk: the rename alone
// keeps the file whole when the process ends at any moment, and only a power
// cut or a crash of the system can then lose the new contents.
enum class Durability { kSurvivesPowerCut, kSurvivesProcessCrash };
bool WriteFileAtomically(const std::string& path, const std::string& contents,
                         std::string* failure = nullptr,
                         Durability durability = Durability::kSurvivesPowerCut);
// The same for contents given piece by piece.
bool WriteFileAtomically(const std::string& path, const os::ContentsSource& contents,
                         std::string* failure = nullptr,
                         Durability durability = Durability::kSurvivesPowerCut);

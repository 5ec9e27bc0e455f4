#pragma once
// One window per data folder: the window holds a lock on a file in its data
// folder (the working directory) for as long as it runs, so that a second
// window on the same folder cannot overwrite the first one's work.
#include <memory>
#include <optional>
#include <string>

#include "shell/os/os.h"

extern const char kDataFolderLockPath[];

// Another window's hold on the data folder.
struct DataFolderInUse {
    long holder;          // that window's process id; 0 when unknown
    std::string message;  // the refusal (Shift-JIS)
};

// Takes the data folder's lock. Empty when another window holds it, which
// refusal then tells. A lock that cannot be
// had for another reason (a folder that may not be written) is no refusal:
// such a folder cannot be overwritten either.
std::unique_ptr<os::FileLock> LockDataFolder(std::optional<DataFolderInUse>& refusal);

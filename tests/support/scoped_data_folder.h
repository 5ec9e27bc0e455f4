#pragma once
// A temporary folder that is the working directory while the object lives,
// for tests of code that reads and writes files by relative path. The old
// working directory is restored before the folder is removed.
#include <string>

#include "temporary_folder.h"

class ScopedDataFolder : public TemporaryFolder {
public:
    ScopedDataFolder();
    ~ScopedDataFolder();

private:
    std::string previousDirectory_;
};

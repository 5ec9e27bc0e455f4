#pragma once
// A temporary working directory holding a copy of the sample pack, for
// tests that start the whole program.
#include <string>

#include "scoped_data_folder.h"

class SamplePackFolder : public ScopedDataFolder {
public:
    SamplePackFolder();
    // The folder of the built sample pack.
    static std::string PackPath();
};

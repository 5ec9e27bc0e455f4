/*
 * Makes the temporary folder the working directory for the object's life and restores the previous
 * one when it ends.
 */
#include "scoped_data_folder.h"

#include <filesystem>

namespace fs = std::filesystem;

ScopedDataFolder::ScopedDataFolder() : previousDirectory_(fs::current_path().string()) {
    fs::current_path(Path());
}

ScopedDataFolder::~ScopedDataFolder() {
    std::error_code ignored;
    fs::current_path(previousDirectory_, ignored);
}

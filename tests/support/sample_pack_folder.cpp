#include "sample_pack_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

SamplePackFolder::SamplePackFolder() {
    std::filesystem::path pack = PackPath();
    if (!std::filesystem::is_directory(pack)) {
        throw std::runtime_error("the sample pack is missing: " + pack.string());
    }
    // Entry by entry: copying a folder onto the existing temporary folder
    // is refused by some standard libraries (MinGW's: "File exists").
    for (const auto& entry : std::filesystem::directory_iterator(pack)) {
        std::filesystem::copy(entry.path(), std::filesystem::path(Path()) / entry.path().filename(),
                              std::filesystem::copy_options::recursive);
    }
}

std::string SamplePackFolder::PackPath() {
    const char* path = std::getenv("BWK_SAMPLE_DATA");
    return path ? path : "";
}

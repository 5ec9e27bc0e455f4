#include "sample_pack_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

SamplePackFolder::SamplePackFolder() {
    std::filesystem::path pack = PackPath();
    if (!std::filesystem::is_directory(pack)) {
        throw std::runtime_error("the sample pack is missing: " + pack.string());
    }
    std::filesystem::copy(pack, Path(), std::filesystem::copy_options::recursive);
}

std::string SamplePackFolder::PackPath() {
    const char* path = std::getenv("BWK_SAMPLE_DATA");
    return path ? path : "";
}

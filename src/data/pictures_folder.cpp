#include "data/pictures_folder.h"

#include <cstdlib>
#include <filesystem>

#include "data/program_output.h"

namespace fs = std::filesystem;

namespace {

std::string WithoutTrailingNewlines(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
    return a.lexically_normal() / "" == b.lexically_normal() / "";
}

}  // namespace

std::optional<std::string> PicturesFolderPath() {
    const char* home = std::getenv("HOME");
    const fs::path homeFolder = home ? home : "";
    if (auto answer = ProgramOutput({"xdg-user-dir", "PICTURES"})) {
        const fs::path folder = WithoutTrailingNewlines(*answer);
        if (folder.is_absolute() && !SameFolder(folder, homeFolder)) return folder.string();
    }
    if (homeFolder.empty()) return std::nullopt;
    return (homeFolder / "Pictures").string();
}

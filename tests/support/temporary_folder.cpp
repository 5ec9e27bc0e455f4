/*
 * Creates a uniquely named empty folder under the system temporary directory and reads and writes
 * files relative to it. On destruction it deletes the folder recursively, after restoring owner
 * permissions so that read-only subfolders cannot block the removal.
 */
#include "temporary_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::random_device random;
    // Up to 100 random names are tried. create_directory returns false for a name that already
    // exists, so a clash simply moves on to the next attempt.
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
        const fs::path candidate =
            fs::temp_directory_path() / ("bwk-test-" + std::to_string(random()));
        std::error_code error;
        if (fs::create_directory(candidate, error)) path_ = candidate.string();
    }
    if (path_.empty()) throw std::runtime_error("cannot make a temporary folder");
}

// A test may have taken the write permission away from a folder inside.
TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // Owner permissions go back on the root first, so the recursive iteration can list it, then on
    // each folder, so its entries can be removed. Errors are ignored throughout, since a
    // destructor must not throw.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
        if (entry.is_directory(ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
    }
    fs::remove_all(path_, ignored);
}

void TemporaryFolder::WriteFile(const std::string& relativePath, const std::string& bytes) const {
    const fs::path file = fs::path(path_) / relativePath;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream state is checked after the write, so a failed open and a failed write both throw.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string TemporaryFolder::ReadFile(const std::string& relativePath) const {
    std::ifstream in(fs::path(path_) / relativePath, std::ios::binary);
    // A file that cannot be opened gives an empty string, just as an empty file does.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool TemporaryFolder::Exists(const std::string& relativePath) const {
    return fs::exists(fs::path(path_) / relativePath);
}

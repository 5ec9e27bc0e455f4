/*
 * Gives the fuzz targets one working folder, made on the first EnterScratchFolder call and removed
 * at exit, where WriteScratchFile lays each input; Check aborts so that the fuzzer records the
 * input.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Every input writes a file, so a folder in memory keeps the runs fast.
std::string TemporaryFolder() {
    // A non-empty TMPDIR wins; otherwise /dev/shm when it is writable, else /tmp.
    const char* temporary = std::getenv("TMPDIR");
    if (temporary && *temporary) return temporary;
    return access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
}

std::string scratchFolder;

void RemoveScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolder, ignored);
}

}  // namespace

void EnterScratchFolder() {
    if (!scratchFolder.empty()) return;
    std::string pattern = TemporaryFolder() + "/bwk-fuzz-XXXXXX";
    // mkdtemp rewrites the XXXXXX in place, so pattern then holds the folder's real name.
    if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0) {
        std::perror("scratch folder");
        std::abort();
    }
    scratchFolder = pattern;
    // Registered once, after the name is known; the error_code overload keeps the removal from
    // throwing at exit.
    std::atexit(RemoveScratchFolder);
}

void WriteScratchFile(const std::string& path, const void* bytes, size_t size) {
    const std::filesystem::path file(path);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    Check(static_cast<bool>(out), "the scratch file cannot be written");
}

void Check(bool condition, const char* message) {
    if (condition) return;
    std::fprintf(stderr, "invariant broken: %s\n", message);
    std::abort();
}

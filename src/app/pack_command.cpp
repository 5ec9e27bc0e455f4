/*
 * Parses the pack command's arguments and checks all of them before any folder is touched. It then
 * packs each folder in turn: the folder's tree is read, built into archive bytes with the working
 * key made from the archive key setting, and written atomically as FOLDER.dat beside the folder. A
 * failure prints a message and moves on to the next folder.
 */
#include "app/pack_command.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/archive_key_setting.h"
#include "app/pack_folder.h"
#include "data/atomic_file_write.h"
#include "shell/archive/archive_writer.h"
#include "shell/program_message.h"

namespace fs = std::filesystem;

namespace {

const char kUsage[] =
    "usage: bwk-supply-maker pack [--] FOLDER...\n"
    "  Writes each FOLDER as the resource archive FOLDER.dat beside it. The key is\n"
    "  taken from the environment variable BWK_ARCHIVE_KEY (default: the program's\n"
    "  own key); the program must run with the same key to read the archives.\n"
    "  A FOLDER whose name starts with '-' follows '--'.\n";

// The folder without a trailing separator; empty for the root, and when
// the working folder is gone.
fs::path FolderPath(const std::string& argument) {
    std::error_code error;
    fs::path folder = fs::absolute(argument, error).lexically_normal();
    if (error) return fs::path();
    // A trailing separator leaves an empty filename. For example, "/w/assets/" becomes
    // "/w/assets", and "." run in /w normalizes to "/w/" and so becomes "/w". The root keeps no
    // filename even after this step and gives the empty path.
    if (!folder.has_filename()) folder = folder.parent_path();
    return folder.has_filename() ? folder : fs::path();
}

bool PackFolder(const std::string& argument) {
    const fs::path folder = FolderPath(argument);
    std::error_code statusError;
    if (folder.empty() || !fs::is_directory(folder, statusError)) {
        PrintProgramMessage("not a folder that can be packed: %s\n", argument.c_str());
        return false;
    }
    archive::ArchiveFolder tree;
    std::string error;
    if (!ReadFolderTree(folder.string(), tree, error)) {
        PrintProgramMessage("%s\n", error.c_str());
        return false;
    }
    const auto built =
        archive::BuildArchive(tree, archive::MakeWorkingKey(ArchiveKeySetting()));
    if (!built.error.empty()) {
        PrintProgramMessage("cannot pack %s: %s\n", argument.c_str(), built.error.c_str());
        return false;
    }
    // Appending to the string keeps the folder's full name, so "maps.v2" gives "maps.v2.dat"
    // rather than having its extension replaced.
    const std::string archivePath = folder.string() + ".dat";
    if (!WriteFileAtomically(archivePath, std::string(built.bytes.begin(), built.bytes.end()))) {
        PrintProgramMessage("cannot write %s\n", archivePath.c_str());
        return false;
    }
    std::printf("%s: %zu bytes\n", archivePath.c_str(), built.bytes.size());
    return true;
}

}  // namespace

int RunPackCommand(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::vector<std::string> folders;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        // A lone "-" is taken as a folder name, and after "--" even "--help" is taken as one.
        if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            PrintProgramMessage("pack: unknown option: %s\n%s", argument.c_str(), kUsage);
            return 2;
        }
        if (argument.empty()) {
            PrintProgramMessage("pack: a folder name is empty\n%s", kUsage);
            return 2;
        }
        folders.push_back(argument);
    }
    // Reached when the only argument was "--".
    if (folders.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    bool allPacked = true;
    // PackFolder is called before the && so that a failure does not short-circuit the packing of
    // later folders.
    for (const std::string& folder : folders) allPacked = PackFolder(folder) && allPacked;
    return allPacked ? 0 : 1;
}

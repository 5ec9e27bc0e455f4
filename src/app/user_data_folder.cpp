/*
 * Prepares and enters the user's data folder, a bwk-supply-maker folder under the platform's user
 * data base folder. PrepareFolderFrom creates that folder and fills it with one of two fillers.
 * CopyMissingFiles copies a whole sample pack, while CopyMissingData copies only the listed data
 * entries of a data folder. Both copy only files the target lacks, so the user's files are kept.
 * EnterFolder then changes the working directory, and a failure at any step prints one line and
 * yields nothing.
 */
#include "app/user_data_folder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "bwk_build_info.h"
#include "shell/os/os.h"
#include "shell/program_message.h"

namespace fs = std::filesystem;

namespace {

bool CopyMissingFiles(const fs::path& from, const fs::path& to, std::error_code& error) {
    for (fs::recursive_directory_iterator entry(from, error), end; !error && entry != end;
         entry.increment(error)) {
        // A link to a file counts as that file, and its contents are copied.
        if (!entry->is_regular_file(error)) continue;
        // Lexical, so that a link is not followed out of the pack.
        fs::path target = to / entry->path().lexically_relative(from);
        // An existing target, even one the user edited, is never replaced, so a later run only
        // adds what is new in the pack.
        if (fs::exists(target, error)) continue;
        // create_directories leaves error clear when the folders already exist, so only a real
        // failure stops the copy.
        fs::create_directories(target.parent_path(), error);
        if (!error) fs::copy_file(entry->path(), target, fs::copy_options::skip_existing, error);
        if (error) return false;
    }
    // An error from the iterator ends the loop, and it is reported here.
    return !error;
}

// The top-level entries of a data folder that hold the tool's data: its
// resource folders, their archives and its settings.
const char* const kDataEntries[] = {
    "Baggage",     "Book",     "Historia",     "Holster",     "Melodies",
    "Baggage.dat", "Book.dat", "Historia.dat", "Holster.dat", "Melodies.dat",
    "BwkSupplyMaker.ini",
};

// Copies what the data entries of the data folder hold and to lacks; nothing
// else of that folder (a program beside its data).
bool CopyMissingData(const fs::path& from, const fs::path& to, std::error_code& error) {
    for (const char* name : kDataEntries) {
        const fs::path entry = from / name;
        // A data entry the folder lacks is skipped; only an error while checking stops the copy.
        if (!fs::exists(entry, error)) {
            if (error) return false;
            continue;
        }
        const bool folder = fs::is_directory(entry, error);
        if (!error && folder) {
            // Its result is not used, because the error it leaves behind is checked below.
            CopyMissingFiles(entry, to / name, error);
        } else if (!error) {
            fs::copy_file(entry, to / name, fs::copy_options::skip_existing, error);
        }
        if (error) return false;
    }
    return true;
}

using FolderFiller = bool (*)(const fs::path& from, const fs::path& to, std::error_code& error);

std::optional<std::string> PrepareFolderFrom(const std::string& source, FolderFiller fill) {
    const std::optional<std::string> path = UserDataFolderPath();
    if (!path) {
        PrintProgramMessage(
            "cannot find the user's data folder: neither HOME nor "
            "XDG_DATA_HOME is set (use --data-dir DIR)\n");
        return std::nullopt;
    }
    const fs::path folder = fs::u8path(*path);
    std::error_code error;
    fs::create_directories(folder, error);
    // A failure to create the folder skips the fill, and an error from either step ends in the
    // same message naming the folder.
    if (!error) fill(fs::u8path(source), folder, error);
    if (error) {
        PrintProgramMessage("cannot prepare the data folder %s: %s\n", folder.u8string().c_str(),
                            error.message().c_str());
        return std::nullopt;
    }
    return folder.u8string();
}

bool EnterFolder(const std::optional<std::string>& folder) {
    if (!folder) return false;
    const os::Outcome entered = os::ChangeDirectory(*folder);
    if (entered) return true;
    PrintProgramMessage("cannot use the data folder '%s': %s\n", folder->c_str(),
                        entered.reason.c_str());
    return false;
}

}  // namespace

std::optional<std::string> UserDataFolderPath() {
    const std::optional<std::string> base = os::UserDataBaseFolder();
    if (!base) return std::nullopt;
    return (fs::u8path(*base) / "bwk-supply-maker").u8string();
}

std::string InstalledSamplePackPath() { return BWK_INSTALLED_SAMPLE_PACK; }

std::optional<std::string> FindSamplePack(const std::string& executablePath,
                                          const std::string& installedPack) {
    std::error_code error;
    // canonical resolves links, so sample-data is looked for beside the real program file rather
    // than beside a link to it.
    fs::path beside = fs::canonical(fs::u8path(executablePath), error).parent_path() / "sample-data";
    if (!error && fs::is_directory(beside, error)) return beside.u8string();
    // An empty installed path is never tried.
    if (!installedPack.empty() && fs::is_directory(fs::u8path(installedPack), error)) {
        return installedPack;
    }
    return std::nullopt;
}

std::optional<std::string> PrepareUserDataFolder(const std::string& samplePack) {
    return PrepareFolderFrom(samplePack, CopyMissingFiles);
}

std::optional<std::string> PrepareUserDataFolderFromData(const std::string& dataFolder) {
    return PrepareFolderFrom(dataFolder, CopyMissingData);
}

bool EnterUserDataFolder(const std::string& executablePath) {
    const std::string installedPack = InstalledSamplePackPath();
    auto pack = FindSamplePack(executablePath, installedPack);
    if (!pack) {
        // The message names only the places that were searched: just the folder beside the program
        // when the installed path is empty.
        if (installedPack.empty()) {
            // This path is not made canonical, so it shows the program path as it was given.
            const fs::path beside = fs::u8path(executablePath).parent_path() / "sample-data";
            PrintProgramMessage("no sample pack: the folder %s is missing\n",
                                beside.u8string().c_str());
        } else {
            PrintProgramMessage("no sample pack, neither beside the program nor in %s\n",
                                installedPack.c_str());
        }
        return false;
    }
    return EnterFolder(PrepareUserDataFolder(*pack));
}

std::optional<std::string> EnterUserDataFolderFromData(const std::string& dataFolder) {
    std::optional<std::string> folder = PrepareUserDataFolderFromData(dataFolder);
    // The path is returned only once the working directory is that folder, so a caller can tell
    // where the data now is.
    return EnterFolder(folder) ? folder : std::nullopt;
}

#include "app/data_folder_choice.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "app/user_data_folder.h"
#include "data/temporary_file_name.h"
#include "shell/error_message.h"
#include "shell/kit/kit_encoding.h"
#include "shell/os/os.h"
#include "shell/program_message.h"
#include "shell/shift_jis_text.h"

namespace {

// The data files that only a data folder has, and the archives that may
// hold them instead.
const char* const kDataMarkers[] = {
    "Melodies/Note/CardDataMaster.csv",
    "Historia/Note/CardDataMaster.csv",
    "Baggage/Misc/SupplyDataBase.csv",
    "Melodies.dat",
    "Historia.dat",
    "Baggage.dat",
};

// The folders a start writes in: the data folder itself (settings, lock)
// and the supply database's.
const char* const kWrittenFolders[] = {"", "Baggage/Misc"};

std::optional<std::string> startNotice;

// Why the folder cannot take a new file, by making one; nothing when it can.
std::optional<std::string> WhyNoNewFiles(const std::string& folder) {
    const std::string probe = TemporaryFilePath(folder + "/BwkSupplyMaker.probe");
    const os::Outcome made = os::WriteFileWithoutWaiting(probe, std::string(), true);
    if (!made) return made.reason;
    os::RemoveFile(probe);
    return std::nullopt;
}

std::optional<std::string> WhyNotWritable(const std::string& folder) {
    for (const char* written : kWrittenFolders) {
        const std::string path = *written ? folder + "/" + written : folder;
        std::error_code error;
        if (!std::filesystem::is_directory(std::filesystem::u8path(path), error)) continue;
        if (std::optional<std::string> why = WhyNoNewFiles(path)) return why;
    }
    return std::nullopt;
}

std::string AsShown(const std::string& path) {
    std::error_code error;
    std::filesystem::path shown = std::filesystem::canonical(std::filesystem::u8path(path), error);
    if (error) shown = std::filesystem::u8path(path);
    return shown.make_preferred().u8string();
}

// The data of a folder that cannot keep changes goes to the user's data
// folder, and the user is told where; when even that cannot be had, the
// start stays in the folder and its saves fail with their message.
void MoveToUserDataFolder(const std::string& folder, const std::string& why) {
    const std::string shown = AsShown(folder);
    const std::optional<std::string> userFolder = EnterUserDataFolderFromData(folder);
    if (!userFolder) return;
    PrintProgramMessage("the folder %s cannot keep your changes (%s): your data is kept in %s\n",
                        shown.c_str(), why.c_str(), userFolder->c_str());
    startNotice = FormatString(ShiftJisFormat("データフォルダに書き込めません。データは %s に置きます"),
                               kit::Utf8ToCp932(*userFolder).c_str());
}

}  // namespace

bool HoldsToolData(const std::string& folder) {
    std::error_code error;
    for (const char* marker : kDataMarkers) {
        if (std::filesystem::exists(std::filesystem::u8path(folder) / marker, error)) return true;
    }
    return false;
}

void EnterDefaultDataFolder(const std::string& executablePath, bool portableUse) {
    std::optional<std::string> dataFolder;
    if (HoldsToolData(".")) {
        dataFolder = ".";
    } else if (portableUse) {
        const std::string programFolder =
            std::filesystem::u8path(executablePath).parent_path().u8string();
        if (HoldsToolData(programFolder)) dataFolder = programFolder;
    }
    if (!dataFolder) {
        EnterUserDataFolder(executablePath);
        return;
    }
    if (portableUse) {
        if (const std::optional<std::string> why = WhyNotWritable(*dataFolder)) {
            MoveToUserDataFolder(*dataFolder, *why);
            return;
        }
    }
    os::ChangeDirectory(*dataFolder);
}

std::optional<std::string> TakeDataFolderNotice() { return std::exchange(startNotice, std::nullopt); }

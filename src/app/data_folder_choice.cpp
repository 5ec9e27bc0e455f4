#include "app/data_folder_choice.h"

#include <filesystem>
#include <system_error>

#include "app/user_data_folder.h"
#include "shell/os/os.h"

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

}  // namespace

bool HoldsToolData(const std::string& folder) {
    std::error_code error;
    for (const char* marker : kDataMarkers) {
        if (std::filesystem::exists(std::filesystem::u8path(folder) / marker, error)) return true;
    }
    return false;
}

void EnterDefaultDataFolder(const std::string& executablePath) {
    if (HoldsToolData(".")) return;
    if (os::UsesProgramFolderForData()) {
        const std::string programFolder =
            std::filesystem::u8path(executablePath).parent_path().u8string();
        if (HoldsToolData(programFolder) && os::ChangeDirectory(programFolder)) return;
    }
    EnterUserDataFolder(executablePath);
}

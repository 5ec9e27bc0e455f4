/*
 * Takes the folder lock through os::FileLock on a fixed file name in the working directory. When
 * another process already holds that lock, it turns the holder's process id into a refusal whose
 * message names the folder.
 */
#include "app/data_folder_lock.h"

#include <filesystem>

#include "shell/error_message.h"
#include "shell/kit/kit_encoding.h"
#include "shell/shift_jis_text.h"

const char kDataFolderLockPath[] = "BwkSupplyMaker.lock";

namespace {

std::string DataFolder() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    // When the working directory cannot be read, the message names "." instead.
    return error ? std::string(".") : folder.u8string();
}

std::string InUseMessage(long holder) {
    const std::string folder = kit::Utf8ToCp932(DataFolder());
    if (holder <= 0) {
        return FormatString(ShiftJisFormat("データフォルダ %s はほかのウィンドウで開いています"),
                            folder.c_str());
    }
    return FormatString(
        ShiftJisFormat("データフォルダ %s はほかのウィンドウ（プロセスID %ld）で開いています"),
        folder.c_str(), holder);
}

}  // namespace

std::unique_ptr<os::FileLock> LockDataFolder(std::optional<DataFolderInUse>& refusal) {
    auto lock = std::make_unique<os::FileLock>(kDataFolderLockPath);
    if (!lock->heldElsewhere()) return lock;
    const long holder = lock->holder();
    // A holder id of zero or below is stored as 0, the unknown value of DataFolderInUse, and the
    // message then leaves the id out.
    refusal = DataFolderInUse{holder > 0 ? holder : 0, InUseMessage(holder)};
    return nullptr;
}

/*
 * Checks the working directory for the card master, the supply database and the font, as far as
 * the needs bits ask for each, and builds one Shift-JIS message that lists each absent file by its
 * full path. A file counts as present when it is in a resource archive or on disk.
 * ExitIfDataFilesMissing turns that message into a fatal exit.
 */
#include "app/missing_data_files.h"

#include <filesystem>

#include "data/card_catalogue.h"
#include "data/supply_database.h"
#include "display/image_manager.h"
#include "shell/error_message.h"
#include "shell/kit/kit_encoding.h"
#include "shell/kit/kit_file.h"
#include "shell/os/os.h"
#include "shell/shift_jis_text.h"

namespace {

// Neither in a resource archive nor on disk.
bool Absent(const char* path) {
    // kit::GetFileSize also sees archive contents, so a negative size only counts as absence when
    // the path's own entry on disk is missing too.
    return kit::GetFileSize(path) < 0 && os::LinkStatusOf(path).missing;
}

// The card master is read from its fallback when the first file is missing
// or empty.
bool CardMasterAbsent() {
    // A size below 1 covers both a missing first file (negative) and an empty one (0), and only
    // then does the fallback decide.
    return kit::GetFileSize(kCardMasterPath) < 1 && Absent(kCardMasterFallbackPath);
}

// As shown in a message: with the platform's separators, in Shift-JIS like
// every text of the program.
std::string FullPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    // If the absolute path cannot be formed, the path is shown as given.
    return kit::Utf8ToCp932(error ? path : full.lexically_normal().u8string());
}

std::string DataFolder() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::string(".") : folder.u8string();
}

std::string CardMasterLine() {
    // A first file of size 0 is present yet still makes the card master count as absent, so the
    // message marks it as empty.
    const bool empty = kit::GetFileSize(kCardMasterPath) == 0;
    return FormatString(ShiftJisFormat("・カードマスター\n  %s%s\n  または %s\n"),
                        FullPath(kCardMasterPath).c_str(), empty ? ShiftJis("（空）").c_str() : "",
                        FullPath(kCardMasterFallbackPath).c_str());
}

std::string FileLine(const std::string& what, const char* path) {
    return FormatString(ShiftJisFormat("・%s\n  %s\n"), what.c_str(), FullPath(path).c_str());
}

}  // namespace

std::optional<std::string> MissingDataFilesMessage(unsigned needs) {
    const bool cardMasterAbsent = (needs & kNeedsCardMaster) && CardMasterAbsent();
    const bool dataBaseAbsent = (needs & kNeedsSupplyDataBase) && Absent(kSupplyDataBasePath);
    if (!cardMasterAbsent && !dataBaseAbsent) return std::nullopt;
    std::string message =
        FormatString(ShiftJisFormat("データが見つかりません。\n探したフォルダ: %s\n"),
                     kit::Utf8ToCp932(DataFolder()).c_str());
    if (cardMasterAbsent) message += CardMasterLine();
    if (dataBaseAbsent) message += FileLine(ShiftJis("サプライデータ"), kSupplyDataBasePath);
    // The font is checked only once the message already exists, so a missing font alone never
    // produces a message.
    if ((needs & kNeedsFont) && Absent(kToolFontPath)) message += FileLine(ShiftJis("フォント"), kToolFontPath);
    message += ShiftJis(
        "データのあるフォルダは --data-dir フォルダ で、\n"
        "サンプル入りのユーザーデータフォルダは --user-data で選べます。");
    return message;
}

void ExitIfDataFilesMissing(unsigned needs) {
    if (const auto message = MissingDataFilesMessage(needs)) ErrorExit("%s", message->c_str());
}

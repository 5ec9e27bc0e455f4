/*
 * Builds the warning shown when the supply list ended early, and keeps a copy of the database file
 * before a save drops the later supplies. The copy goes beside the file that the database path
 * resolves to, so a symbolic link's target gets its copy in its own folder. The copy is written
 * through WriteFileAtomically.
 */
#include "data/supply_list_end.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/atomic_file_write.h"
#include "data/supply_database.h"
#include "shell/error_message.h"
#include "shell/os/os.h"
#include "shell/program_message.h"
#include "shell/shift_jis_text.h"

const char kSupplyDataBaseBackupPath[] = "Baggage/Misc/SupplyDataBase.csv.bak";

std::string SupplyListEndWarning(const SupplyListEnd& end) {
    return FormatString(ShiftJisFormat("%sの%d行目%sので、サプライのリストはそこで終わりです。"
                                       "セーブするとそれより後のサプライは消えます"),
                        kSupplyDataBasePath, end.line, end.reason.c_str());
}

std::string SupplyDataBaseBackupPath() {
    std::error_code error;
    // is_symlink with an error_code returns false on any error, such as a missing file, so those
    // cases also fall back to the fixed backup path.
    if (!std::filesystem::is_symlink(kSupplyDataBasePath, error)) return kSupplyDataBaseBackupPath;
    const std::filesystem::path target = std::filesystem::canonical(kSupplyDataBasePath, error);
    return error ? kSupplyDataBaseBackupPath : target.u8string() + ".bak";
}

bool BackUpSupplyDataBase() {
    if (os::StatusOf(kSupplyDataBasePath).missing) return true;
    const std::string backupPath = SupplyDataBaseBackupPath();
    std::ifstream file(kSupplyDataBasePath, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // An ifstream that failed to open tests false, so an unreadable database is reported rather
    // than copied as an empty file.
    if (file && !file.bad() && WriteFileAtomically(backupPath, bytes)) return true;
    PrintProgramMessage("cannot keep a copy of %s as %s: %s\n", kSupplyDataBasePath,
                        backupPath.c_str(), std::strerror(errno));
    return false;
}

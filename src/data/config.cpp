/*
 * Reads and stores the user's settings. ReadSettings targets BwkSupplyMaker.ini in the working
 * directory and has the derived class register its settings as entries pointing into intValues and
 * textValues. It then fills each entry from the parsed file. StoreText finds a text entry by its
 * target, rewrites only that key in the file's current bytes, and replaces the file atomically
 * before updating the value in memory.
 */
#include "data/config.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/atomic_file_write.h"
#include "data/ini_file.h"
#include "shell/current_instance.h"
#include "shell/shift_jis_text.h"

namespace {

const char kIniBaseName[] = "BwkSupplyMaker";
// Byte limits: section and key names are cut to these when registered, and texts when read.
const size_t kMaxSectionBytes = 7;
const size_t kMaxKeyBytes = 31;
const size_t kMaxTextBytes = 255;

// The file's bytes; a missing file reads as empty, a file that cannot be
// read fails.
bool ReadWholeFile(const std::string& path, std::string* contents) {
    std::ifstream in(path, std::ios::binary);
    // A missing file (ENOENT) reads as empty contents, so StoreText can create it; any other
    // failure to open fails.
    if (!in) return errno == ENOENT;
    std::ostringstream read;
    read << in.rdbuf();
    *contents = read.str();
    return !in.bad();
}

std::string WorkingDirectory() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    // When the directory cannot be found, "." is used, so the ini path becomes relative.
    return error ? "." : folder.string();
}

}  // namespace

void CConfig::ReadSettings() {
    currentDirectory = WorkingDirectory();
    iniPath = currentDirectory + "/" + kIniBaseName + ".ini";
    // Clearing first makes a second call register the settings again instead of doubling the
    // entries.
    entries.clear();
    RegisterSettings();
    const IniFile file = IniFile::Load(iniPath);
    for (const SettingEntry& entry : entries) {
        if (entry.isText) {
            *entry.textTarget =
                file.ReadText(entry.section, entry.key, entry.textDefault, kMaxTextBytes);
        } else {
            *entry.intTarget = file.ReadInt(entry.section, entry.key, entry.intDefault);
        }
    }
}

void CConfig::AddIntSetting(const char* key, int index) {
    SettingEntry entry;
    entry.intTarget = &intValues[index];
    // Every integer setting gets the same default of 160.
    entry.intDefault = 160;
    entry.section = "SYSTEM";
    entry.key = std::string(key).substr(0, kMaxKeyBytes);
    entries.push_back(entry);
}

void CConfig::AddTextSetting(const char* section, const char* key, const char* defaultText,
                             int index) {
    SettingEntry entry;
    entry.textTarget = &textValues[index];
    entry.textDefault = defaultText;
    entry.section = std::string(section).substr(0, kMaxSectionBytes);
    entry.key = std::string(key).substr(0, kMaxKeyBytes);
    entry.isText = true;
    entries.push_back(entry);
}

void CConfigEX::RegisterSettings() {
    AddIntSetting("VOLUME_BGM", 0);
    AddIntSetting("VOLUME_SE", 1);
    AddIntSetting("AUTO_UPDATE", 2);
    AddTextSetting("USER", "NAME", ShiftJis("名無し").c_str(), 0);
    AddTextSetting("WINDOW", "SIZE", "", 1);
}

bool CConfig::StoreText(int index, const std::string& value) {
    for (const SettingEntry& entry : entries) {
        // Entries are matched by the address of their target, so an index never registered as text
        // returns false without touching the file.
        if (!entry.isText || entry.textTarget != &textValues[index]) continue;
        std::string contents;
        // The file is read afresh on each call, so changes made to it since start-up stay.
        if (!ReadWholeFile(iniPath, &contents)) return false;
        if (!WriteFileAtomically(iniPath,
                                 WithIniValue(contents, entry.section, entry.key, value))) {
            return false;
        }
        // The value changes only after a successful write, keeping memory and file in step.
        textValues[index] = value;
        return true;
    }
    return false;
}

CConfigEX& Config() { return CurrentInstance<CConfigEX>::Get(); }

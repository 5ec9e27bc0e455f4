#include "data/config.h"

#include <unistd.h>

#include <climits>

#include "data/ini_file.h"
#include "shell/shift_jis_text.h"

namespace {

const char kIniBaseName[] = "BwkSupplyMaker";
const size_t kMaxSectionBytes = 7;
const size_t kMaxKeyBytes = 31;
const size_t kMaxTextBytes = 255;

std::string WorkingDirectory() {
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? buffer : ".";
}

}  // namespace

void CConfig::ReadSettings() {
    currentDirectory = WorkingDirectory();
    iniPath = currentDirectory + "/" + kIniBaseName + ".ini";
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
    entry.intDefault = 160;
    entry.section = "SYSTEM";
    entry.key = std::string(key).substr(0, kMaxKeyBytes);
    entries.push_back(entry);
}

void CConfig::AddTextSetting(const char* section, const char* key, const char* defaultText) {
    SettingEntry entry;
    entry.textTarget = &textValues[0];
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
    AddTextSetting("USER", "NAME", ShiftJis("名無し").c_str());
}

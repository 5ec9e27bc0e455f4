#pragma once
// The user's settings, read once at start-up from BwkSupplyMaker.ini in the
// working directory. A setting the user changes in the tool is written back
// into the file, whose other lines stay as they were.
#include <cstdint>
#include <string>
#include <vector>

// The settings file's name in the data folder.
extern const char kSettingsFileName[];

// One registered setting: where its value goes and where it is read from.
struct SettingEntry {
    std::int32_t* intTarget = nullptr;
    std::int32_t intDefault = 0;
    std::string* textTarget = nullptr;
    std::string textDefault;
    std::string section;  // at most 7 bytes
    std::string key;      // at most 31 bytes
    bool isText = false;
};

class CConfig {
public:
    CConfig() = default;
    CConfig(const CConfig&) = delete;
    CConfig& operator=(const CConfig&) = delete;
    virtual ~CConfig() = default;

    // Registers the settings and fills each from the file; a missing file,
    // section or key leaves the setting at its default.
    void ReadSettings();

    std::int32_t IntValue(int index) const { return intValues[index]; }
    const std::string& TextValue(int index) const { return textValues[index]; }
    const std::string& IniPath() const { return iniPath; }
    // Writes the text setting of the index into the file (made when missing)
    // and keeps it as the setting's value; false when the file could not be
    // written, with the value then unchanged.
    bool StoreText(int index, const std::string& value);

protected:
    virtual void RegisterSettings() {}

    // An integer setting of the section "SYSTEM" with the default 160, read
    // into intValues[index] (index 0..2).
    void AddIntSetting(const char* key, int index);
    // A text setting read into textValues[index] (index 0..1).
    void AddTextSetting(const char* section, const char* key, const char* defaultText, int index);

    std::vector<SettingEntry> entries;
    std::int32_t intValues[3] = {};
    std::string textValues[2];
    std::string currentDirectory;
    std::string iniPath;
};

class CConfigEX : public CConfig {
public:
    std::int32_t VolumeBgm() const { return intValues[0]; }
    std::int32_t VolumeSe() const { return intValues[1]; }
    std::int32_t AutoUpdate() const { return intValues[2]; }
    const std::string& UserName() const { return textValues[0]; }
    // The window's size factor as text ("1.5"); empty while none is stored.
    const std::string& WindowSizeText() const { return textValues[1]; }
    bool StoreWindowSizeText(const std::string& text) { return StoreText(1, text); }

protected:
    void RegisterSettings() override;
};

// The settings of the running program; set by whoever makes it.
CConfigEX& Config();

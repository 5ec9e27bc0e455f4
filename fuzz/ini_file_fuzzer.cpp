// The settings file: any bytes give settings, with the name cut to at most
// 255 bytes on a character boundary; lookups of any section and key that
// the file names find a value.
#include <string>

#include "data/config.h"
#include "data/ini_file.h"
#include "fuzz_support.h"
#include "shell/kit/kit_encoding.h"

namespace {

void CheckSettings() {
    CConfigEX config;
    config.ReadSettings();
    const std::string& name = config.UserName();
    Check(name.size() <= 255, "the name is longer than 255 bytes");
    Check(kit::Cp932PrefixLength(name, 255) == name.size(), "the name ends inside a character");
}

// The first line as a section and the second as a key, so that the fuzzer
// can reach lookups that succeed.
void CheckLookupOfNamesInTheFile(const std::string& contents) {
    const size_t firstEnd = contents.find('\n');
    const std::string section = contents.substr(0, firstEnd);
    const std::string rest = firstEnd == std::string::npos ? "" : contents.substr(firstEnd + 1);
    const std::string key = rest.substr(0, rest.find('\n'));
    const IniFile file = IniFile::Parse(contents);
    const std::string text = file.ReadText(section, key, "default", 16);
    Check(text.size() <= 16, "a text is longer than asked for");
    (void)file.ReadInt(section, key, 160);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    EnterScratchFolder();
    WriteScratchFile("BwkSupplyMaker.ini", data, size);
    CheckSettings();
    CheckLookupOfNamesInTheFile(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}

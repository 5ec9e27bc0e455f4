#pragma once
// The user's own data folder, filled from the sample pack on first use.
#include <optional>
#include <string>

// ${XDG_DATA_HOME:-$HOME/.local/share}/bwk-supply-maker
std::string UserDataFolderPath();

// The sample pack that came with the program: beside the executable (a
// build tree) or in the installed share folder. Nothing when neither exists.
std::optional<std::string> FindSamplePack(const std::string& executablePath);

// Copies every file of the pack that the user's folder lacks; files already
// there, above all the saved supply database, are never touched. Returns
// the folder, or nothing after a message on stderr when it cannot be made.
std::optional<std::string> PrepareUserDataFolder(const std::string& samplePack);

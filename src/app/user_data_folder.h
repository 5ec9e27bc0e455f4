#pragma once
// The user's own data folder, filled from the sample pack on first use.
#include <optional>
#include <string>

// ${XDG_DATA_HOME:-$HOME/.local/share}/bwk-supply-maker; nothing when both
// variables are unset or empty.
std::optional<std::string> UserDataFolderPath();

// Where an installed program's sample pack is: the data folder chosen when
// the build was configured; empty where the pack is only beside the program
// (Windows).
std::string InstalledSamplePackPath();

// The sample pack that came with the program: the folder sample-data beside
// the executable (a build tree, or the Windows program's folder), else
// installedPack unless it is empty. Nothing when neither is a folder.
std::optional<std::string> FindSamplePack(const std::string& executablePath,
                                          const std::string& installedPack);

// Copies every file of the pack that the user's folder lacks; files already
// there, above all the saved supply database, are never touched. Returns
// the folder, or nothing after a message on stderr when it cannot be made.
std::optional<std::string> PrepareUserDataFolder(const std::string& samplePack);
// The same from a data folder: only its data (resource folders, their
// archives, the settings) is copied, not the program or anything else beside
// it.
std::optional<std::string> PrepareUserDataFolderFromData(const std::string& dataFolder);

// Prepares the user's data folder from the sample pack that came with the
// program at executablePath and makes it the working directory; false after
// a message on stderr.
bool EnterUserDataFolder(const std::string& executablePath);
// Prepares the user's data folder from the data folder and makes it the
// working directory: the folder, or nothing after a message on stderr.
std::optional<std::string> EnterUserDataFolderFromData(const std::string& dataFolder);

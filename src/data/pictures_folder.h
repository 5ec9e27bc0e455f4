#pragma once
// The user's pictures folder, where the tool puts the pictures it makes.
#include <optional>
#include <string>

// On Linux what `xdg-user-dir PICTURES` prints, when that program exists and
// names a folder other than the home folder (its answer when no pictures
// folder is set), else $HOME/Pictures; on Windows the user's Pictures
// folder. Nothing without a home folder. The folder may not exist yet.
std::optional<std::string> PicturesFolderPath();

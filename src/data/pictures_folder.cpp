/*
 * Forwards to os::PicturesFolder, which chooses the folder.
 */
#include "data/pictures_folder.h"

#include "shell/os/os.h"

std::optional<std::string> PicturesFolderPath() { return os::PicturesFolder(); }

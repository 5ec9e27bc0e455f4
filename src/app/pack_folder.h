#pragma once
// Reading a folder of the file system into the tree that an archive is
// built from.
#include <string>

#include "shell/archive/archive_writer.h"

// Reads the folder's files and subfolders, all in name order, with their
// modification times. Symbolic links to files are read as the files; links to
// folders and special files are left out with a warning on stderr. Returns
// false, with the message in error, when the folder or a file cannot be read.
bool ReadFolderTree(const std::string& path, archive::ArchiveFolder& tree, std::string& error);

#pragma once
// The packer: bwk-supply-maker pack FOLDER...
// Writes each FOLDER as the resource archive FOLDER.dat beside it, replacing
// an older one: version 5, scrambled with the archive key setting, files
// compressed where that makes them smaller. The program then reads a
// resource path under FOLDER from the archive.

// argv[0] is the word "pack"; the folders follow it. Returns the exit
// status: 0 when every archive was written, 1 when a folder could not be
// packed (the other folders are still packed), 2 after a usage message.
int RunPackCommand(int argc, char** argv);

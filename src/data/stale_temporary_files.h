#pragma once
// The temporary files of the tool's own (see temporary_file_name.h) that a
// process killed while writing leaves behind: removed once no process of
// that id runs any more.
#include <string>
#include <vector>

// Removes, in each folder, the plain files named by the rule whose process
// is this one (none of its writes has begun) or no running process, with a
// line on stderr for each.
void RemoveStaleTemporaryFiles(const std::vector<std::string>& folders);

// The folders where writes of the files leave their temporary files: each
// file's own folder and, for a symbolic link, the folder of the file it leads
// to; each folder once.
std::vector<std::string> FoldersWrittenFor(const std::vector<std::string>& files);

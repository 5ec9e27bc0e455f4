#pragma once
// The temporary files that a save leaves behind when the process is killed
// inside it ("FILE.PID.tmp" beside FILE): removed at start once no process
// of that id runs any more.
#include <string>
#include <vector>

// Removes, beside each of the files, the plain files named exactly
// FILE.<pid>.tmp whose pid is this process's (none of its saves has begun)
// or no running process's, with a line on stderr for each.
void RemoveStaleTemporaryFiles(const std::vector<std::string>& files);

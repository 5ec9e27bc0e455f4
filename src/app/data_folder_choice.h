#pragma once
// Which folder the tool reads its data from when the command line names
// none.
#include <optional>
#include <string>

#include "shell/os/os.h"

// Whether the folder holds the tool's data: its card master (at either of
// its paths) or its supply database, as a plain file or inside the resource
// archive of its top folder.
bool HoldsToolData(const std::string& folder);

// Started with neither --data-dir nor --user-data: stays in the working
// directory when it holds the data; with portable use (Windows), enters the
// program's own folder when that holds the data; else enters the user's data
// folder as --user-data does. Stays where it is when that folder cannot be
// had (a line on stderr says why); the start then finds no data and says so.
// With portable use, a data folder that cannot take new files (a read-only
// medium, a folder under Program Files) gives its data to the user's data
// folder, which is used instead: a line on stderr and a notice for the
// window (TakeDataFolderNotice) say where the data is kept.
void EnterDefaultDataFolder(const std::string& executablePath,
                            bool portableUse = os::UsesProgramFolderForData());

// The notice for the window's first frame that the choice of the data
// folder left (Shift-JIS), once; nothing when there is none.
std::optional<std::string> TakeDataFolderNotice();

#pragma once
// Which folder the tool reads its data from when the command line names
// none.
#include <string>

// Whether the folder holds the tool's data: its card master (at either of
// its paths) or its supply database, as a plain file or inside the resource
// archive of its top folder.
bool HoldsToolData(const std::string& folder);

// Started with neither --data-dir nor --user-data: stays in the working
// directory when it holds the data; where the platform has portable use
// (Windows), enters the program's own folder when that holds the data;
// else enters the user's data folder as
// --user-data does. Stays where it is when that folder cannot be had (a line
// on stderr says why); the start then finds no data and says so.
void EnterDefaultDataFolder(const std::string& executablePath);

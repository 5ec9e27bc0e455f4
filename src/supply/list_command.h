#pragma once
#include "supply/command_data_folder.h"

// The command that prints the saved supplies:
//   bwk-supply-maker list [--data-dir DIR | --user-data] [--json]
// It reads the supply database of the data folder (chosen as the window
// chooses it, see command_data_folder.h) and prints one line per supply: its number
// from 1, a tab, its name in UTF-8, a tab and its ten card numbers. --json
// prints one JSON array of {"name", "cards": [{"number", "name", "cost"}]}
// objects instead, with the names and costs of the card catalogue.

// argv[0] is the word "list"; the options follow it. Returns 0 after
// printing, 1 when the user's data folder cannot be used, 2 after a usage
// message for bad arguments. A missing or broken database or card master
// file ends the program with its message and status 255.
int RunListCommand(int argc, char** argv, const DataFolderChoice& choice = {});

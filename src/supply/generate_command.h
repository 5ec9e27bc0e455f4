#pragma once
#include "supply/command_data_folder.h"

// The command line generator:
//   bwk-supply-maker generate [--data-dir DIR | --user-data] [--seed N] [--count K]
//       [--no-rules] [--no-49-60] [--no-62-up] [--lock SLOT=CARD]...
//       [--names | --json]
// It loads the card catalogue of the data folder (chosen as the window
// chooses it, see command_data_folder.h), seeds the random source with N
// (without --seed, a seed that differs from run to run) and generates K
// supplies (default 1) one after the other on one supply, printing each as a line of its ten card numbers, slot 1 first.
// --lock SLOT=CARD puts CARD into SLOT (1 to 10) and locks that slot; a card
// that is not in the catalogue or not a supply card, or a card or slot
// locked twice, is refused.
// --names adds the card names (UTF-8) after the numbers; --json prints all
// the supplies as one JSON array instead.

// argv[0] is the word "generate"; the options follow it. Returns the exit
// status: 0 when every supply was generated, 1 when the catalogue and the
// switches leave nothing to generate, 2 after a usage message for bad
// arguments. A missing or broken card master file ends the program with its
// message and status 255.
int RunGenerateCommand(int argc, char** argv, const DataFolderChoice& choice = {});

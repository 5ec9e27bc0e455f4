#pragma once
// The data files without which the tool cannot start, looked for before
// anything is loaded, so that a start in the wrong folder says at once, in
// one message, everything that is missing and where it was looked for.
#include <optional>
#include <string>

#include "supply/command_data_folder.h"

// What the window needs: the card master and the supply database; the font
// is named too when it is missing as well.
constexpr unsigned kWindowNeeds = kNeedsCardMaster | kNeedsSupplyDataBase | kNeedsFont;

// The message (Shift-JIS) that lists what is missing in the working
// directory, with full paths; nothing when the needed card master and
// supply database are there (the font alone does not make the message). A path where something other than a file stands
// is not missing: the reader of that file says what is wrong with it.
std::optional<std::string> MissingDataFilesMessage(unsigned needs = kWindowNeeds);

// Ends the start with that message (status 255) when there is one.
void ExitIfDataFilesMissing(unsigned needs = kWindowNeeds);

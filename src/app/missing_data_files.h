#pragma once
// The data files without which the tool cannot start, looked for before
// anything is loaded, so that a start in the wrong folder says at once, in
// one message, everything that is missing and where it was looked for.
#include <optional>
#include <string>

// The message (Shift-JIS) that lists what is missing in the working
// directory, with full paths; nothing when the card master and the supply
// database are both there. A path where something other than a file stands
// is not missing: the reader of that file says what is wrong with it.
std::optional<std::string> MissingDataFilesMessage();

// Ends the start with that message (status 255) when there is one.
void ExitIfDataFilesMissing();

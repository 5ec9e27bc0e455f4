#pragma once
// The window of another running process of the program.

namespace kit {

// Brings the window of the process with this id to the front, as a second
// start of the program does for the first. True once that window is the
// active one (within about a second); false where no window of that process
// is found or the desktop does not make it active. Needs no Initialize.
bool ActivateWindowOfProcess(long processId);

}  // namespace kit

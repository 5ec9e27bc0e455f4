#pragma once
// The window's title: the program's name and version, with a leading "* "
// while the user's work differs from what is saved.
#include <string>

// The title without the mark.
std::string ProgramTitle();
// Sets the title with the mark when unsaved is set, without it otherwise.
void ShowUnsavedMark(bool unsaved);

#pragma once
// The window's title: the program's name and version, with a leading "* "
// while the user's work differs from what is saved, and a note of what
// differs: the list from the saved file, the edited supply from the list.
#include <string>

// The title without the mark.
std::string ProgramTitle();
// What is not kept yet, for the title's mark.
struct UnsavedWork {
    bool listUnsaved = false;      // the list differs from the saved file
    bool editUnreflected = false;  // the edited supply holds changes not in the list
    bool Any() const { return listUnsaved || editUnreflected; }
    bool operator==(const UnsavedWork& other) const {
        return listUnsaved == other.listUnsaved && editUnreflected == other.editUnreflected;
    }
};

// The title with its mark and note (Shift-JIS).
std::string MarkedTitle(UnsavedWork unsaved);
void ShowUnsavedMark(UnsavedWork unsaved);

#pragma once
// The keys of the key table as help names them.
#include <string>

#include "mainscene/key_commands.h"

namespace keynames {

// A key with exactly these modifiers (the bits of input_manager.h).
struct KeyChord {
    int scanCode;
    unsigned modifiers;
    // The picker's search takes the chord while the picker is open.
    bool pickerTakes = false;
    // Stands for the ten digit keys 1 ... 9, 0: the slot is the argument.
    bool slotDigits = false;
    // Help names it so (the character it types, "?"); "": help leaves it
    // out; nullptr: named by its modifiers and key.
    const char* shownAs = nullptr;
};

// "Ctrl+Shift+Z", "Alt+↑" (Japanese) or "Alt+Up" (English), "1 … 9, 0";
// empty for a chord that help leaves out.
std::string ChordName(const KeyChord& chord, KeyLanguage language);

}  // namespace keynames

#pragma once
// The keyboard of the main screen: one table of commands, each with its keys,
// the button it stands for (if it has one) and its help text. The keys run
// the same command as the button or click, through the same code; the key
// list over the screen (F1), --help and the README's key table are made from
// the same table.
#include <string>
#include <vector>

class Sequence_Main;

// Carries out the commands of the keys that went down in this frame (and of
// a held key that repeats). A key acts only with exactly the modifiers of its
// chord (Ctrl+Shift+E is not Ctrl+E). Nothing acts while input is blocked or
// while the name field takes keys (nameFieldBusy: it did at the start of this
// frame or does now); keys that type text, and the keys that copy, paste and
// save the supply, wait while the picker is open, where its search takes
// them.
void HandleKeyCommands(Sequence_Main& scene, bool nameFieldBusy);

// Where a key works: the main screen's table, or a text field's own keys
// (which the field handles; the table only describes them).
enum class KeyPlace { kMainScreen, kPicker, kNameField };

// Japanese for the screen (arrow signs, "…"); English for --help and the
// README, in plain ASCII apart from the buttons' labels.
enum class KeyLanguage { kJapanese, kEnglish };

// One line of help: what to press and what it does, both UTF-8. buttons
// names the buttons that do the same (English only; empty when none).
struct KeyHelpLine {
    std::string keys;
    std::string action;
    std::vector<std::string> buttons;
};

// The help lines of a place, in the table's order.
std::vector<KeyHelpLine> KeyHelpLines(KeyPlace place, KeyLanguage language);

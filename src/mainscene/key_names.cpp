/*
 * Names key chords for help in Japanese or English. A chord's own shownAs text wins, slot digit
 * chords get a range text, and any other chord is its modifiers followed by the key's name from a
 * small table. Codes missing from the table come out as "key" and the number.
 */
#include "mainscene/key_names.h"

#include "shell/input_manager.h"
#include "shell/kit/kit_input.h"

namespace keynames {
namespace {

struct KeyName {
    int scanCode;
    const char* japanese;  // as the screen shows it, UTF-8
    const char* english;   // plain ASCII
};

constexpr KeyName kKeyNames[] = {
    {kit::kKeyS, "S", "S"},           {kit::kKeyN, "N", "N"},
    {kit::kKeyR, "R", "R"},           {kit::kKeyG, "G", "G"},
    {kit::kKeyL, "L", "L"},           {kit::kKeyZ, "Z", "Z"},
    {kit::kKeyY, "Y", "Y"},           {kit::kKeyC, "C", "C"},
    {kit::kKeyV, "V", "V"},           {kit::kKeyE, "E", "E"},
    {kit::kKeyQ, "Q", "Q"},           {kit::kKeyDelete, "Delete", "Delete"},
    {kit::kKeyEnter, "Enter", "Enter"}, {kit::kKeySpace, "Space", "Space"},
    {kit::kKeyF1, "F1", "F1"},        {kit::kKeyF2, "F2", "F2"},
    {kit::kKeyHome, "Home", "Home"},  {kit::kKeyEquals, "=", "="},
    {kit::kKeyMinus, "-", "-"},       {kit::kKeyUp, u8"↑", "Up"},
    {kit::kKeyDown, u8"↓", "Down"},
};

// Order is always Ctrl, Shift, Alt, whatever bits are set: Ctrl and Shift give "Ctrl+Shift+".
std::string ModifierPrefix(unsigned modifiers) {
    std::string prefix;
    if (modifiers & kCtrlHeld) prefix += "Ctrl+";
    if (modifiers & kShiftHeld) prefix += "Shift+";
    if (modifiers & kAltHeld) prefix += "Alt+";
    return prefix;
}

// Linear search of the table; the first entry with the code wins.
std::string KeyText(int scanCode, KeyLanguage language) {
    for (const KeyName& name : kKeyNames) {
        if (name.scanCode != scanCode) continue;
        return language == KeyLanguage::kJapanese ? name.japanese : name.english;
    }
    return "key " + std::to_string(scanCode);
}

// "1 … 9, 0" alone; with a modifier "Shift+1 … 0".
std::string SlotDigitsText(unsigned modifiers, KeyLanguage language) {
    const char* ellipsis = language == KeyLanguage::kJapanese ? u8" … " : " ... ";
    // Without a modifier the range shows the 0 key last, as it lies on the keyboard; with one it
    // is shortened to "Shift+1 … 0".
    if (modifiers == kNoModifier) return std::string("1") + ellipsis + "9, 0";
    return ModifierPrefix(modifiers) + "1" + ellipsis + "0";
}

}  // namespace

std::string ChordName(const KeyChord& chord, KeyLanguage language) {
    // Any set shownAs wins, even an empty one, which ChordsText then leaves out of help.
    if (chord.shownAs) return chord.shownAs;
    if (chord.slotDigits) return SlotDigitsText(chord.modifiers, language);
    return ModifierPrefix(chord.modifiers) + KeyText(chord.scanCode, language);
}

}  // namespace keynames

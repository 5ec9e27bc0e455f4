#include "mainscene/key_commands.h"

#include "mainscene/clipboard_keys.h"
#include "mainscene/key_help.h"
#include "mainscene/key_names.h"
#include "mainscene/main_base.h"
#include "mainscene/picture_command.h"
#include "mainscene/sequence_main.h"
#include "mainscene/window_size_commands.h"
#include "shell/event_manager.h"
#include "shell/input_manager.h"
#include "shell/kit/kit_input.h"
#include "supply/panels/card_list.h"
#include "supply/panels/generator_panel.h"
#include "supply/panels/supply_list.h"

namespace {

using keynames::KeyChord;

constexpr unsigned kPlain = kNoModifier, kCtrl = kCtrlHeld, kShift = kShiftHeld, kAlt = kAltHeld;

// A held key that repeats acts when it goes down, then after this many
// frames, then every few frames.
constexpr int kRepeatDelayFrames = 25;
constexpr int kRepeatIntervalFrames = 3;

using Action = void (*)(Sequence_Main& scene, int argument);

// A chord named in help by its modifiers and key.
KeyChord Key(int scanCode, unsigned modifiers = kPlain) { return {scanCode, modifiers}; }
// A chord that the picker's search takes while the picker is open: it types
// or edits text there, or (Ctrl+C, Ctrl+V, Ctrl+E) would act on the supply
// beside the search.
KeyChord TextKey(int scanCode, unsigned modifiers = kPlain) {
    KeyChord chord{scanCode, modifiers};
    chord.pickerTakes = true;
    return chord;
}
// A text key named in help by the character it types, as "?" for Shift+/.
KeyChord TypedCharacter(int scanCode, unsigned modifiers, const char* character) {
    KeyChord chord = TextKey(scanCode, modifiers);
    chord.shownAs = character;
    return chord;
}
// Another way to a chord that help names: the keypad's, or another
// keyboard layout's.
KeyChord Unnamed(int scanCode, unsigned modifiers) {
    KeyChord chord{scanCode, modifiers};
    chord.shownAs = "";
    return chord;
}
// The ten digit keys 1 ... 9, 0, for slots 1 ... 10.
KeyChord SlotDigits(unsigned modifiers) {
    KeyChord chord = TextKey(kit::kKey1, modifiers);
    chord.slotDigits = true;
    return chord;
}

struct KeyCommand {
    std::vector<KeyChord> chords;
    // The event of the button the command stands for (0: none), raised
    // first, so that key and button share one path and its notices.
    int buttonEvent = 0;
    // The button as help names it (UTF-8): a word in quotes as the screen
    // writes it, a symbol bare.
    const char* buttonLabel = nullptr;
    // Runs after the button's event, with argument (or the slot of a digit).
    Action run = nullptr;
    int argument = 0;
    bool repeats = false;

    // Neither a button nor an action: the frame loop handles the key (Ctrl+Q).
    bool RunsHere() const { return buttonEvent != 0 || run != nullptr; }
};

KeyCommand ButtonCommand(int eventId, const char* label, std::vector<KeyChord> chords,
                         Action then = nullptr) {
    KeyCommand command;
    command.chords = std::move(chords);
    command.buttonEvent = eventId;
    command.buttonLabel = label;
    command.run = then;
    return command;
}

KeyCommand ActionCommand(Action run, std::vector<KeyChord> chords, int argument = 0) {
    KeyCommand command;
    command.chords = std::move(chords);
    command.run = run;
    command.argument = argument;
    return command;
}

KeyCommand Repeating(KeyCommand command) {
    command.repeats = true;
    return command;
}

// One line of help. The keys of its commands are joined by " / ", as are
// the parts of its texts. A line of a text field's own keys names them in
// fieldKeys instead of holding commands.
struct KeyLine {
    KeyPlace place;
    std::vector<KeyCommand> commands;
    const char* japanese;
    const char* english;
    const char* fieldKeysJapanese = nullptr;
    const char* fieldKeysEnglish = nullptr;
};

KeyLine FieldKeys(KeyPlace place, const char* keysJapanese, const char* keysEnglish,
                  const char* japanese, const char* english) {
    return {place, {}, japanese, english, keysJapanese, keysEnglish};
}

// The commands of the list that change the selection, which then stays in view.
void RevealSelection(Sequence_Main& scene, int) { scene.supplyListPanel->RevealSelection(); }

void SelectNeighbour(Sequence_Main& scene, int step) {
    scene.supplyListPanel->SelectRow(scene.selectedIndex + step);
    scene.supplyListPanel->RevealSelection();
}

void ToggleLock(Sequence_Main& scene, int slot) { scene.generator->Toggle(slot); }

void OpenPicker(Sequence_Main& scene, int slot) { scene.cardList->OpenPicker(slot); }

// A click on the name area also closes an open picker.
void StartNameEntry(Sequence_Main& scene, int) {
    if (scene.cardList->state == sqmain::CCardlist::kPickerOpen) scene.cardList->ClosePicker();
    scene.mainBase->StartNameEntry();
}

void ShowKeyHelp(Sequence_Main& scene, int) { scene.keyHelp->Show(); }
void Copy(Sequence_Main& scene, int) { CopyEditSupply(scene); }
void Paste(Sequence_Main& scene, int) { PasteIntoEditSupply(scene); }
void SavePicture(Sequence_Main& scene, int) { SaveSupplyPicture(scene); }
void Enlarge(Sequence_Main& scene, int) { EnlargeWindow(scene); }
void Shrink(Sequence_Main& scene, int) { ShrinkWindow(scene); }
void NaturalSize(Sequence_Main& scene, int) { RestoreNaturalWindowSize(scene); }

std::vector<KeyLine> MakeKeyTable() {
    using kit::kKeyUp, kit::kKeyDown;
    constexpr KeyPlace kMain = KeyPlace::kMainScreen;
    return {
        {kMain,
         {ButtonCommand(kEventSave, u8"\"セーブ\"", {Key(kit::kKeyS, kCtrl)})},
         u8"セーブ",
         "save the list"},
        {kMain,
         {ButtonCommand(kEventNewSupply, u8"＋", {Key(kit::kKeyN, kCtrl)}, RevealSelection)},
         u8"新しいサプライを追加",
         "add a supply"},
        {kMain,
         {ButtonCommand(kEventDeleteSupply, u8"✕", {TextKey(kit::kKeyDelete)}, RevealSelection)},
         u8"選んだサプライを削除",
         "delete the selected supply"},
        {kMain,
         {ButtonCommand(kEventMoveUp, u8"▲", {Key(kKeyUp, kAlt)}, RevealSelection),
          ButtonCommand(kEventMoveDown, u8"▼", {Key(kKeyDown, kAlt)}, RevealSelection)},
         u8"選んだサプライを上へ / 下へ",
         "move the selected supply up / down"},
        {kMain,
         {Repeating(ActionCommand(SelectNeighbour, {Key(kKeyUp)}, -1)),
          Repeating(ActionCommand(SelectNeighbour, {Key(kKeyDown)}, 1))},
         u8"前 / 次のサプライを選ぶ",
         "select the previous / next supply (repeats while held)"},
        {kMain,
         {ButtonCommand(kEventReflect, u8"\"リストに反映\"",
                        {Key(kit::kKeyR, kCtrl), Key(kit::kKeyEnter, kCtrl),
                         Unnamed(kit::kKeyPadEnter, kCtrl)})},
         u8"リストに反映",
         "carry the edited supply into the list"},
        {kMain,
         {ButtonCommand(kEventGenerate, u8"\"ランダム生成\"",
                        {TextKey(kit::kKeySpace), TextKey(kit::kKeyG)})},
         u8"サプライを生成",
         "generate a supply"},
        {kMain,
         {ActionCommand(ToggleLock, {SlotDigits(kPlain)})},
         u8"スロット1 … 10のロック",
         "lock or unlock slot 1 ... 10"},
        {kMain,
         {ActionCommand(OpenPicker, {SlotDigits(kShift)})},
         u8"そのスロットのカードを選ぶ",
         "open the card picker on that slot"},
        {kMain,
         {ActionCommand(StartNameEntry, {Key(kit::kKeyF2), Key(kit::kKeyL, kCtrl)})},
         u8"名前を入力",
         "type the supply's name"},
        {kMain,
         {ButtonCommand(kEventUndo, u8"\"元に戻す\"", {Key(kit::kKeyZ, kCtrl)})},
         u8"元に戻す",
         "undo"},
        {kMain,
         {ButtonCommand(kEventRedo, u8"\"やり直す\"",
                        {Key(kit::kKeyY, kCtrl), Key(kit::kKeyZ, kCtrl | kShift)})},
         u8"やり直す",
         "redo"},
        {kMain,
         {ActionCommand(Copy, {TextKey(kit::kKeyC, kCtrl)}),
          ActionCommand(Paste, {TextKey(kit::kKeyV, kCtrl)})},
         u8"コピー / 貼り付け",
         "copy the edited supply as text / paste a supply from text"},
        {kMain,
         {ActionCommand(SavePicture, {TextKey(kit::kKeyE, kCtrl)})},
         u8"サプライの画像を保存",
         "save a picture (PNG) of the edited supply"},
        // "=" and "+" of a US keyboard, "+" of a Japanese one, the keypad's.
        {kMain,
         {ActionCommand(
              Enlarge,
              {Key(kit::kKeyEquals, kCtrl), Unnamed(kit::kKeyEquals, kCtrl | kShift),
               Unnamed(kit::kKeySemicolon, kCtrl | kShift), Unnamed(kit::kKeyPadPlus, kCtrl)}),
          ActionCommand(Shrink, {Key(kit::kKeyMinus, kCtrl), Unnamed(kit::kKeyPadMinus, kCtrl)})},
         u8"ウィンドウを大きく / 小さく",
         "make the window larger / smaller"},
        {kMain,
         {ActionCommand(NaturalSize, {Key(kit::kKeyHome, kCtrl)})},
         u8"ウィンドウを元の大きさに",
         "back to the natural size, 1024 x 512"},
        // The frame loop's own key: it quits wherever the program is.
        {kMain, {ActionCommand(nullptr, {Key(kit::kKeyQ, kCtrl)})}, u8"終了", "quit"},
        {kMain,
         {ActionCommand(ShowKeyHelp,
                        {Key(kit::kKeyF1), TypedCharacter(kit::kKeySlash, kShift, "?")})},
         u8"この一覧",
         "show every key and mouse action"},

        FieldKeys(KeyPlace::kPicker, u8"文字", "Typing", u8"番号か名前でカードを探す",
                  "search the cards by number or name"),
        FieldKeys(KeyPlace::kPicker, "Backspace", "Backspace", u8"検索の最後の文字を消す",
                  "delete the search's last character"),
        FieldKeys(KeyPlace::kPicker, u8"← / →, Enter", "Left / Right, Enter",
                  u8"カードを選んで入れる", "highlight a card, put it into the slot"),
        FieldKeys(KeyPlace::kPicker, "Esc", "Escape", u8"検索を消す、もう一度で閉じる",
                  "clear the search; again: close the picker"),

        FieldKeys(KeyPlace::kNameField, "Enter / Esc", "Enter / Escape", u8"決定 / 取り消し",
                  "keep the name / the old one"),
        FieldKeys(KeyPlace::kNameField, u8"← / →, Home / End", "Left / Right, Home / End",
                  u8"カーソルを動かす", "move the caret"),
        FieldKeys(KeyPlace::kNameField, "Backspace / Delete", "Backspace / Delete",
                  u8"前 / 後ろの文字を消す", "delete the character before / after the caret"),
        FieldKeys(KeyPlace::kNameField, "Ctrl+V", "Ctrl+V", u8"貼り付け",
                  "paste the clipboard's first line"),
    };
}

const std::vector<KeyLine>& KeyTable() {
    static const std::vector<KeyLine> table = MakeKeyTable();
    return table;
}

bool Fires(const KeyCommand& command, int heldFrames) {
    if (heldFrames == 1) return true;
    return command.repeats && heldFrames > kRepeatDelayFrames &&
           (heldFrames - kRepeatDelayFrames) % kRepeatIntervalFrames == 0;
}

void Run(Sequence_Main& scene, const KeyCommand& command, int argument) {
    if (command.buttonEvent != 0) RaiseEvent("HandleKeyCommands", __LINE__, command.buttonEvent, 1);
    if (command.run) command.run(scene, argument);
}

// The chord's key went down (or repeats) with exactly its modifiers.
void RunOnChord(Sequence_Main& scene, const KeyCommand& command, const KeyChord& chord) {
    const CInputManager& input = Input();
    if (chord.modifiers != input.HeldModifiers()) return;
    if (!chord.slotDigits) {
        if (Fires(command, input.keyCount[chord.scanCode])) Run(scene, command, command.argument);
        return;
    }
    for (int slot = 0; slot < 10; ++slot) {
        const int digit = slot == 9 ? kit::kKey0 : kit::kKey1 + slot;
        if (Fires(command, input.keyCount[digit])) Run(scene, command, slot);
    }
}

std::string ChordsText(const KeyCommand& command, KeyLanguage language) {
    std::string text;
    for (const KeyChord& chord : command.chords) {
        const std::string name = keynames::ChordName(chord, language);
        if (name.empty()) continue;
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

KeyHelpLine HelpLine(const KeyLine& line, KeyLanguage language) {
    const bool japanese = language == KeyLanguage::kJapanese;
    KeyHelpLine help{"", japanese ? line.japanese : line.english, {}};
    if (line.fieldKeysJapanese) {
        help.keys = japanese ? line.fieldKeysJapanese : line.fieldKeysEnglish;
        return help;
    }
    for (const KeyCommand& command : line.commands) {
        help.keys += (help.keys.empty() ? "" : " / ") + ChordsText(command, language);
        if (command.buttonLabel && !japanese) help.buttons.push_back(command.buttonLabel);
    }
    return help;
}

}  // namespace

void HandleKeyCommands(Sequence_Main& scene, bool nameFieldBusy) {
    if (Input().inputBlocked || nameFieldBusy) return;
    const bool pickerOpen = scene.cardList->state == sqmain::CCardlist::kPickerOpen;
    for (const KeyLine& line : KeyTable()) {
        for (const KeyCommand& command : line.commands) {
            if (!command.RunsHere()) continue;
            for (const KeyChord& chord : command.chords) {
                if (!(chord.pickerTakes && pickerOpen)) RunOnChord(scene, command, chord);
            }
        }
    }
}

std::vector<KeyHelpLine> KeyHelpLines(KeyPlace place, KeyLanguage language) {
    std::vector<KeyHelpLine> lines;
    for (const KeyLine& line : KeyTable()) {
        if (line.place == place) lines.push_back(HelpLine(line, language));
    }
    return lines;
}

#include "mainscene/key_commands.h"

#include "mainscene/key_help.h"
#include "mainscene/main_base.h"
#include "mainscene/sequence_main.h"
#include "mainscene/window_size_commands.h"
#include "shell/event_manager.h"
#include "shell/input_manager.h"
#include "shell/kit/kit_input.h"
#include "supply/panels/card_list.h"
#include "supply/panels/generator_panel.h"
#include "supply/panels/supply_list.h"

namespace {

constexpr unsigned kPlain = 0, kCtrl = 1, kShift = 2, kAlt = 4;  // modifier bits

// A held key that repeats acts when it goes down, then after this many
// frames, then every few frames.
constexpr int kRepeatDelayFrames = 25;
constexpr int kRepeatIntervalFrames = 3;

struct KeyCommand {
    int scanCode;
    unsigned modifiers;
    // Types or edits text (a printable key without Ctrl or Alt, Delete): it
    // belongs to the picker's search while the picker is open.
    bool types;
    bool repeats;
    void (*run)(Sequence_Main& scene, int argument);
    int argument = 0;
};

void Raise(Sequence_Main&, int eventId) { RaiseEvent("HandleKeyCommands", __LINE__, eventId, 1); }

// Commands of the list that change the selection, which then stays in view.
void RaiseListCommand(Sequence_Main& scene, int eventId) {
    Raise(scene, eventId);
    scene.supplyListPanel->RevealSelection();
}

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
void Enlarge(Sequence_Main& scene, int) { EnlargeWindow(scene); }
void Shrink(Sequence_Main& scene, int) { ShrinkWindow(scene); }
void NaturalSize(Sequence_Main& scene, int) { RestoreNaturalWindowSize(scene); }

std::vector<KeyCommand> MakeKeyCommands() {
    std::vector<KeyCommand> table = {
        {kit::kKeyS, kCtrl, false, false, Raise, kEventSave},
        {kit::kKeyN, kCtrl, false, false, RaiseListCommand, kEventNewSupply},
        {kit::kKeyDelete, kPlain, true, false, RaiseListCommand, kEventDeleteSupply},
        {kit::kKeyUp, kAlt, false, false, RaiseListCommand, kEventMoveUp},
        {kit::kKeyDown, kAlt, false, false, RaiseListCommand, kEventMoveDown},
        {kit::kKeyUp, kPlain, false, true, SelectNeighbour, -1},
        {kit::kKeyDown, kPlain, false, true, SelectNeighbour, 1},
        {kit::kKeyR, kCtrl, false, false, Raise, kEventReflect},
        {kit::kKeyEnter, kCtrl, false, false, Raise, kEventReflect},
        {kit::kKeyPadEnter, kCtrl, false, false, Raise, kEventReflect},
        {kit::kKeySpace, kPlain, true, false, Raise, kEventGenerate},
        {kit::kKeyG, kPlain, true, false, Raise, kEventGenerate},
        {kit::kKeyF2, kPlain, false, false, StartNameEntry},
        {kit::kKeyL, kCtrl, false, false, StartNameEntry},
        {kit::kKeyF1, kPlain, false, false, ShowKeyHelp},
        {kit::kKeySlash, kShift, true, false, ShowKeyHelp},
        {kit::kKeyZ, kCtrl, false, false, Raise, kEventUndo},
        {kit::kKeyZ, kCtrl | kShift, false, false, Raise, kEventRedo},
        {kit::kKeyY, kCtrl, false, false, Raise, kEventRedo},
        // "=" and "+" of a US keyboard, "+" of a Japanese one, the keypad's.
        {kit::kKeyEquals, kCtrl, false, false, Enlarge},
        {kit::kKeyEquals, kCtrl | kShift, false, false, Enlarge},
        {kit::kKeySemicolon, kCtrl | kShift, false, false, Enlarge},
        {kit::kKeyPadPlus, kCtrl, false, false, Enlarge},
        {kit::kKeyMinus, kCtrl, false, false, Shrink},
        {kit::kKeyPadMinus, kCtrl, false, false, Shrink},
        {kit::kKeyHome, kCtrl, false, false, NaturalSize},
    };
    // 1 ... 9 and 0 stand for slots 1 ... 10.
    for (int slot = 0; slot < 10; ++slot) {
        const int digit = slot == 9 ? kit::kKey0 : kit::kKey1 + slot;
        table.push_back({digit, kPlain, true, false, ToggleLock, slot});
        table.push_back({digit, kShift, true, false, OpenPicker, slot});
    }
    return table;
}

const std::vector<KeyCommand>& KeyCommands() {
    static const std::vector<KeyCommand> table = MakeKeyCommands();
    return table;
}

bool Held(const CInputManager& input, int left, int right) {
    return input.keyCount[left] != 0 || input.keyCount[right] != 0;
}

unsigned HeldModifiers(const CInputManager& input) {
    return (Held(input, kit::kKeyLeftControl, kit::kKeyRightControl) ? kCtrl : 0) |
           (Held(input, kit::kKeyLeftShift, kit::kKeyRightShift) ? kShift : 0) |
           (Held(input, kit::kKeyLeftAlt, kit::kKeyRightAlt) ? kAlt : 0);
}

bool Fires(const KeyCommand& command, int heldFrames) {
    if (heldFrames == 1) return true;
    return command.repeats && heldFrames > kRepeatDelayFrames &&
           (heldFrames - kRepeatDelayFrames) % kRepeatIntervalFrames == 0;
}

}  // namespace

void HandleKeyCommands(Sequence_Main& scene, bool nameFieldBusy) {
    const CInputManager& input = Input();
    if (input.inputBlocked || nameFieldBusy) return;
    const unsigned modifiers = HeldModifiers(input);
    const bool pickerOpen = scene.cardList->state == sqmain::CCardlist::kPickerOpen;
    for (const KeyCommand& command : KeyCommands()) {
        if (command.modifiers != modifiers || (command.types && pickerOpen)) continue;
        if (Fires(command, input.keyCount[command.scanCode])) command.run(scene, command.argument);
    }
}

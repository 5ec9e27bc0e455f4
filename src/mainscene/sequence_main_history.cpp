// The main scene's side of undo, redo and the session file: its work as one
// value, the commands and their notices.
#include <cstdio>
#include <optional>
#include <utility>

#include "display/text_button.h"
#include "mainscene/main_base.h"
#include "mainscene/sequence_main.h"
#include "shell/event_manager.h"
#include "shell/kit/kit_encoding.h"
#include "shell/program_message.h"
#include "shell/shift_jis_text.h"
#include "supply/panels/generator_panel.h"

// Builds the record the tracker compares and stores. tracker.ShareList hands back the seen list
// itself when supplyList holds the same supplies, so an unchanged list is not copied into each new
// record.
SessionRecord Sequence_Main::CurrentSession() const {
    return {{tracker.ShareList(supplyList), selectedIndex, editSupply, edited}, SwitchValues()};
}

// Copies the shared list's supplies into supplyList; the record itself keeps its list unchanged.
void Sequence_Main::SetWork(const WorkState& work) {
    supplyList = *work.list;
    selectedIndex = work.selected;
    editSupply = work.edit;
    edited = work.edited;
}

// One byte per generator switch, in index order. SetSwitchValues reads the same order and uses
// at(), so a vector shorter than kCount throws std::out_of_range instead of reading past its end.
std::vector<unsigned char> Sequence_Main::SwitchValues() const {
    std::vector<unsigned char> values;
    for (int k = 0; k < GeneratorSwitches::kCount; ++k) values.push_back(generator->flags[k]);
    return values;
}

void Sequence_Main::SetSwitchValues(const std::vector<unsigned char>& values) {
    for (int k = 0; k < GeneratorSwitches::kCount; ++k) generator->flags[k] = values.at(k);
}

// The list as loaded is the saved one; the session file, when there is one,
// holds the work of the last run that was not saved.
void Sequence_Main::RestoreSession() {
    // The database's list is taken before the session file can replace supplyList, so the
    // tracker's saved list stays the database's even after a restore.
    const SharedSupplyList saved = supplyList;
    SessionRecord current{{saved, selectedIndex, editSupply, edited}, SwitchValues()};
    if (std::optional<SessionRecord> session = ReadSessionFile(GeneratorSwitches::kCount)) {
        SetWork(session->work);
        SetSwitchValues(session->switches);
        current = std::move(*session);
    }
    tracker.Begin(std::move(current), saved);
    // The restore notice appears only when the restored work differs from the saved list or holds
    // an edit not yet reflected.
    if (tracker.Unsaved()) ShowNotice(ShiftJis("保存されていない変更を復元しました"), kLongNoticeFrames);
}

bool Sequence_Main::WorkDiffersFrom(const SessionRecord& seen) const {
    const WorkState& work = seen.work;
    // The cheap fields are compared first and the list last, because comparing lists may walk
    // every supply; the size check keeps the loop inside seen.switches.
    if (work.selected != selectedIndex || work.edited != edited || work.edit != editSupply) {
        return true;
    }
    if (seen.switches.size() != static_cast<size_t>(GeneratorSwitches::kCount)) return true;
    for (int k = 0; k < GeneratorSwitches::kCount; ++k) {
        if (seen.switches[k] != generator->flags[k]) return true;
    }
    return work.list != supplyList;
}

void Sequence_Main::NoteChanges() {
    // A record is built and observed only when something differs. The buttons are dimmed after
    // that, because an observation can push an undo step or clear the redo steps.
    if (WorkDiffersFrom(tracker.Seen())) tracker.Observe(CurrentSession());
    undoButton->dimmed = !tracker.CanUndo();
    redoButton->dimmed = !tracker.CanRedo();
    // Each Take call reports once and then clears its flag, so each notice is shown once per
    // event.
    if (tracker.TakeDroppedEdit()) {
        ShowNotice(ShiftJis("反映していない編集を破棄しました。「元に戻す」(Ctrl+Z)で戻せます"),
                   kLongNoticeFrames);
    }
    if (tracker.TakeWriteFailure()) {
        ShowNotice(ShiftJis("変更を一時保存できません。セーブしてください"), kLongNoticeFrames);
    }
}

void Sequence_Main::Release() {
    mainBase->EndEntry();
    tracker.Finish(CurrentSession());
}

void Sequence_Main::Undo() {
    // The tracker first observes the current work, so changes made since the last NoteChanges
    // become a step before the step back.
    ApplyHistoryStep(tracker.Undo(CurrentSession()), ShiftJis("元に戻しました"),
                     ShiftJis("元に戻せる変更はありません"));
}

void Sequence_Main::Redo() {
    ApplyHistoryStep(tracker.Redo(CurrentSession()), ShiftJis("やり直しました"),
                     ShiftJis("やり直せる変更はありません"));
}

void Sequence_Main::ApplyHistoryStep(const std::optional<WorkState>& work, const std::string& done,
                                     const std::string& nothing) {
    // With no step the work stays as it is, and the second text is shown instead of the first.
    if (work) SetWork(*work);
    ShowNotice(work ? done : nothing, kShortNoticeFrames);
}

// A new notice replaces the one shown, the saved notice too.
void Sequence_Main::ShowNotice(const std::string& text, int32_t frames) {
    noticeText = text;
    noticeTimer = frames;
    // Clearing the saved-message timer keeps the saved notice from showing alongside the new one.
    savedMessageTimer = 0;
}

void Sequence_Main::ShowRefusal(const std::string& text, int32_t frames) {
    // A refusal is also printed as a program message, converted from CP932 to UTF-8, and then
    // shown like any notice.
    PrintProgramMessage("%s\n", kit::Cp932ToUtf8(text).c_str());
    ShowNotice(text, frames);
}

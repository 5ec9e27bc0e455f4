#include "mainscene/work_tracker.h"

#include <cstdio>

#include "shell/window_title.h"

namespace {

// A change that only moved the selection, with no edit before or after it,
// loses nothing and is not worth a step.
bool IsUndoStep(const WorkState& before, const WorkState& after) {
    if (before == after) return false;
    return before.list != after.list || before.edited || after.edited;
}

// Edits not reflected went away without being carried into the list.
bool DropsEdit(const WorkState& before, const WorkState& after) {
    if (!before.edited || after.edited) return false;
    const bool reflected = after.selected >= 0 &&
                           static_cast<size_t>(after.selected) < after.list.size() &&
                           after.list[after.selected] == before.edit;
    return !reflected;
}

UnsavedWork TitleMark(const WorkState& work, const std::vector<CSupplyData>& saved) {
    UnsavedWork mark;
    mark.listUnsaved = work.list != saved;
    mark.editUnreflected = work.edited;
    return mark;
}

}  // namespace

void WorkTracker::Begin(const SessionRecord& current, const std::vector<CSupplyData>& saved) {
    seen_ = current;
    saved_ = saved;
    titleMark_ = TitleMark(seen_.work, saved_);
    ShowUnsavedMark(titleMark_);
}

void WorkTracker::Observe(const SessionRecord& current) {
    if (current == seen_) return;
    if (IsUndoStep(seen_.work, current.work)) history_.Push(seen_.work);
    if (DropsEdit(seen_.work, current.work)) droppedEditUnreported_ = true;
    seen_ = current;
    Keep();
}

std::optional<WorkState> WorkTracker::Undo(const SessionRecord& current) {
    Observe(current);
    return Adopt(history_.Undo(seen_.work));
}

std::optional<WorkState> WorkTracker::Redo(const SessionRecord& current) {
    Observe(current);
    return Adopt(history_.Redo(seen_.work));
}

std::optional<WorkState> WorkTracker::Adopt(std::optional<WorkState> work) {
    if (work) {
        seen_.work = *work;
        Keep();
    }
    return work;
}

void WorkTracker::MarkSaved(const SessionRecord& current) {
    Observe(current);
    saved_ = seen_.work.list;
    Keep();
}

void WorkTracker::Finish(const SessionRecord& current) {
    seen_ = current;
    Keep();
}

bool WorkTracker::Unsaved() const { return seen_.work.list != saved_ || seen_.work.edited; }

bool WorkTracker::TakeWriteFailure() {
    const bool unreported = writeFailureUnreported_;
    writeFailureUnreported_ = false;
    return unreported;
}

bool WorkTracker::TakeDroppedEdit() {
    const bool unreported = droppedEditUnreported_;
    droppedEditUnreported_ = false;
    return unreported;
}

// A failing write is reported when it starts failing, not at every change.
void WorkTracker::Keep() {
    ShowTitleMark();
    const bool unsaved = Unsaved();
    const bool kept = unsaved ? WriteSessionFile(seen_) : RemoveSessionFile();
    if (!kept && !writeFailing_) {
        std::fprintf(stderr, "bwk-supply-maker: cannot %s %s%s\n", unsaved ? "write" : "remove",
                     kSessionFilePath,
                     unsaved ? "; unsaved changes will not be restored after the tool ends" : "");
        writeFailureUnreported_ = unsaved;
    }
    writeFailing_ = !kept;
}

void WorkTracker::ShowTitleMark() {
    const UnsavedWork mark = TitleMark(seen_.work, saved_);
    if (!(mark == titleMark_)) ShowUnsavedMark(mark);
    titleMark_ = mark;
}

/*
 * WorkTracker holds the work seen as an immutable shared record. Observe compares each new record
 * with it, pushes an undo step when IsUndoStep says so, and flags dropped edits. See then moves
 * the saved-list difference along to the new list, and Keep refreshes the title mark and asks the
 * writer to write the record or remove the file. Undo and Redo first observe the caller's work,
 * then step the history on a copy of the seen record.
 */
#include "mainscene/work_tracker.h"

#include <utility>

#include "shell/window_title.h"

namespace {

// A change that only moved the selection, with no edit before or after it,
// loses nothing and is not worth a step.
bool IsUndoStep(const WorkState& before, const WorkState& after) {
    // Example: a selection move with no edit before or after and equal lists is not a step.
    if (before == after) return false;
    return before.edited || after.edited || before.list != after.list;
}

// Edits not reflected went away without being carried into the list.
bool DropsEdit(const WorkState& before, const WorkState& after) {
    if (!before.edited || after.edited) return false;
    // The edit counts as reflected only if the newly selected row equals the old edit buffer; a
    // selection out of range counts as dropped.
    const bool reflected = after.selected >= 0 &&
                           static_cast<size_t>(after.selected) < after.list.size() &&
                           after.list[after.selected] == before.edit;
    return !reflected;
}

UnsavedWork TitleMark(const WorkState& work, const SavedListDifference& saved) {
    UnsavedWork mark;
    mark.listUnsaved = saved.ListUnsaved();
    mark.editUnreflected = work.edited;
    return mark;
}

}  // namespace

void WorkTracker::Begin(SessionRecord current, const SharedSupplyList& saved) {
    // Begin must come first: saved_, writer_ and titleMark_ are set here, and Keep writes nothing
    // until writer_ exists.
    seen_ = std::make_shared<const SessionRecord>(std::move(current));
    saved_.Reset(seen_->work.list, saved);
    writer_ = std::make_unique<SessionWriter>();
    titleMark_ = TitleMark(seen_->work, saved_);
    ShowUnsavedMark(titleMark_);
}

SharedSupplyList WorkTracker::ShareList(const std::vector<CSupplyData>& list) const {
    // Returning the seen pointer lets successive records share one list while the supplies are
    // unchanged.
    return seen_->work.list == list ? seen_->work.list : SharedSupplyList(list);
}

void WorkTracker::Observe(SessionRecord current) {
    // An unchanged record returns here, so no step is pushed and nothing is written.
    if (current == *seen_) return;
    if (IsUndoStep(seen_->work, current.work)) history_.Push(seen_->work, current.work);
    if (DropsEdit(seen_->work, current.work)) droppedEditUnreported_ = true;
    See(std::make_shared<const SessionRecord>(std::move(current)));
    Keep();
}

std::optional<WorkState> WorkTracker::Undo(const SessionRecord& current) {
    Observe(current);
    return Step(&UndoHistory::Undo);
}

std::optional<WorkState> WorkTracker::Redo(const SessionRecord& current) {
    Observe(current);
    return Step(&UndoHistory::Redo);
}

std::optional<WorkState> WorkTracker::Step(bool (UndoHistory::*step)(WorkState&)) {
    // The step runs on a copy, so the record shared with the writer thread is never changed; the
    // switch values carry over as they were.
    auto next = std::make_shared<SessionRecord>(*seen_);
    if (!(history_.*step)(next->work)) return std::nullopt;
    See(std::move(next));
    Keep();
    return seen_->work;
}

void WorkTracker::MarkSaved(const SessionRecord& current) {
    // Observing first makes the saved mark apply to the list the caller just saved.
    Observe(current);
    saved_.MarkSaved();
    Keep();
}

void WorkTracker::Finish(const SessionRecord& current) {
    // Finish skips Observe, so the last change makes no undo step and raises no dropped-edit flag.
    See(std::make_shared<const SessionRecord>(current));
    Keep();
    WaitForSessionFile();
}

void WorkTracker::WaitForSessionFile() {
    if (writer_) writer_->Flush();
}

bool WorkTracker::Unsaved() const { return saved_.ListUnsaved() || seen_->work.edited; }

bool WorkTracker::TakeDroppedEdit() {
    const bool unreported = droppedEditUnreported_;
    droppedEditUnreported_ = false;
    return unreported;
}

void WorkTracker::See(std::shared_ptr<const SessionRecord> next) {
    saved_.Follow(seen_->work.list, next->work.list);
    seen_ = std::move(next);
}

void WorkTracker::Keep() {
    ShowTitleMark();
    // nullptr is asked for when nothing is unsaved, which per the header removes the session file.
    if (writer_) writer_->Request(Unsaved() ? seen_ : nullptr);
}

void WorkTracker::ShowTitleMark() {
    const UnsavedWork mark = TitleMark(seen_->work, saved_);
    // ShowUnsavedMark is called only when the mark changes.
    if (!(mark == titleMark_)) ShowUnsavedMark(mark);
    titleMark_ = mark;
}

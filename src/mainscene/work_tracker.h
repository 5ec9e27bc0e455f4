#pragma once
// Watches the main screen's work. A change that could lose something becomes
// an undo step; after every change the session file holds the work when it
// differs from what is saved (and is removed when it does not), and the
// window title is marked while the list differs from the saved file or the
// edited supply holds changes not reflected into the list. The session file
// is written by a thread of its own; the work seen is shared with it, never
// copied for it, and its list is shared with the work seen before it while
// they hold the same supplies. The saved list is kept only where it differs.
#include <memory>
#include <optional>
#include <vector>

#include "data/session_file.h"
#include "data/session_writer.h"
#include "mainscene/saved_list_difference.h"
#include "mainscene/undo_history.h"
#include "shell/window_title.h"

class WorkTracker {
public:
    // Starts from the work shown at start-up; saved is the database's list.
    // Leaves the session file (of the current folder) as it is.
    void Begin(SessionRecord current, const SharedSupplyList& saved);
    // The list of the work seen when it holds the same supplies as list (no
    // copy made), else a copy of list.
    SharedSupplyList ShareList(const std::vector<CSupplyData>& list) const;
    // Takes note of the work; to be called after every step that may change it.
    void Observe(SessionRecord current);
    // The work one step back (or forward), which becomes the work seen;
    // nothing when there is no step.
    std::optional<WorkState> Undo(const SessionRecord& current);
    std::optional<WorkState> Redo(const SessionRecord& current);
    // The work as last taken note of.
    const SessionRecord& Seen() const { return *seen_; }
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    // The current list has just been saved to the database file.
    void MarkSaved(const SessionRecord& current);
    // At shut-down: the session file keeps the work when it is unsaved, and
    // no session file is left otherwise; returns once the file is so.
    void Finish(const SessionRecord& current);
    // Returns once the session file holds the work seen.
    void WaitForSessionFile();
    // The list differs from the saved one, or the edit is not reflected.
    bool Unsaved() const;
    // True once after the session file could not be written; a later
    // failure in the same run of failures is not reported again.
    bool TakeWriteFailure() { return writer_ && writer_->TakeWriteFailure(); }
    // Memory held by the undo and redo steps.
    size_t HistoryBytes() const { return history_.Bytes(); }
    // True once after a change (a row change, a delete) dropped edits of the
    // edited supply that were not reflected into the list; undo brings them
    // back.
    bool TakeDroppedEdit();

private:
    // Makes the work one step away the work seen, when there is a step.
    std::optional<WorkState> Step(bool (UndoHistory::*step)(WorkState&));
    // Makes next the work seen.
    void See(std::shared_ptr<const SessionRecord> next);
    void Keep();
    void ShowTitleMark();

    UndoHistory history_;
    std::shared_ptr<const SessionRecord> seen_ = std::make_shared<SessionRecord>();
    SavedListDifference saved_;
    UnsavedWork titleMark_;
    bool droppedEditUnreported_ = false;
    std::unique_ptr<SessionWriter> writer_;  // from Begin on
};

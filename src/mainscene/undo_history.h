#pragma once
// The work before each change, for undo, and the work undone, for redo.
// At most kDepth steps are kept; a new step drops the oldest beyond that and
// every step that could have been redone.
#include <cstddef>
#include <deque>
#include <optional>

#include "data/work_state.h"

class UndoHistory {
public:
    static constexpr size_t kDepth = 200;

    // Records the work as it was before a change.
    void Push(const WorkState& before);
    // The work to go back to, keeping current for redo; nothing when empty.
    std::optional<WorkState> Undo(const WorkState& current);
    // The work undone last, keeping current for undo; nothing when empty.
    std::optional<WorkState> Redo(const WorkState& current);
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

private:
    std::deque<WorkState> undo_;
    std::deque<WorkState> redo_;
};

#pragma once
// The changes of the work, each kept as a delta, for undo and redo. At most
// kDepth steps and about kBudgetBytes of memory are kept, the oldest steps
// dropped first (the newest step is always kept); a new step drops every
// step that could have been redone.
#include <cstddef>
#include <deque>

#include "data/work_state.h"
#include "mainscene/work_delta.h"

class UndoHistory {
public:
    static constexpr size_t kDepth = 200;
    static constexpr size_t kBudgetBytes = 8 * 1024 * 1024;

    // Records a change of the work from before to after.
    void Push(const WorkState& before, const WorkState& after);
    // Turns the work (as after the last step) into the work before it, and
    // keeps the step for redo; false, with the work untouched, when empty.
    bool Undo(WorkState& work);
    // Turns the work into the work after the step undone last; false when empty.
    bool Redo(WorkState& work);
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // Memory held by the steps.
    size_t Bytes() const { return bytes_; }

private:
    bool Exchange(std::deque<WorkDelta>& from, std::deque<WorkDelta>& to, WorkState& work);
    void DropOldestBeyondBudget();

    std::deque<WorkDelta> undo_;  // each turns the work back
    std::deque<WorkDelta> redo_;  // each turns the work forward
    size_t bytes_ = 0;
};

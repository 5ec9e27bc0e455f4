/*
 * Keeps undo and redo deltas in two deques, with a running total of their bytes. Push and Exchange
 * subtract each delta's bytes as it leaves a deque and add them as it enters one, then trim with
 * DropOldestBeyondBudget.
 */
#include "mainscene/undo_history.h"

#include <utility>

void UndoHistory::Push(const WorkState& before, const WorkState& after) {
    for (const WorkDelta& step : redo_) bytes_ -= step.Bytes();
    redo_.clear();
    // The delta runs from after back to before, so applying it undoes the change.
    undo_.push_back(MakeWorkDelta(after, before));
    bytes_ += undo_.back().Bytes();
    DropOldestBeyondBudget();
}

bool UndoHistory::Undo(WorkState& work) { return Exchange(undo_, redo_, work); }

bool UndoHistory::Redo(WorkState& work) { return Exchange(redo_, undo_, work); }

bool UndoHistory::Exchange(std::deque<WorkDelta>& from, std::deque<WorkDelta>& to,
                           WorkState& work) {
    if (from.empty()) return false;
    WorkDelta step = std::move(from.back());
    from.pop_back();
    bytes_ -= step.Bytes();
    // ApplyWorkDelta returns the inverse step, which lands on the other deque.
    to.push_back(ApplyWorkDelta(work, std::move(step)));
    bytes_ += to.back().Bytes();
    DropOldestBeyondBudget();
    return true;
}

// The steps furthest from the work go first: the oldest undo steps, then
// the redo steps furthest ahead.
void UndoHistory::DropOldestBeyondBudget() {
    const auto drop = [this](std::deque<WorkDelta>& steps) {
        bytes_ -= steps.front().Bytes();
        steps.pop_front();
    };
    // At least one step always survives. Undo steps go while there are too many, or while memory
    // is over budget and more than one undo step remains. Redo steps go only for the budget. The
    // loop stops when a single undo step and no redo step are left over budget.
    while (undo_.size() + redo_.size() > 1 &&
           (undo_.size() > kDepth || bytes_ > kBudgetBytes)) {
        if (undo_.size() > kDepth || (bytes_ > kBudgetBytes && undo_.size() > 1)) {
            drop(undo_);
        } else if (!redo_.empty() && bytes_ > kBudgetBytes) {
            drop(redo_);
        } else {
            break;
        }
    }
}

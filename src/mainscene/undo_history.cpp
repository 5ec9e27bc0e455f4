#include "mainscene/undo_history.h"

#include <utility>

namespace {

std::optional<WorkState> Exchange(std::deque<WorkState>& from, std::deque<WorkState>& to,
                                  const WorkState& current) {
    if (from.empty()) return std::nullopt;
    WorkState earlier = std::move(from.back());
    from.pop_back();
    to.push_back(current);
    return earlier;
}

}  // namespace

void UndoHistory::Push(const WorkState& before) {
    undo_.push_back(before);
    if (undo_.size() > kDepth) undo_.pop_front();
    redo_.clear();
}

std::optional<WorkState> UndoHistory::Undo(const WorkState& current) {
    return Exchange(undo_, redo_, current);
}

std::optional<WorkState> UndoHistory::Redo(const WorkState& current) {
    return Exchange(redo_, undo_, current);
}

#include "mainscene/saved_list_difference.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

WorkDelta ListDelta(const SharedSupplyList& from, const SharedSupplyList& to) {
    WorkState fromWork;
    fromWork.list = from;
    WorkState toWork;
    toWork.list = to;
    return MakeWorkDelta(fromWork, toWork);
}

}  // namespace

void SavedListDifference::Reset(const SharedSupplyList& seen, const SharedSupplyList& saved) {
    toSaved_ = ListDelta(seen, saved);
}

// The saved list is the old list seen with the run to the saved list put in;
// the new list seen is the old one with the change put in. The new run covers
// both: from the first supply either touches to the last one either touches.
void SavedListDifference::Follow(const SharedSupplyList& before, const SharedSupplyList& after) {
    if (before == after) return;
    if (!ListUnsaved()) {
        toSaved_ = ListDelta(after, before);
        return;
    }
    const WorkDelta change = ListDelta(before, after);
    const size_t first = std::min(change.at, toSaved_.at);
    const size_t end = std::max(change.at + change.replaced, toSaved_.at + toSaved_.replaced);
    const auto at = [&before](size_t index) {
        return before->begin() + static_cast<std::ptrdiff_t>(index);
    };
    std::vector<CSupplyData> saved(at(first), at(toSaved_.at));
    saved.insert(saved.end(), std::make_move_iterator(toSaved_.supplies.begin()),
                 std::make_move_iterator(toSaved_.supplies.end()));
    saved.insert(saved.end(), at(toSaved_.at + toSaved_.replaced), at(end));
    toSaved_.at = first;
    toSaved_.replaced = end - first + change.supplies.size() - change.replaced;
    toSaved_.supplies = std::move(saved);
    Trim(after);
}

void SavedListDifference::Trim(const SharedSupplyList& seen) {
    std::vector<CSupplyData>& saved = toSaved_.supplies;
    const size_t shorter = std::min(toSaved_.replaced, saved.size());
    size_t head = 0;
    while (head < shorter && seen[toSaved_.at + head] == saved[head]) ++head;
    size_t tail = 0;
    while (tail < shorter - head &&
           seen[toSaved_.at + toSaved_.replaced - 1 - tail] == saved[saved.size() - 1 - tail]) {
        ++tail;
    }
    saved.erase(saved.end() - static_cast<std::ptrdiff_t>(tail), saved.end());
    saved.erase(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(head));
    toSaved_.at += head;
    toSaved_.replaced -= head + tail;
}

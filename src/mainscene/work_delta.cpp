/*
 * Builds and applies deltas between two states of the work. MakeWorkDelta trims the common head
 * and tail of the two lists and keeps the target's middle run, selection and edit buffer.
 * ApplyWorkDelta splices that run into a new list and returns the inverse delta, so undo and redo
 * pass one delta back and forth. Bytes estimates memory for the history's budget.
 */
#include "mainscene/work_delta.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

size_t SupplyBytes(const CSupplyData& supply) {
    // A short name lives inside the string; a longer one has a block of its own.
    const size_t inside = std::string().capacity();
    return sizeof(CSupplyData) + (supply.name.capacity() > inside ? supply.name.capacity() + 1 : 0);
}

}  // namespace

size_t WorkDelta::Bytes() const {
    // edit is counted through SupplyBytes rather than sizeof alone, so its name's block is
    // included.
    size_t bytes = sizeof(WorkDelta) - sizeof(CSupplyData) + SupplyBytes(edit);
    for (const CSupplyData& supply : supplies) bytes += SupplyBytes(supply);
    return bytes;
}

WorkDelta MakeWorkDelta(const WorkState& from, const WorkState& to) {
    const std::vector<CSupplyData>& before = *from.list;
    const std::vector<CSupplyData>& after = *to.list;
    const size_t shorter = std::min(before.size(), after.size());
    size_t head = 0;
    while (head < shorter && before[head] == after[head]) ++head;
    size_t tail = 0;
    // Bounding tail by shorter - head keeps head and tail from overlapping; for equal lists head
    // covers everything and tail stays 0.
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    WorkDelta delta;
    delta.at = head;
    delta.replaced = before.size() - head - tail;
    delta.supplies.assign(after.begin() + static_cast<std::ptrdiff_t>(head),
                          after.end() - static_cast<std::ptrdiff_t>(tail));
    delta.selected = to.selected;
    delta.edit = to.edit;
    delta.edited = to.edited;
    return delta;
}

// The list is shared with other copies of the work and never changed: the
// step makes a new one.
WorkDelta ApplyWorkDelta(WorkState& work, WorkDelta delta) {
    const std::vector<CSupplyData>& list = *work.list;
    // at + replaced must lie within the list, so work must be the state the delta was made from.
    const auto first = list.begin() + static_cast<std::ptrdiff_t>(delta.at);
    const auto last = first + static_cast<std::ptrdiff_t>(delta.replaced);
    WorkDelta back;
    back.at = delta.at;
    back.replaced = delta.supplies.size();
    back.supplies.assign(first, last);
    std::vector<CSupplyData> changed;
    // Reserves exactly the spliced size: the list minus the replaced run plus the new run.
    changed.reserve(list.size() - delta.replaced + delta.supplies.size());
    changed.insert(changed.end(), list.begin(), first);
    changed.insert(changed.end(), std::make_move_iterator(delta.supplies.begin()),
                   std::make_move_iterator(delta.supplies.end()));
    changed.insert(changed.end(), last, list.end());
    work.list = std::move(changed);
    // std::exchange gives the inverse the old selection, edit and flag while work takes the
    // delta's.
    back.selected = std::exchange(work.selected, delta.selected);
    back.edit = std::exchange(work.edit, std::move(delta.edit));
    back.edited = std::exchange(work.edited, delta.edited);
    return back;
}

#pragma once
// Whether the list seen differs from the list last saved, without a copy of
// the saved list: only the run of saved supplies where the two differ is
// kept, and it follows every change of the list seen. Its size grows with
// what changed since the save, not with the list.
#include "data/shared_supply_list.h"
#include "mainscene/work_delta.h"

class SavedListDifference {
public:
    // Starts from the list seen and the saved list.
    void Reset(const SharedSupplyList& seen, const SharedSupplyList& saved);
    // The list seen has become the saved list.
    void MarkSaved() { toSaved_ = WorkDelta(); }
    // The list seen changed from before to after.
    void Follow(const SharedSupplyList& before, const SharedSupplyList& after);
    bool ListUnsaved() const { return toSaved_.replaced > 0 || !toSaved_.supplies.empty(); }

private:
    // Drops the ends of the run that the list seen holds already.
    void Trim(const SharedSupplyList& seen);

    WorkDelta toSaved_;  // turns the list seen into the saved list; its list part only
};

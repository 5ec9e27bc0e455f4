#pragma once
// One change of the work, kept as what the other side holds where the two
// differ: the run of supplies between the longest common head and tail of
// the two lists, the selection and the edit buffer. Its size follows the
// change, not the list.
#include <cstddef>
#include <vector>

#include "data/work_state.h"

struct WorkDelta {
    size_t at = 0;        // index of the first supply that differs
    size_t replaced = 0;  // supplies from at on that the delta replaces
    std::vector<CSupplyData> supplies;  // what takes their place
    int32_t selected = 0;
    CSupplyData edit;
    bool edited = false;

    // Memory the delta holds, names included.
    size_t Bytes() const;
};

// The delta that turns from into to.
WorkDelta MakeWorkDelta(const WorkState& from, const WorkState& to);
// Turns work into the other side of the delta, and returns the delta that
// turns it back.
WorkDelta ApplyWorkDelta(WorkState& work, WorkDelta delta);

#pragma once
// What the user works on in the main screen, as one plain value: the list of
// supplies, the selected one, the supply being edited and whether it holds
// changes not yet reflected into the list. Copies share the list.
#include <cstdint>
#include <vector>

#include "data/shared_supply_list.h"
#include "data/supply_database.h"

struct WorkState {
    SharedSupplyList list;
    int32_t selected = 0;  // index into list; 0 while the list is empty
    CSupplyData edit;
    bool edited = false;

    bool operator==(const WorkState& other) const;
    bool operator!=(const WorkState& other) const { return !(*this == other); }
};

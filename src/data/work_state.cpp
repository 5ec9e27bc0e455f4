/*
 * Equal when all four fields match, the list by its own operator==.
 */
#include "data/work_state.h"

bool WorkState::operator==(const WorkState& other) const {
    return list == other.list && selected == other.selected && edit == other.edit &&
           edited == other.edited;
}

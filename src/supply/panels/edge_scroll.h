#pragma once
// How the supply list and the picker scroll along their one axis: the mouse
// past an edge of the band scrolls towards that end, faster the farther it
// is; each wheel notch moves by one row or card.
#include <cstdint>

struct EdgeScrollZone {
    int32_t nearEdge;  // the mouse before it scrolls back towards position 0
    int32_t farEdge;   // the mouse after it (and before farLimit) scrolls on
    int32_t farLimit;  // where the far zone ends (a button row below it)
    double speed;      // scroll per pixel past the edge, per frame
    double step;       // scroll per wheel notch
};

// The scroll position after one frame, from scroll (0 at the start, lowest
// at the end, both negative going on). Only the direction of this frame's
// move is bounded, so that a list too short for its band (lowest above 0)
// can still be wheeled to the band's end and back. wheel: this frame's
// notches, 0 while input is blocked.
double ScrollAtEdges(double scroll, double lowest, int32_t mouse, int32_t wheel,
                     const EdgeScrollZone& zone);

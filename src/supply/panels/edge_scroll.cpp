/*
 * Moves one scroll axis per frame. Edge zones push by speed per pixel past the edge, the wheel
 * moves by one step, and only the direction moved is clamped: at 0 going back and at lowest going
 * on.
 */
#include "supply/panels/edge_scroll.h"

double ScrollAtEdges(double scroll, double lowest, int32_t mouse, int32_t wheel,
                     const EdgeScrollZone& zone) {
    const double before = scroll;
    if (mouse < zone.nearEdge) {
        if (scroll < 0.0) scroll += (zone.nearEdge - mouse) * zone.speed;
    } else if (mouse > zone.farEdge && mouse < zone.farLimit) {
        if (scroll > lowest) scroll -= (mouse - zone.farEdge) * zone.speed;
    }
    if (wheel > 0) scroll += zone.step;
    if (wheel < 0) scroll -= zone.step;
    // With lowest 229, a notch down from 0 lands on 229 and a notch up returns to 0.
    if (scroll > before) {
        if (scroll > 0.0) scroll = 0.0;
    } else if (scroll < before) {
        if (scroll < lowest) scroll = lowest;
    }
    return scroll;
}

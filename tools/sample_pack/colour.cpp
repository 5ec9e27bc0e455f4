/*
 * Colour arithmetic on straight RGBA: Mix blends linearly with t clamped to 0..1, and Lighten
 * blends toward white or black.
 */
#include "colour.h"

#include <algorithm>

Colour Mix(const Colour& from, const Colour& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return Colour{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                  from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

Colour WithAlpha(Colour colour, float alpha) {
    colour.a = alpha;
    return colour;
}

Colour Lighten(const Colour& colour, float amount) {
    // Alpha is kept unchanged, and an amount of -0.5 halves each colour channel.
    const Colour target = amount >= 0 ? Colour{1, 1, 1, colour.a} : Colour{0, 0, 0, colour.a};
    return Mix(colour, target, amount >= 0 ? amount : -amount);
}

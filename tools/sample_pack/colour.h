#pragma once
#include <cstdint>

// Straight (not premultiplied) colour, every channel 0..1.
struct Colour {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

// From 0xRRGGBB.
constexpr Colour Rgb(std::uint32_t hex, float alpha = 1.0f) {
    return Colour{((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f,
                  (hex & 0xFF) / 255.0f, alpha};
}

Colour Mix(const Colour& from, const Colour& to, float t);
Colour WithAlpha(Colour colour, float alpha);
// Moves the colour toward white (amount > 0) or black (amount < 0).
Colour Lighten(const Colour& colour, float amount);

/*
 * Picks size factors for a 1024 × 512 canvas. It steps up and down a fixed list, caps a wanted
 * factor by the usable area, chooses one for a first start, and reads and writes a factor as
 * settings text. A size fits when both scaled sides, rounded, are within the area.
 */
#include "shell/window_size.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "shell/kit/kit_system.h"

namespace {

constexpr int kCanvasWidth = 1024;
constexpr int kCanvasHeight = 512;
// The room a first-start window leaves free on each axis of the usable area.
constexpr int kFirstStartMargin = 64;
// The factors a window manager may give the window, and a settings file keep.
constexpr double kSmallestFactor = 0.5;
constexpr double kLargestFreeFactor = 4.0;

// Rounds to the nearest pixel, so 512 × 1.25 gives exactly 640.
int Scaled(int pixels, double factor) { return static_cast<int>(std::lround(pixels * factor)); }

}  // namespace

const std::vector<double>& WindowSizeFactors() {
    static const std::vector<double> factors{1.0, 1.25, 1.5, 2.0, 2.5, 3.0};
    return factors;
}

bool WindowFits(double factor, ScreenArea area) {
    return Scaled(kCanvasWidth, factor) <= area.width &&
           Scaled(kCanvasHeight, factor) <= area.height;
}

// Only the first factor above current is checked: if it does not fit, none does, since each later
// one is larger. current 1.1 gives 1.25.
std::optional<double> LargerWindowSizeFactor(double current, ScreenArea usable) {
    for (double factor : WindowSizeFactors()) {
        if (factor > current) {
            if (!WindowFits(factor, usable)) return std::nullopt;
            return factor;
        }
    }
    return std::nullopt;
}

std::optional<double> SmallerWindowSizeFactor(double current) {
    std::optional<double> smaller;
    for (double factor : WindowSizeFactors()) {
        if (factor < current) smaller = factor;
    }
    return smaller;
}

double FittingWindowSizeFactor(double wanted, ScreenArea usable) {
    // Factors below 1 are kept as they are. With wanted 2.5 and usable 2000 × 1100, 2.5 needs 2560
    // and 2 needs 2048, so 1.5 (1536 × 768) is chosen.
    if (wanted < 1.0 || WindowFits(wanted, usable)) return wanted;
    double fitting = 1.0;
    for (double factor : WindowSizeFactors()) {
        if (factor <= wanted && WindowFits(factor, usable)) fitting = factor;
    }
    return fitting;
}

double FirstStartWindowSizeFactor(ScreenArea screen, ScreenArea usable) {
    // A 2560 × 1440 screen passes this test. With usable 2560 × 1400, the margin leaves 2496 ×
    // 1336, where 2 fits (2048 × 1024) and 3 does not, so 2 is chosen. Only 1, 2 and 3 are whole.
    if (screen.width < 2 * kCanvasWidth || screen.height < 2 * kCanvasHeight) return 1.0;
    const ScreenArea roomy{usable.width - kFirstStartMargin, usable.height - kFirstStartMargin};
    double chosen = 1.0;
    for (double factor : WindowSizeFactors()) {
        if (factor == std::floor(factor) && WindowFits(factor, roomy)) chosen = factor;
    }
    return chosen;
}

std::string WindowSizeFactorText(double factor) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", factor);
    return text;
}

double RoundedWindowSizeFactor(double factor) { return std::round(factor * 100.0) / 100.0; }

std::optional<double> ParseWindowSizeFactor(const std::string& text) {
    char* end = nullptr;
    const double factor = std::strtod(text.c_str(), &end);
    // Only digits and points may appear, which rules out the signs, spaces and exponents strtod
    // would take, and the whole text must parse. "1.333" gives 1.33.
    const bool number = !text.empty() && end == text.c_str() + text.size() &&
                        text.find_first_not_of("0123456789.") == std::string::npos;
    if (!number || factor < kSmallestFactor || factor > kLargestFreeFactor) return std::nullopt;
    return RoundedWindowSizeFactor(factor);
}

ScreenArea ScreenSize() {
    ScreenArea area;
    kit::GetScreenSize(&area.width, &area.height);
    return area;
}

ScreenArea UsableScreenSize() {
    ScreenArea area;
    kit::GetUsableScreenSize(&area.width, &area.height);
    return area;
}

double CurrentWindowSizeFactor() {
    double horizontal = 1.0, vertical = 1.0;
    kit::GetWindowSizeFactor(&horizontal, &vertical);
    // Only the horizontal factor is returned.
    return horizontal;
}

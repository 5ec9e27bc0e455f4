#pragma once
// The sizes the window steps through: the canvas's 1024 x 512 pixels times
// one of a few factors, never larger than the usable part of the screen.
#include <optional>
#include <string>
#include <vector>

struct ScreenArea {
    int width = 0;
    int height = 0;
};

// 1, 1.25, 1.5, 2, 2.5 and 3, smallest first.
const std::vector<double>& WindowSizeFactors();
// Whether the window at the factor fits into the area.
bool WindowFits(double factor, ScreenArea area);
// The next factor above current; none at the largest or when that one would
// not fit into the usable area.
std::optional<double> LargerWindowSizeFactor(double current, ScreenArea usable);
// The next factor below current; none at the smallest.
std::optional<double> SmallerWindowSizeFactor(double current);
// wanted when the window fits into the usable area at it, else the largest of
// the factors above that fits; 1 at least.
double FittingWindowSizeFactor(double wanted, ScreenArea usable);
// For a first start: on a screen that holds the canvas twice over in both
// directions, the largest whole factor that fits into the usable area with
// room to spare; 1 otherwise.
double FirstStartWindowSizeFactor(ScreenArea screen, ScreenArea usable);
// The text of a factor as the settings file keeps it ("1.25").
std::string WindowSizeFactorText(double factor);
// The factor of such a text, to two decimals: one of the factors above or
// one a window manager gave (0.5 to 4); none for any other text.
std::optional<double> ParseWindowSizeFactor(const std::string& text);
double RoundedWindowSizeFactor(double factor);

// The screen and its usable part as the kit reports them.
ScreenArea ScreenSize();
ScreenArea UsableScreenSize();
// The window's size factor now.
double CurrentWindowSizeFactor();

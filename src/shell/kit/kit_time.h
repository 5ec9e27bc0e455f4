#pragma once
// Clock and sleep. Tests may replace both with their own.
#include <functional>

namespace kit {

// Milliseconds since an arbitrary start.
int GetTimeMs();
void SleepMs(int milliseconds);

// Replaces the clock and the sleep (empty functions restore the real ones).
void SetTimeSourceForTesting(std::function<int()> clock, std::function<void(int)> sleep);

}  // namespace kit

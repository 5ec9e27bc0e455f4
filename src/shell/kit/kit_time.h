#pragma once
// Clock and sleep.

namespace kit {

// Milliseconds since an arbitrary start.
int GetTimeMs();
void SleepMs(int milliseconds);

}  // namespace kit

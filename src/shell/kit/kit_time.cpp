#include "shell/kit/kit_time.h"

#include <SDL.h>

#include <chrono>
#include <cstdint>

#include "internal/kit_state.h"

namespace kit {

std::function<int()> clockOverride;
std::function<void(int)> sleepOverride;

int GetTimeMs() {
    if (clockOverride) return clockOverride();
    // Milliseconds of the monotonic clock (time since boot), wrapping as a
    // 32-bit count does.
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    return static_cast<int>(static_cast<uint32_t>(ms));
}

void SleepMs(int milliseconds) {
    if (sleepOverride) return sleepOverride(milliseconds);
    if (milliseconds > 0) SDL_Delay(static_cast<Uint32>(milliseconds));
}

}  // namespace kit

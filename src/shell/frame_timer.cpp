/*
 * Paces each frame against the block's start, so frame n waits until about n * 16.67 ms past it.
 * At frame 0, fps is computed from the last block's span; for example, 1000 ms gives 60.0.
 */
#include "shell/frame_timer.h"

#include "shell/kit/kit_time.h"

void CFrameTimer::waitFrame() {
    constexpr double kFrameMs = 16.666666666666668;
    int now = kit::GetTimeMs();
    int wait;
    if (count == 0) {
        fps = 60.0 / (now - startTime) * 1000.0;
        wait = startTime + 1000 - now;
        startTime = now;
    } else {
        wait = static_cast<int>(count * kFrameMs + startTime) - now;
    }
    if (wait > 0) kit::SleepMs(wait);
    count = (count + 1) % 60;
}

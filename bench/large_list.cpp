// Prints the CPU time of a main-screen frame with a long supply list (the
// list at rest, hovered, and scrolled by the wheel), the peak resident
// memory at start and after 200 changes (Space, Ctrl+R), and the wall time of
// the frames while the Down key is held on the changed list, then the frames
// shown each second, paced as in the window, while Down stays held. Runs the real
// program on SDL's dummy video driver in a copy of the sample pack whose
// database holds the given number of supplies.
// Usage: bwk_large_list [SUPPLIES [SAMPLE_PACK]]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/game_manager_ex.h"
#include "app/process_objects.h"
#include "data/supply_database.h"
#include "display/scene_holder.h"
#include "mainscene/sequence_main.h"
#include "shell/frame_timer.h"
#include "shell/kit/kit_input.h"
#include "shell/kit/kit_time.h"
#include "shell/kit/testing/kit_testing.h"

namespace fs = std::filesystem;

namespace {

double CpuSeconds() {
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

double CpuMillisecondsPer(int count, const std::function<void()>& step) {
    const double start = CpuSeconds();
    for (int i = 0; i < count; ++i) step();
    return (CpuSeconds() - start) * 1e3 / count;
}

double PeakResidentMiB() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// A key pressed for one frame, with Ctrl when asked, then let go.
void Press(CGameManagerEX& game, int scanCode, bool ctrl = false) {
    if (ctrl) kit::testing::PushKey(kit::kKeyLeftControl, true);
    kit::testing::PushKey(scanCode, true);
    game.runFramePass();
    kit::testing::PushKey(scanCode, false);
    if (ctrl) kit::testing::PushKey(kit::kKeyLeftControl, false);
    game.runFramePass();
}

struct HeldKeyFrames {
    double mean = 0;
    double slowest = 0;
};

// Wall time, not CPU time: the session writer's thread runs beside the frames.
HeldKeyFrames HoldDown(CGameManagerEX& game, int frames) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    kit::testing::PushKey(kit::kKeyDown, true);
    for (int frame = 0; frame < frames; ++frame) {
        const Clock::time_point start = Clock::now();
        game.runFramePass();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    kit::testing::PushKey(kit::kKeyDown, false);
    game.runFramePass();
    HeldKeyFrames result;
    for (double time : times) result.mean += time / frames;
    result.slowest = *std::max_element(times.begin(), times.end());
    return result;
}

// Frames shown in one second of real time while Down is held, paced by the
// program's own frame timer as in the window; the fewest over the seconds.
int PacedFramesHoldingDown(CGameManagerEX& game, int seconds) {
    using Clock = std::chrono::steady_clock;
    kit::testing::SetTimeSource({}, {});
    game.frameTimer->count = 0;
    game.frameTimer->startTime = kit::GetTimeMs() - 1000;
    kit::testing::PushKey(kit::kKeyDown, true);
    int fewest = 0;
    for (int second = 0; second < seconds; ++second) {
        const Clock::time_point end = Clock::now() + std::chrono::seconds(1);
        int frames = 0;
        for (; Clock::now() < end; ++frames) game.runFramePass();
        fewest = second == 0 ? frames : std::min(fewest, frames);
    }
    kit::testing::PushKey(kit::kKeyDown, false);
    game.runFramePass();
    return fewest;
}

// In a child process, so that the list built here does not count in this
// process's peak memory.
void WriteSupplies(long count) {
    const pid_t child = fork();
    if (child != 0) {
        waitpid(child, nullptr, 0);
        return;
    }
    std::vector<CSupplyData> supplies(static_cast<size_t>(count));
    for (long index = 0; index < count; ++index) {
        CSupplyData& supply = supplies[static_cast<size_t>(index)];
        supply.name = "Supply " + std::to_string(index + 1);
        for (int slot = 0; slot < 10; ++slot) supply.cards[slot] = static_cast<int16_t>(18 + slot);
    }
    std::ofstream(kSupplyDataBasePath, std::ios::binary) << FormatSupplyDataBase(supplies);
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    const long supplies = argc > 1 ? std::atol(argv[1]) : 100000;
    const fs::path pack = argc > 2 ? fs::path(argv[2]) : fs::path(BWK_SAMPLE_PACK);
    const fs::path folder =
        fs::temp_directory_path() / ("bwk-large-list-" + std::to_string(getpid()));
    fs::copy(pack, folder, fs::copy_options::recursive);
    fs::current_path(folder);
    WriteSupplies(supplies);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    int fakeNow = 0;
    kit::testing::SetTimeSource([&] { return fakeNow; }, [&](int ms) { fakeNow += ms; });

    int status = 1;
    {
        ProcessObjects objects;
        CGameManagerEX& game = *objects.gameManager;
        if (game.initialize() >= 0) {
            const auto frame = [&] { game.runFramePass(); };
            kit::testing::PushMouseMove(600, 400);
            frame();
            const double residentAtFirstFrame = PeakResidentMiB();
            const double rest = CpuMillisecondsPer(120, frame);
            kit::testing::PushMouseMove(100, 250);
            frame();
            const double hovered = CpuMillisecondsPer(120, frame);
            const double wheeled = CpuMillisecondsPer(120, [&] {
                kit::testing::PushWheel(-1.0f);
                game.runFramePass();
            });
            // Every picture is decoded by now.
            const double residentAtStart = PeakResidentMiB();
            kit::testing::PushMouseMove(600, 400);
            for (int change = 0; change < 200; ++change) {
                Press(game, kit::kKeySpace);
                Press(game, kit::kKeyR, true);
            }
            auto& scene = static_cast<Sequence_Main&>(*SceneHolder().currentScene);
            scene.tracker.WaitForSessionFile();
            const double residentAfterChanges = PeakResidentMiB();
            const size_t historyBytes = scene.tracker.HistoryBytes();
            const HeldKeyFrames held = HoldDown(game, 300);
            const int pacedFrames = PacedFramesHoldingDown(game, 5);
            const size_t selected = static_cast<size_t>(scene.selectedIndex);
            game.shutDown();
            std::printf("supplies:                  %ld\n", supplies);
            std::printf("frame, list at rest:       %.2f ms CPU\n", rest);
            std::printf("frame, list hovered:       %.2f ms CPU\n", hovered);
            std::printf("frame, list wheeled:       %.2f ms CPU\n", wheeled);
            std::printf("peak resident:             %.1f MiB at the first frame, %.1f MiB after "
                        "360 frames\n",
                        residentAtFirstFrame, residentAtStart);
            std::printf("after 200 changes:         %.1f MiB (+%.1f MiB; goal < 10 MiB; undo "
                        "steps hold %.1f KiB)\n",
                        residentAfterChanges, residentAfterChanges - residentAtStart,
                        historyBytes / 1024.0);
            std::printf("frame, Down held:          %.2f ms mean, %.2f ms slowest (wall; goal "
                        "< 16.7 ms for 60 frames a second)\n",
                        held.mean, held.slowest);
            std::printf(
                "frames a second, Down held: %d (fewest in 5 s of real time, paced; "
                "goal 60; row %zu reached)\n",
                pacedFrames, selected + 1);
            status = 0;
        }
    }
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder);
    return status;
}

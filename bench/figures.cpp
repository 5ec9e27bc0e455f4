// Prints the tool's figures on this machine: start-up time to the first
// presented frame, the CPU time of a main-screen frame against a bare frame,
// GenerateSupply calls per second, and peak memory. Runs the real program on
// SDL's dummy video driver (software drawing) in a copy of the sample pack.
// Usage: bwk_figures [SAMPLE_PACK]
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>

#include "display/scene_holder.h"
#include "mainscene/sequence_main.h"
#include "app/game_manager_ex.h"
#include "shell/kit/kit.h"
#include "shell/kit/testing/kit_testing.h"
#include "app/process_objects.h"
#include "supply/generator.h"
#include "supply/panels/generator_panel.h"

namespace fs = std::filesystem;

namespace {

double CpuSeconds() {
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

double WallSeconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// CPU microseconds per call of step, over count calls.
double CpuMicrosecondsPer(int count, const std::function<void()>& step) {
    double start = CpuSeconds();
    for (int i = 0; i < count; ++i) step();
    return (CpuSeconds() - start) * 1e6 / count;
}

// What the frame loop costs without any drawing of the tool: clear the
// canvas, copy it to the back buffer and present.
void BareFrame(int canvas) {
    kit::ProcessMessages();
    kit::ClearDrawTarget();
    kit::SetDrawTarget(kit::kBackBuffer);
    kit::DrawImageCentredF(512.0f, 256.0f, 1.0, 0.0, canvas, false, false);
    kit::PresentFrame();
    kit::SetDrawTarget(canvas);
}

void Click(CGameManagerEX& game, int x, int y) {
    kit::testing::PushMouseMove(x, y);
    game.runFramePass();
    kit::testing::PushMouseButton(kit::kMouseLeft, true);
    game.runFramePass();
    kit::testing::PushMouseButton(kit::kMouseLeft, false);
    game.runFramePass();
}

double GenerateCallsPerSecond(CSupplyData supply, const GeneratorSwitches& switches) {
    int calls = 0;
    double start = CpuSeconds();
    while (CpuSeconds() - start < 0.5) {
        for (int i = 0; i < 1000; ++i) GenerateSupply(supply, switches);
        calls += 1000;
    }
    return calls / (CpuSeconds() - start);
}

}  // namespace

int main(int argc, char** argv) {
    fs::path pack = argc > 1 ? fs::path(argv[1]) : fs::path(BWK_SAMPLE_PACK);
    fs::path folder = fs::temp_directory_path() / ("bwk-figures-" + std::to_string(getpid()));
    fs::copy(pack, folder, fs::copy_options::recursive);
    fs::current_path(folder);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The frame pacing would sleep; the figures are about work, not waiting.
    int fakeNow = 0;
    kit::testing::SetTimeSource([&] { return fakeNow; }, [&](int ms) { fakeNow += ms; });

    double startWall = WallSeconds();
    ProcessObjects objects;
    CGameManagerEX& game = *objects.gameManager;
    if (game.initialize() < 0) return 1;
    game.runFramePass();
    double startUp = WallSeconds() - startWall;

    const int frames = 300;
    kit::testing::PushMouseMove(450, 370);
    double closed = CpuMicrosecondsPer(frames, [&] { game.runFramePass(); });
    Click(game, 291, 370);
    double picker = CpuMicrosecondsPer(frames, [&] { game.runFramePass(); });
    double bare = CpuMicrosecondsPer(frames, [&] { BareFrame(game.canvas); });

    auto& scene = static_cast<Sequence_Main&>(*SceneHolder().currentScene);
    GeneratorSwitches rulesOn, rulesOff;
    rulesOff.compositionRules = 0;
    double withRules = GenerateCallsPerSecond(scene.editSupply, rulesOn);
    double withoutRules = GenerateCallsPerSecond(scene.editSupply, rulesOff);
    game.shutDown();

    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    std::printf("start-up to the first presented frame: %.0f ms\n", startUp * 1000);
    std::printf("bare frame (clear and present):         %.0f us CPU\n", bare);
    std::printf("main screen frame, picker closed:      %.0f us CPU (%.1f x bare)\n", closed,
                closed / bare);
    std::printf("main screen frame, picker open:        %.0f us CPU (%.1f x bare)\n", picker,
                picker / bare);
    std::printf("GenerateSupply, rules on:              %.0f calls/s\n", withRules);
    std::printf("GenerateSupply, rules off:             %.0f calls/s\n", withoutRules);
    std::printf("peak memory (resident):                %.1f MiB\n", usage.ru_maxrss / 1024.0);
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder);
    return 0;
}

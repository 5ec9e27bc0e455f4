/*
 * Holds the work run inside the forked children. Each Measure function starts the real tool in
 * this process, drives it with synthetic mouse input and calls to runFramePass, and times it
 * against BareFrame, which only clears, copies the canvas to the window and presents. CPU time
 * comes from the process CPU clock and real time from the steady clock. Results go back as a flat
 * list in a fixed order per round, which the parent slices with Column. MeasureFrames installs a
 * fake clock so that pacing never waits. MeasureIdle and MeasureFramesAtSize keep real pacing and
 * reset the frame timer before each timed second.
 */
#include "figures_work.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>

#include "app/game_manager_ex.h"
#include "app/process_objects.h"
#include "data/card_catalogue.h"
#include "display/scene_holder.h"
#include "mainscene/sequence_main.h"
#include "shell/frame_timer.h"
#include "shell/kit/kit.h"
#include "shell/kit/kit_renderer.h"
#include "shell/kit/testing/kit_testing.h"
#include "supply/generator.h"

namespace {

const int kStripY = 370;
// Canvas pixels: slot 0 starts at x 246, and each slot is 45 further, so SlotX(4) is 426.
int SlotX(int slot) { return 246 + 45 * slot; }

// This clock sums the CPU time of all the process's threads.
double CpuSeconds() {
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

double WallSeconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// The mean over count steps; for example, 120 steps that take 0.06 s of CPU give 500 us.
double CpuMicrosecondsPer(int count, const std::function<void()>& step) {
    const double start = CpuSeconds();
    for (int i = 0; i < count; ++i) step();
    return (CpuSeconds() - start) * 1e6 / count;
}

// The tool, started in this process; never shut down, since the child ends
// without writing anything back into the pack.
CGameManagerEX* StartTool() {
    auto* objects = new ProcessObjects;
    CGameManagerEX& game = *objects->gameManager;
    // A failed initialize ends the child with status 1, which Reap records as a failed run.
    if (game.initialize() < 0) std::_Exit(1);
    return &game;
}

void BareFrame(int canvas) {
    kit::ProcessMessages();
    kit::ClearDrawTarget();
    kit::SetDrawTarget(kit::kBackBuffer);
    kit::DrawImageToWindow(canvas);
    kit::PresentFrame();
    kit::SetDrawTarget(canvas);
}

void Frames(CGameManagerEX& game, int count) {
    for (int i = 0; i < count; ++i) game.runFramePass();
}

// The move, the press and the release each get their own frame pass, so the tool sees them one by
// one.
void Click(CGameManagerEX& game, int x, int y, int button) {
    kit::testing::PushMouseMove(x, y);
    game.runFramePass();
    kit::testing::PushMouseButton(button, true);
    game.runFramePass();
    kit::testing::PushMouseButton(button, false);
    game.runFramePass();
}

// A new block of 60 frames from now: a pacing that stood still while the
// other loop ran would otherwise catch up at full speed.
void StartPacing(CFrameTimer& timer) {
    timer.count = 0;
    timer.startTime = kit::GetTimeMs() - 1000;
}

// The CPU seconds of the loop over one second of real time, and its frames.
std::pair<double, int> OneSecondOf(const std::function<void()>& frame) {
    const double cpuStart = CpuSeconds();
    const double end = WallSeconds() + 1.0;
    int frames = 0;
    for (; WallSeconds() < end; ++frames) frame();
    return {CpuSeconds() - cpuStart, frames};
}

}  // namespace

ChildReport MeasureFrames(int rounds, int framesPerBatch) {
    CGameManagerEX& game = *StartTool();
    // The pacing would sleep; these figures are about work, not waiting.
    int fakeNow = 0;
    // Reads of the time return fakeNow, and each requested sleep only advances it. The lambdas
    // hold fakeNow by reference, which is valid until this function returns.
    kit::testing::SetTimeSource([&] { return fakeNow; }, [&](int ms) { fakeNow += ms; });
    ChildReport report{kit::RendererName(), {}};
    for (int round = 0; round < rounds; ++round) {
        // The mouse rests over slot 4; the 5 frames after the move settle the hover and are not
        // timed.
        kit::testing::PushMouseMove(SlotX(4), kStripY);
        Frames(game, 5);
        const double closed = CpuMicrosecondsPer(framesPerBatch, [&] { game.runFramePass(); });
        const double bare = CpuMicrosecondsPer(framesPerBatch, [&] { BareFrame(game.canvas); });
        // The left click on slot 1 brings the open-picker state timed next; the right click
        // afterwards returns to the closed state for the next round.
        Click(game, SlotX(1), kStripY, kit::kMouseLeft);
        Frames(game, 5);
        const double open = CpuMicrosecondsPer(framesPerBatch, [&] { game.runFramePass(); });
        Click(game, SlotX(1), kStripY, kit::kMouseRight);
        // Three values per round in this order, which the parent reads with step 3 at offsets 0, 1
        // and 2.
        report.values.insert(report.values.end(), {closed, open, bare});
    }
    return report;
}

ChildReport MeasureFramesAtSize(double factor, int rounds, int framesPerBatch) {
    CGameManagerEX& game = *StartTool();
    kit::SetWindowSizeFactor(factor, -1.0);
    ChildReport report{kit::RendererName(), {}};
    auto atFactor = [factor](int canvasPixel) { return static_cast<int>(canvasPixel * factor); };
    // Mouse positions scale with the window; at 2x, slot 4 is at (852, 740).
    kit::testing::PushMouseMove(atFactor(SlotX(4)), atFactor(kStripY));
    Frames(game, 5);
    std::vector<double> shown;
    for (int round = 0; round < rounds; ++round) {
        const double tool = CpuMicrosecondsPer(framesPerBatch, [&] { game.runFramePass(); });
        const double bare = CpuMicrosecondsPer(framesPerBatch, [&] { BareFrame(game.canvas); });
        report.values.insert(report.values.end(), {tool, bare});
        // The first two frames after the bare loop cost up to 130 ms each at
        // 3x, work that a running tool does not repeat every second (its own
        // readout shows 60.9 frames a second at 3x): they are not counted.
        Frames(game, 5);
        StartPacing(*game.frameTimer);
        shown.push_back(OneSecondOf([&] { game.runFramePass(); }).second);
    }
    // The layout is t0 b0 t1 b1 ... and then the per-round frame counts, so with n rounds the
    // counts start at offset 2n.
    report.values.insert(report.values.end(), shown.begin(), shown.end());
    return report;
}

ChildReport MeasureIdle(int rounds) {
    CGameManagerEX& game = *StartTool();
    ChildReport report{kit::RendererName(), {}};
    // The mouse goes away from the slot strip. The second of frames after it is a warm-up and is
    // not recorded.
    kit::testing::PushMouseMove(1000, 10);
    OneSecondOf([&] { game.runFramePass(); });
    // The bare loop has its own timer, so it is paced like the tool but does not touch the tool's
    // count.
    CFrameTimer bareTimer;
    std::vector<double> frames;
    for (int round = 0; round < rounds; ++round) {
        Frames(game, 5);  // not counted, as in MeasureFramesAtSize
        StartPacing(*game.frameTimer);
        const auto tool = OneSecondOf([&] { game.runFramePass(); });
        StartPacing(bareTimer);
        const auto bare = OneSecondOf([&] {
            BareFrame(game.canvas);
            bareTimer.waitFrame();
        });
        // CPU seconds over one second of real time, in ms; for example, 0.012 s gives 12 ms per
        // second.
        report.values.insert(report.values.end(), {tool.first * 1000, bare.first * 1000});
        frames.push_back(tool.second);
    }
    report.values.insert(report.values.end(), frames.begin(), frames.end());
    return report;
}

ChildReport RunSession(double seconds) {
    CGameManagerEX& game = *StartTool();
    const double end = WallSeconds() + seconds;
    int frame = 0;
    for (; WallSeconds() < end; ++frame) {
        // Each 60-frame cycle moves over a slot at step 0, left-clicks at 20–21, scrolls six wheel
        // steps at 30–35 and right-clicks at 45–46. The slot advances once per cycle through 0 to
        // 9; for example, frame 130 is step 10 on slot 2.
        const int step = frame % 60;
        const int slot = frame / 60 % 10;
        if (step == 0) kit::testing::PushMouseMove(SlotX(slot), kStripY);
        if (step == 20) kit::testing::PushMouseButton(kit::kMouseLeft, true);
        if (step == 21) kit::testing::PushMouseButton(kit::kMouseLeft, false);
        if (step >= 30 && step < 36) kit::testing::PushWheel(-1.0f);
        if (step == 45) kit::testing::PushMouseButton(kit::kMouseRight, true);
        if (step == 46) kit::testing::PushMouseButton(kit::kMouseRight, false);
        // A false return from the frame pass ends the child with status 1, so the session counts
        // as failed.
        if (!game.runFramePass()) std::_Exit(1);
    }
    return {kit::RendererName(), {double(frame)}};
}

ChildReport MeasureGenerate(int rounds) {
    LoadCardCatalogue();
    CSupplyData supply;
    auto callsPerSecond = [&](const GeneratorSwitches& switches) {
        int calls = 0;
        const double start = CpuSeconds();
        // The clock is read once per 1000 calls, so its own cost stays small. For example, 300000
        // calls in 0.25 s of CPU give 1.2M calls/s.
        while (CpuSeconds() - start < 0.25) {
            for (int i = 0; i < 1000; ++i) GenerateSupply(supply, switches);
            calls += 1000;
        }
        return calls / (CpuSeconds() - start);
    };
    // Only compositionRules differs between the two; every other switch keeps its default.
    GeneratorSwitches rulesOn, rulesOff;
    rulesOff.compositionRules = 0;
    ChildReport report;
    for (int round = 0; round < rounds; ++round) {
        report.values.push_back(callsPerSecond(rulesOn));
        report.values.push_back(callsPerSecond(rulesOff));
    }
    return report;
}

// Exits as soon as the cleared frame is presented, so the measured cost ends at the first frame. A
// failed Initialize returns 1, which the parent counts as a failed round.
int BareFirstFrame() {
    kit::SetProgramName("bwk_figures");
    kit::SetScreenMode(1024, 512, 32, 60);
    if (kit::Initialize() != 0) return 1;
    kit::SetDrawTarget(kit::kBackBuffer);
    kit::ClearDrawTarget();
    kit::PresentFrame();
    std::_Exit(0);
}

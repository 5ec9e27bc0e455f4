#pragma once
// The whole program on the dummy video driver, started on a copy of the
// sample pack and stepped one frame-loop pass at a time, with a fake clock so
// that the frame pacing never sleeps for real.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/game_manager_ex.h"
#include "app/process_objects.h"
#include "data/supply_database.h"
#include "display/scene_holder.h"
#include "kit_session.h"
#include "mainscene/sequence_main.h"
#include "sample_pack_folder.h"
#include "shell/input_manager.h"

// The running program, made by SamplePackProgram.
class ProgramUnderTest {
public:
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    bool started() const { return started_; }
    // Runs up to count passes; false as soon as one would shut the program
    // down.
    bool Step(int count = 1);
    // Runs passes until one asks to shut down (returns its number, from 1)
    // or count passes ran (returns 0).
    int StepUntilQuit(int count);

    // Input, pushed as window-system events for the next pass.
    void MoveMouse(int x, int y) { kit::testing::PushMouseMove(x, y); }
    void PressLeft() { kit::testing::PushMouseButton(kit::kMouseLeft, true); }
    void ReleaseLeft() { kit::testing::PushMouseButton(kit::kMouseLeft, false); }
    // Press in one pass, release in the next.
    void ClickAt(int x, int y);
    void KeyDown(int scanCode) { kit::testing::PushKey(scanCode, true); }
    void KeyUp(int scanCode) { kit::testing::PushKey(scanCode, false); }

    FakeClock& clock() { return *clock_; }
    CGameManagerEX& gameManager() { return *objects_->gameManager; }
    Sequence_Main& scene() { return static_cast<Sequence_Main&>(*SceneHolder().currentScene); }
    // The panel of the scene's tree under key.
    template <typename Panel>
    Panel& panel(int32_t key) {
        return static_cast<Panel&>(*scene().rootObject->children.at(key));
    }
    // The canvas pixel of the last drawn frame, as 0xRRGGBB.
    uint32_t CanvasPixel(int x, int y);

private:
    friend class SamplePackProgram;
    // Starts the program in the current working directory.
    ProgramUnderTest();

    std::unique_ptr<FakeClock> clock_;
    std::unique_ptr<ProcessObjects> objects_;
    bool started_ = false;
};

// The one way a test starts the whole program: a fresh copy of the sample
// pack as the working directory, optionally with the supplies of its
// database replaced, and the program started on it. The program is shut
// down before the copy is removed.
class SamplePackProgram {
public:
    // kStartLater leaves the start to Start(), for tests that change the
    // copy first.
    enum When { kStartNow, kStartLater };
    explicit SamplePackProgram(When when = kStartNow);
    // The supplies replace those of the copy's database before the start.
    explicit SamplePackProgram(const std::vector<CSupplyData>& supplies, When when = kStartNow);
    ~SamplePackProgram();
    SamplePackProgram(const SamplePackProgram&) = delete;
    SamplePackProgram& operator=(const SamplePackProgram&) = delete;

    // Starts the program on the copy as it is now, after shutting down a
    // running one; whether start-up succeeded.
    bool Start();
    // Shuts the program down; the copy stays.
    void Stop();

    SamplePackFolder& folder() { return folder_; }
    const SamplePackFolder& folder() const { return folder_; }
    // Replaces the supplies of the copy's database.
    void WriteSupplies(const std::vector<CSupplyData>& supplies) const;

    // The running program; throws std::logic_error before the first Start().
    ProgramUnderTest& program();
    ProgramUnderTest* operator->() { return &program(); }

private:
    SamplePackFolder folder_;
    std::unique_ptr<ProgramUnderTest> program_;
};

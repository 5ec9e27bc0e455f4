#pragma once
// The whole program on the dummy video driver, started up for a test and
// stepped one frame-loop pass at a time, with a fake clock so that the frame
// pacing never sleeps for real.
#include <memory>

#include "kit_session.h"
#include "app/game_manager_ex.h"
#include "shell/input_manager.h"
#include "app/process_objects.h"

class ProgramUnderTest {
public:
    // Starts the program in the current working directory.
    ProgramUnderTest();
    ~ProgramUnderTest();

    bool started() const { return started_; }
    // Runs one pass; false when the program would shut down.
    bool Step();
    // Runs passes until one asks to shut down or count passes ran.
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

private:
    std::unique_ptr<FakeClock> clock_;
    std::unique_ptr<ProcessObjects> objects_;
    bool started_ = false;
    bool shutDown_ = false;
};

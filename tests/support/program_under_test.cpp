/*
 * Runs the whole program for a test, a pass at a time, and SamplePackProgram starts and stops it
 * on a sample pack copy.
 */
#include "program_under_test.h"

#include <stdexcept>

#include "shell/kit/kit_draw.h"

ProgramUnderTest::ProgramUnderTest() {
    // The clock is installed before the objects exist, so start-up already runs on fake time.
    clock_ = std::make_unique<FakeClock>();
    objects_ = std::make_unique<ProcessObjects>();
    started_ = objects_->gameManager->initialize() == 0;
}

ProgramUnderTest::~ProgramUnderTest() {
    // The game manager shuts down before the objects are destroyed, and the kit ends last. clock_
    // is destroyed after the objects.
    objects_->gameManager->shutDown();
    objects_.reset();
    kit::End();
}

bool ProgramUnderTest::Step(int count) {
    for (int pass = 0; pass < count; ++pass) {
        if (!objects_->gameManager->runFramePass()) return false;
    }
    return true;
}

int ProgramUnderTest::StepUntilQuit(int count) {
    // Passes count from 1 so that 0 can mean no quit. A shutdown in the third pass returns 3.
    for (int pass = 1; pass <= count; ++pass) {
        if (!Step()) return pass;
    }
    return 0;
}

void ProgramUnderTest::ClickAt(int x, int y) {
    MoveMouse(x, y);
    PressLeft();
    // Each push is followed by its own pass, so the press and the release land in separate passes.
    Step();
    ReleaseLeft();
    Step();
}

uint32_t ProgramUnderTest::CanvasPixel(int x, int y) {
    kit::SetDrawTarget(gameManager().canvas);
    return kit::testing::ReadPixel(x, y);
}

SamplePackProgram::SamplePackProgram(When when) {
    if (when == kStartNow) Start();
}

SamplePackProgram::SamplePackProgram(const std::vector<CSupplyData>& supplies, When when) {
    WriteSupplies(supplies);
    if (when == kStartNow) Start();
}

SamplePackProgram::~SamplePackProgram() { Stop(); }

bool SamplePackProgram::Start() {
    // A running program is shut down before the new one starts, since both would use the same kit.
    Stop();
    // The constructor is private to this friend class, so std::make_unique could not call it.
    program_.reset(new ProgramUnderTest());
    return program_->started();
}

void SamplePackProgram::Stop() { program_.reset(); }

void SamplePackProgram::WriteSupplies(const std::vector<CSupplyData>& supplies) const {
    folder_.WriteFile(kSupplyDataBasePath, FormatSupplyDataBase(supplies));
}

ProgramUnderTest& SamplePackProgram::program() {
    if (!program_) throw std::logic_error("the program under test was not started");
    return *program_;
}

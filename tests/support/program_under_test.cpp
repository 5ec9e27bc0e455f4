#include "program_under_test.h"


ProgramUnderTest::ProgramUnderTest() {
    clock_ = std::make_unique<FakeClock>();
    objects_ = std::make_unique<ProcessObjects>();
    started_ = objects_->gameManager->initialize() == 0;
}

ProgramUnderTest::~ProgramUnderTest() {
    if (!shutDown_) objects_->gameManager->shutDown();
    objects_.reset();
    kit::End();
}

bool ProgramUnderTest::Step() { return objects_->gameManager->runFramePass(); }

int ProgramUnderTest::StepUntilQuit(int count) {
    for (int pass = 1; pass <= count; ++pass) {
        if (!Step()) return pass;
    }
    return 0;
}

void ProgramUnderTest::ClickAt(int x, int y) {
    MoveMouse(x, y);
    PressLeft();
    Step();
    ReleaseLeft();
    Step();
}

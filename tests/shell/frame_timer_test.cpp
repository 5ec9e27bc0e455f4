#include <gtest/gtest.h>

#include "kit_session.h"
#include "shell/frame_timer.h"

namespace {

TEST(FrameTimerTest, FramesOfABlockAreReleasedOnTheSixtiethSchedule) {
    FakeClock clock(5000);
    CFrameTimer timer;
    timer.waitFrame();  // the first block begins: the old block started at 0
    EXPECT_EQ(timer.startTime, 5000);
    EXPECT_EQ(clock.slept, 0);
    // Frame k of a block is released at startTime + trunc(k * 1000 / 60).
    const int expectedRelease[] = {5016, 5033, 5050, 5066, 5083};
    for (int release : expectedRelease) {
        clock.now += 3;  // the frame's work
        timer.waitFrame();
        EXPECT_EQ(clock.now, release);
    }
}

TEST(FrameTimerTest, ReadoutShowsTheRateOfTheLastBlock) {
    FakeClock clock(60000);
    CFrameTimer timer;
    EXPECT_EQ(timer.fps, 0.0);
    timer.waitFrame();
    EXPECT_DOUBLE_EQ(timer.fps, 1.0);  // 60 frames over the clock's whole 60 s
    for (int frame = 1; frame < 60; ++frame) timer.waitFrame();
    EXPECT_DOUBLE_EQ(timer.fps, 1.0);
    clock.now = timer.startTime + 1200;  // the block took 1.2 s
    timer.waitFrame();
    EXPECT_DOUBLE_EQ(timer.fps, 50.0);
    EXPECT_EQ(timer.count, 1);
}

TEST(FrameTimerTest, AFastBlockWaitsForTheFullSecond) {
    FakeClock clock(10000);
    CFrameTimer timer;
    timer.waitFrame();
    for (int frame = 1; frame < 60; ++frame) timer.waitFrame();
    int blockStart = timer.startTime;
    clock.now = blockStart + 990;
    timer.waitFrame();
    EXPECT_EQ(clock.lastSleep, 10);
    EXPECT_EQ(timer.startTime, blockStart + 990);  // taken before the sleep
}

TEST(FrameTimerTest, ALateFrameDoesNotSleep) {
    FakeClock clock(10000);
    CFrameTimer timer;
    timer.waitFrame();
    clock.now += 100;
    int slept = clock.slept;
    timer.waitFrame();
    EXPECT_EQ(clock.slept, slept);
}

}  // namespace

/*
 * Tests CInputManager's per-frame sampling of the kit's input state. Each Sample lets the kit take
 * the pushed events and then updates the manager. Keys and buttons keep a count of the frames they
 * have been held, and clicks fire on the release frame. While the window is inactive the counters
 * freeze and inputBlocked is set. Wheel movement builds up whole notches, and Ctrl+P, Print Screen
 * and Scroll Lock raise a one-frame capture flag.
 */
#include <gtest/gtest.h>

#include "kit_session.h"
#include "shell/input_manager.h"

namespace {

using kit::testing::PushFocus;
using kit::testing::PushKey;
using kit::testing::PushMouseButton;
using kit::testing::PushWheel;

class InputStateTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.ok()); }
    // One frame: the kit takes the pushed events, then the input is sampled.
    void Sample() {
        // Update reads the state ProcessMessages has just taken in, so it must run second to see
        // this frame's events.
        kit::ProcessMessages();
        input.Update();
    }
    KitSession session;
    CInputManager input;
};

TEST_F(InputStateTest, KeyCountsFramesHeldAndDropsToZero) {
    PushKey(kit::kKeyQ, true);
    std::vector<int> counts;
    for (int frame = 0; frame < 3; ++frame) {
        Sample();
        counts.push_back(input.keyCount[kit::kKeyQ]);
    }
    PushKey(kit::kKeyQ, false);
    Sample();
    counts.push_back(input.keyCount[kit::kKeyQ]);
    // The count rises by one on each held frame and is 0 on the frame the release is seen.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 0}));
}

TEST_F(InputStateTest, LeftClickFiresOnTheReleaseFrameOnly) {
    PushMouseButton(kit::kMouseLeft, true);
    Sample();
    EXPECT_EQ(input.mouseLeftCount, 1);
    // The press frame counts 1 but gives no click; the click needs the release.
    EXPECT_FALSE(input.leftClicked);
    Sample();
    EXPECT_EQ(input.mouseLeftCount, 2);
    PushMouseButton(kit::kMouseLeft, false);
    Sample();
    EXPECT_EQ(input.mouseLeftCount, 0);
    // The click fires on the frame the count drops back to 0, and it holds for that frame only.
    EXPECT_TRUE(input.leftClicked);
    Sample();
    EXPECT_FALSE(input.leftClicked);
}

// Both events arrive before one sample, so the button is already up when sampled: the count never
// left 0, and no click fires.
TEST_F(InputStateTest, PressAndReleaseBetweenTwoSamplesAreNotSeen) {
    PushMouseButton(kit::kMouseLeft, true);
    PushMouseButton(kit::kMouseLeft, false);
    Sample();
    EXPECT_EQ(input.mouseLeftCount, 0);
    EXPECT_FALSE(input.leftClicked);
}

// Both buttons are pressed while active and released while blocked; on reactivation the left
// release gives no click, but the right one still does.
TEST_F(InputStateTest, LeftPressAcrossDeactivationIsNoClickButRightPressIs) {
    PushMouseButton(kit::kMouseLeft, true);
    PushMouseButton(kit::kMouseRight, true);
    Sample();
    PushFocus(false);
    Sample();
    EXPECT_TRUE(input.inputBlocked);
    PushMouseButton(kit::kMouseLeft, false);
    PushMouseButton(kit::kMouseRight, false);
    Sample();
    PushFocus(true);
    Sample();
    EXPECT_FALSE(input.inputBlocked);
    EXPECT_FALSE(input.leftClicked);
    EXPECT_TRUE(input.rightClicked);
}

// The press that arrives with the refocus is counted (1), but its release gives no click; only the
// next whole press and release does.
TEST_F(InputStateTest, ClickThatActivatesTheWindowIsNoClick) {
    PushFocus(false);
    Sample();
    PushMouseButton(kit::kMouseLeft, true);
    PushFocus(true);
    Sample();
    EXPECT_EQ(input.mouseLeftCount, 1);
    PushMouseButton(kit::kMouseLeft, false);
    Sample();
    EXPECT_FALSE(input.leftClicked);
    PushMouseButton(kit::kMouseLeft, true);
    Sample();
    PushMouseButton(kit::kMouseLeft, false);
    Sample();
    EXPECT_TRUE(input.leftClicked);
}

// Fractions add up across frames: four quarters make 1 on the fourth frame. Then -1.5 gives -1 and
// leaves -0.5, which the next -0.5 completes to another -1.
TEST_F(InputStateTest, QuarterNotchesAddUpToOneNotch) {
    std::vector<int> notches;
    for (int frame = 0; frame < 4; ++frame) {
        PushWheel(0.25f);
        Sample();
        notches.push_back(input.mouseWheel);
    }
    EXPECT_EQ(notches, (std::vector<int>{0, 0, 0, 1}));
    PushWheel(-1.5f);
    Sample();
    EXPECT_EQ(input.mouseWheel, -1);
    PushWheel(-0.5f);
    Sample();
    EXPECT_EQ(input.mouseWheel, -1);
}

// Ctrl+P pressed together captures once. P first and then Ctrl does not, though ctrlCount shows
// right Control counting as held (1).
TEST_F(InputStateTest, CtrlPCapturesOnlyWhenCtrlIsDownFirstOrTogether) {
    PushKey(kit::kKeyLeftControl, true);
    PushKey(kit::kKeyP, true);
    Sample();
    EXPECT_TRUE(input.captureKeyPressed);
    Sample();
    EXPECT_FALSE(input.captureKeyPressed);  // held, not repeated
    PushKey(kit::kKeyLeftControl, false);
    PushKey(kit::kKeyP, false);
    Sample();
    PushKey(kit::kKeyP, true);
    Sample();
    PushKey(kit::kKeyRightControl, true);
    Sample();
    EXPECT_FALSE(input.captureKeyPressed);
    EXPECT_EQ(input.ctrlCount, 1);
}

// Each key alone captures on its press frame, and the flag is gone on the release frame.
TEST_F(InputStateTest, PrintScreenAndScrollLockCapture) {
    for (int key : {kit::kKeyPrintScreen, kit::kKeyScrollLock}) {
        PushKey(key, true);
        Sample();
        EXPECT_TRUE(input.captureKeyPressed) << key;
        PushKey(key, false);
        Sample();
        EXPECT_FALSE(input.captureKeyPressed) << key;
    }
}

// Q was held two frames; the count stays 2 through three blocked frames and reaches 3 on the first
// active frame.
TEST_F(InputStateTest, CountersFreezeWhileInactiveAndGoOnAfterwards) {
    PushKey(kit::kKeyQ, true);
    Sample();
    Sample();
    PushFocus(false);
    for (int frame = 0; frame < 3; ++frame) {
        Sample();
        EXPECT_TRUE(input.inputBlocked);
        EXPECT_EQ(input.keyCount[kit::kKeyQ], 2);
    }
    PushFocus(true);
    Sample();
    EXPECT_EQ(input.keyCount[kit::kKeyQ], 3);
}

// The pushed coordinates read back unchanged as canvas pixels.
TEST_F(InputStateTest, MousePositionIsInCanvasPixels) {
    kit::testing::PushMouseMove(574, 185);
    Sample();
    EXPECT_EQ(input.mouseX, 574);
    EXPECT_EQ(input.mouseY, 185);
}

}  // namespace

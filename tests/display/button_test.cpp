/*
 * Drives a CButtonObject frame by frame through the shared CInputManager and counts the events it
 * queues on an EventManager, which is installed as mainEventManager for each test. Run copies one
 * Frame into the input state and then calls HitCheck. The parameter table shows that a click is
 * raised only when the press and the release both happen over the button with no frame outside in
 * between. The fixed tests cover the event's contents and the hover and press counters.
 */
#include <gtest/gtest.h>

#include "display/button_object.h"
#include "parameter_names.h"
#include "shell/event_manager.h"
#include "shell/input_manager.h"
#include "app/process_objects.h"

namespace {

// One frame of input: where the mouse is, whether the left button is down,
// whether input is blocked.
struct Frame {
    int x, y;
    bool down;
    bool blocked = false;
};

struct ButtonCase {
    const char* name;
    std::vector<Frame> frames;
    int raised;  // events queued at the end
};

void PrintTo(const ButtonCase& row, std::ostream* out) { *out << row.name; }

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        mainEventManager = &events;
        // Centred on (574, 185) with half sizes 100 and 25. The border cases show that only points
        // strictly inside count: 474 < x < 674 and y > 160.
        button.x = 574;
        button.y = 185;
        button.halfWidth = 100;
        button.halfHeight = 25;
        button.eventId = kEventGenerate;
        button.eventValue = 1;
    }
    // Reset so that no later test reaches this fixture's EventManager after it is destroyed.
    void TearDown() override { mainEventManager = nullptr; }
    bool Run(const Frame& frame) {
        CInputManager& input = Input();
        input.mouseX = frame.x;
        input.mouseY = frame.y;
        input.inputBlocked = frame.blocked;
        // mouseLeftCount counts the frames the button has been held and drops to 0 on release. A
        // blocked frame leaves it unchanged, yet BlockedFrameCountsAsARelease shows that HitCheck
        // treats that frame as a release.
        if (!frame.blocked) input.mouseLeftCount = frame.down ? input.mouseLeftCount + 1 : 0;
        return button.HitCheck();
    }
    ProcessObjects objects;
    EventManager events;
    // The button is made with no parent.
    CButtonObject button{nullptr, 0};
};

class ButtonClickTest : public ButtonTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonClickTest, RaisesItsEventOnlyForAClickOverIt) {
    for (const Frame& frame : GetParam().frames) Run(frame);
    EXPECT_EQ(static_cast<int>(events.Queue().size()), GetParam().raised);
}

const Frame kOver{574, 185, false};
const Frame kOverDown{574, 185, true};
const Frame kOutside{300, 185, false};
const Frame kOutsideDown{300, 185, true};

INSTANTIATE_TEST_SUITE_P(
    Sequences, ButtonClickTest,
    ::testing::Values(
        ButtonCase{"PressAndReleaseOver", {kOver, kOverDown, kOverDown, kOver}, 1},
        ButtonCase{"PressOutsideDragInReleaseOver", {kOutsideDown, kOverDown, kOver}, 0},
        ButtonCase{"LeaveForOneFrameAndComeBack", {kOverDown, kOutsideDown, kOverDown, kOver}, 0},
        ButtonCase{"ReleaseOutside", {kOverDown, kOutside}, 0},
        ButtonCase{"BlockedFrameCountsAsARelease", {kOverDown, {574, 185, true, true}}, 1},
        ButtonCase{"SecondClickWhileTheFirstIsPending",
                   {kOverDown, kOver, kOverDown, kOver}, 1},
        ButtonCase{"LeftBorderIsOutside", {{474, 185, true}, {474, 185, false}}, 0},
        ButtonCase{"RightBorderIsOutside", {{674, 185, true}, {674, 185, false}}, 0},
        ButtonCase{"JustInsideTheLeftBorder", {{475, 185, true}, {475, 185, false}}, 1},
        ButtonCase{"TopBorderIsOutside", {{574, 160, true}, {574, 160, false}}, 0}),
    RowName());

TEST_F(ButtonTest, ClickRaisesTheTaggedEventWithItsValue) {
    Run(kOverDown);
    EXPECT_TRUE(Run(kOver));
    ASSERT_EQ(events.Queue().size(), 1u);
    EXPECT_STREQ(events.Queue().front().tag, "CButtonObject::InnerHitCheck");
    EXPECT_EQ(events.Queue().front().line, 56);
    EXPECT_EQ(CheckEvent(kEventGenerate), 1);
}

TEST_F(ButtonTest, ButtonWithoutAnEventReportsTheClickButRaisesNothing) {
    // With eventId 0, HitCheck still returns true for the click but queues nothing.
    button.eventId = 0;
    Run(kOverDown);
    EXPECT_TRUE(Run(kOver));
    EXPECT_TRUE(events.Queue().empty());
}

// hoverFrames rises by 1 on each frame over the button, up to 10, and falls by 1 on each frame
// outside, down to 0.
TEST_F(ButtonTest, HoverRisesAndFallsWithinZeroToTen) {
    for (int frame = 0; frame < 15; ++frame) Run(kOver);
    EXPECT_EQ(button.hoverFrames, 10);
    Run(kOutside);
    EXPECT_EQ(button.hoverFrames, 9);
    for (int frame = 0; frame < 15; ++frame) Run(kOutside);
    EXPECT_EQ(button.hoverFrames, 0);
}

TEST_F(ButtonTest, PressFramesCountWhileHeld) {
    Run(kOverDown);
    Run(kOverDown);
    Run(kOverDown);
    EXPECT_EQ(button.pressFrames, 3);
}

}  // namespace

#include <gtest/gtest.h>

#include "bwk_build_info.h"
#include "program_under_test.h"
#include "shell/event_manager.h"
#include "shell/frame_timer.h"

namespace {

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(program->started()); }
    SamplePackProgram program;
};

// The title's version is printed from a number with three decimals; it must
// read the same as the version text of --version.
TEST_F(FrameLoopTest, TheWindowTitleNamesTheProgramAndTheVersion) {
    EXPECT_EQ(kit::testing::WindowTitle(),
              std::string("BRIARWICK Supply Maker - Ver ") + BWK_VERSION_TEXT);
}

TEST_F(FrameLoopTest, CtrlQEndsTheSamePass) {
    EXPECT_TRUE(program->Step());
    program->KeyDown(kit::kKeyLeftControl);
    program->KeyDown(kit::kKeyQ);
    EXPECT_FALSE(program->Step());
}

TEST_F(FrameLoopTest, QAloneOrHeldFromBeforeCtrlDoesNothing) {
    program->KeyDown(kit::kKeyQ);
    EXPECT_TRUE(program->Step());
    program->KeyDown(kit::kKeyRightControl);
    EXPECT_TRUE(program->Step());
    EXPECT_TRUE(program->Step());
    EXPECT_EQ(IsEventPending(kEventQuit), 0);
}

TEST_F(FrameLoopTest, CloseBoxEndsTheLoopWithoutDestroyingTheWindow) {
    EXPECT_TRUE(program->Step());
    kit::testing::PushCloseRequest();
    EXPECT_FALSE(program->Step());
    EXPECT_TRUE(kit::IsInitialized());
}

TEST_F(FrameLoopTest, QuitEventRaisedDuringAPassEndsTheNextPass) {
    EXPECT_TRUE(program->Step());
    RaiseEvent("Sequence_Main::MoveButtonEvents", 147, kEventQuit, -1);
    EXPECT_FALSE(program->Step());
}

TEST_F(FrameLoopTest, KeyCommandsAreIgnoredWhileTheWindowIsInactive) {
    kit::testing::PushFocus(false);
    program->KeyDown(kit::kKeyLeftControl);
    program->KeyDown(kit::kKeyQ);
    EXPECT_TRUE(program->Step());
    EXPECT_TRUE(program->Step());
}

TEST_F(FrameLoopTest, CtrlHomeRestoresTheWindowSize) {
    kit::SetWindowSizeFactor(1.5, -1.0);
    program->KeyDown(kit::kKeyLeftControl);
    program->KeyDown(kit::kKeyHome);
    EXPECT_TRUE(program->Step());
    double horizontal = 0, vertical = 0;
    kit::GetWindowSizeFactor(&horizontal, &vertical);
    EXPECT_EQ(horizontal, 1.0);
    EXPECT_EQ(vertical, 1.0);
}

TEST_F(FrameLoopTest, FirstFrameShowsZeroRateAndFramesArePaced) {
    int start = program->clock().now;
    EXPECT_EQ(program->gameManager().frameTimer->fps, 0.0);
    for (int pass = 0; pass < 61; ++pass) ASSERT_TRUE(program->Step());
    // 60 frames of a block take one second of the frame clock.
    // The last frame of a block is released 983 ms after the block began,
    // and the next frame measures the block right then.
    EXPECT_EQ(program->clock().now - start, 1000);
    EXPECT_DOUBLE_EQ(program->gameManager().frameTimer->fps, 60.0 / 983 * 1000.0);
}

TEST_F(FrameLoopTest, ReadoutIsDrawnInWhiteAtTheBottomLeftOfTheCanvas) {
    ASSERT_TRUE(program->Step());
    // The canvas keeps the last frame until the next pass clears it.
    int white = 0;
    for (int x = 0; x < 40; ++x) {
        for (int y = 500; y < 512; ++y) {
            uint32_t pixel = program->CanvasPixel(x, y);
            white += (pixel >> 16) > 128 && ((pixel >> 8) & 0xFF) > 128 && (pixel & 0xFF) > 128;
        }
    }
    EXPECT_GT(white, 8);  // the anti-aliased strokes of "[0.0]"
}

}  // namespace

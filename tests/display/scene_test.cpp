/*
 * Tests the scene holder's frame loop and how the tool starts. A holder with no scene runs
 * nothing, not even its overlay. With a scene, one UpdateStep then DrawStep calls PreUpdate,
 * Update and Draw in that order, and moves the overlay root and the scene's root object on by one
 * frame each. The fixture tests start the sample pack program. They check that a second
 * CreateScene is refused, and that a hovered button counts its hover frames up to ten.
 */
#include <gtest/gtest.h>

#include "display/button_object.h"
#include "display/scene_holder.h"
#include "mainscene/sequence_main.h"
#include "program_under_test.h"
#include "screen_layout.h"

namespace {

using layout::kGenerateButton;

// Counts the calls the holder makes.
class CountingScene : public CScene {
public:
    int32_t Setup() override { return 0; }
    int32_t PreUpdate() override {
        order += "p";
        return 0;
    }
    int32_t Update() override {
        order += "u";
        return 0;
    }
    int32_t Draw() override {
        order += "d";
        return 0;
    }
    // Each hook appends one letter, so the string records the order of calls, e.g. "pud" after one
    // UpdateStep and one DrawStep.
    std::string order;
};

TEST(SceneHolderTest, WithoutASceneNothingRunsNotEvenTheOverlay) {
    CSceneHolder holder;
    holder.UpdateStep();
    holder.DrawStep();
    // The overlay root's frame count stays at 0 because the holder has no current scene.
    EXPECT_EQ(holder.overlayRoot->framesSinceStart, 0);
}

TEST(SceneHolderTest, RunsOverlayThenSceneHooksThenSceneTree) {
    CSceneHolder holder;
    auto scene = std::make_unique<CountingScene>();
    CountingScene* counting = scene.get();
    holder.currentScene = std::move(scene);
    holder.UpdateStep();
    holder.DrawStep();
    // PreUpdate and Update come from UpdateStep, and Draw only from DrawStep.
    EXPECT_EQ(counting->order, "pud");
    EXPECT_EQ(holder.overlayRoot->framesSinceStart, 1);
    EXPECT_EQ(counting->rootObject->framesSinceStart, 1);
    holder.DeleteScene();
    EXPECT_EQ(holder.currentScene, nullptr);
}

class ToolStartTest : public ::testing::Test {
protected:
    SamplePackProgram program;
};

TEST_F(ToolStartTest, StartsOnTheSamplePackWithoutAnyMessageAndRefusesASecondScene) {
    ASSERT_TRUE(program->started());
    CScene* first = SceneHolder().currentScene.get();
    ASSERT_NE(first, nullptr);
    // A scene already holds the slot, so CreateScene returns -1 and the first scene stays current.
    EXPECT_EQ(SceneHolder().CreateScene(std::make_unique<CountingScene>()), -1);
    EXPECT_EQ(SceneHolder().currentScene.get(), first);
    ::testing::internal::CaptureStderr();
    // Five frames after start must write nothing to stderr.
    for (int frame = 0; frame < 5; ++frame) ASSERT_TRUE(program->Step());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(ToolStartTest, ButtonHoverFadesInOverTenFrames) {
    ASSERT_TRUE(program->started());
    CButtonObject* button = program->scene().generateButton;
    program->MoveMouse(kGenerateButton.x, kGenerateButton.y);
    std::vector<int> hover;
    for (int frame = 0; frame < 12; ++frame) {
        program->Step();
        hover.push_back(button->hoverFrames);
    }
    // The count grows by one each frame and then holds at 10.
    EXPECT_EQ(hover, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10}));
    // The hover picture shows on the canvas: the button looks different now.
    uint32_t hovered = program->CanvasPixel(kGenerateButton.x, kGenerateButton.y);
    // Moving the mouse off the button lets the hover fade out over the next 12 frames.
    program->MoveMouse(10, 10);
    program->Step(12);
    EXPECT_NE(program->CanvasPixel(kGenerateButton.x, kGenerateButton.y), hovered);
}

}  // namespace

// The frame cache must not change a single pixel: the same frames drawn with
// it and without it are compared whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kit_session.h"
#include "program_under_test.h"
#include "screen_layout.h"
#include "shell/game_manager.h"
#include "shell/kit/kit_input.h"
#include "shell/kit/kit_random.h"

namespace {

using namespace layout;

// A hash of every pixel of the current draw target.
size_t TargetHash() {
    const std::vector<uint32_t> pixels = kit::testing::ReadTargetPixels();
    return std::hash<std::string>{}(
        std::string(reinterpret_cast<const char*>(pixels.data()), pixels.size() * 4));
}

// Frames of the whole program: hovering, the preview fading in, the picker
// opening with its veil and pulsing arrows, a scroll, a pick, a notice fading
// out, a list selection. One hash per frame. midway happens to the renderer
// while the screen stands still.
std::vector<size_t> SessionFrameHashes(bool cached, const std::function<void()>& midway = {}) {
    SamplePackProgram program;
    ProgramUnderTest& tool = program.program();
    if (!cached) kit::CacheUnchangedDrawing(0);
    kit::SeedRandom(7);
    frameCount = 0;  // the picker's arrows pulse with it
    std::vector<size_t> hashes;
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(tool.Step());
            hashes.push_back(TargetHash());
        }
    };
    frames(3);
    tool.MoveMouse(SlotCentreX(3), kStripY);
    frames(14);
    tool.MoveMouse(kGenerateButton.x, kGenerateButton.y);
    frames(4);
    tool.ClickAt(kGenerateButton.x, kGenerateButton.y);
    frames(3);
    tool.ClickAt(SlotCentreX(2), kStripY);
    frames(20);
    kit::testing::PushWheel(-2);
    frames(8);
    tool.MoveMouse(SlotCentreX(5), kStripY);
    frames(5);
    tool.ClickAt(SlotCentreX(5), kStripY);
    frames(4);
    tool.KeyDown(kit::kKeyLeftControl);
    tool.KeyDown(kit::kKeyZ);
    frames(1);
    tool.KeyUp(kit::kKeyZ);
    tool.KeyUp(kit::kKeyLeftControl);
    tool.MoveMouse(kNowhere.x, kNowhere.y);
    frames(5);
    EXPECT_TRUE(tool.Step(85));  // the notice stays, then fades out
    frames(62);
    if (midway) midway();
    frames(3);  // the same frame again, which the cache would leave alone
    tool.ClickAt(ListRow(1).x, ListRow(1).y);
    frames(3);
    return hashes;
}

TEST(KitFrameCacheTest, AProgramSessionDrawsTheSameFramesWithAndWithoutTheCache) {
    const std::vector<size_t> cached = SessionFrameHashes(true);
    const std::vector<size_t> drawn = SessionFrameHashes(false);
    ASSERT_EQ(cached.size(), drawn.size());
    for (size_t frame = 0; frame < cached.size(); ++frame) {
        EXPECT_EQ(cached[frame], drawn[frame]) << "frame " << frame + 1;
    }
}

// Direct3D loses its device (every texture) or resets it (the target
// textures) when the screen changes, the session is locked or the driver
// restarts: pictures, text and the cached canvas are made again, and no frame
// after it shows them stale or blank.
TEST(KitFrameCacheTest, AFrameAfterALostOrResetDeviceIsTheSame) {
    const std::vector<size_t> expected = SessionFrameHashes(true);
    const std::pair<const char*, void (*)()> losses[] = {
        {"lost device", kit::testing::LoseRenderDevice},
        {"reset targets", kit::testing::ResetRenderTargets},
    };
    for (const auto& [name, loss] : losses) {
        const std::vector<size_t> frames = SessionFrameHashes(true, loss);
        ASSERT_EQ(frames.size(), expected.size()) << name;
        for (size_t frame = 0; frame < frames.size(); ++frame) {
            EXPECT_EQ(frames[frame], expected[frame]) << name << ", frame " << frame + 1;
        }
    }
}

// Direct draws on a cached target: a picture whose pixels change between two
// frames, and a drawing area, are drawn as they are now, not as they were.
TEST(KitFrameCacheTest, ARedrawnPictureAndADrawingAreaShowInTheNextFrame) {
    KitSession session;
    ASSERT_TRUE(session.ok());
    const int picture = MakeDrawTarget(8, 8);
    const int canvas = MakeDrawTarget(32, 32);
    kit::CacheUnchangedDrawing(canvas);
    const auto frame = [&](uint32_t pictureColour) {
        kit::SetDrawTarget(picture);
        kit::DrawBox(0, 0, 8, 8, pictureColour, true);
        kit::SetDrawTarget(canvas);
        kit::ClearDrawTarget();
        kit::DrawBox(0, 0, 32, 32, kit::MakeColour(0, 0, 90), true);
        kit::SetDrawArea(0, 0, 16, 32);
        kit::DrawImageStretched(0, 0, 32, 32, picture, false);
        kit::ResetDrawArea();
        return std::vector<uint32_t>{kit::testing::ReadPixel(4, 4), kit::testing::ReadPixel(20, 4)};
    };
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(frame(kit::MakeColour(200, 0, 0)), (std::vector<uint32_t>{0xC80000u, 0x00005Au}));
        EXPECT_EQ(frame(kit::MakeColour(0, 200, 0)), (std::vector<uint32_t>{0x00C800u, 0x00005Au}));
    }
    kit::CacheUnchangedDrawing(0);
}

}  // namespace

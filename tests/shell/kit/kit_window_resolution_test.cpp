// A canvas drawn at the window's resolution: layout stays in canvas units,
// the pixels follow the window's size factor, and text is rasterised at the
// scaled size instead of being enlarged.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit_session.h"
#include "shell/shift_jis_text.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

class WindowResolutionTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.ok());
        canvas = MakeDrawableImage(1024, 512);
        ASSERT_EQ(kit::DrawAtWindowResolution(canvas), 0);
        font = kit::CreateFont("", 16, 1, 1);
    }
    // The canvas cleared and made the target at the factor.
    void StartFrameAt(double factor) {
        kit::SetWindowSizeFactor(factor, -1.0);
        ASSERT_EQ(kit::SetDrawTarget(canvas), 0);
        kit::ClearDrawTarget();
    }
    std::vector<uint32_t> Pixels() { return kit::testing::ReadTargetPixels(); }

    KitSession session;
    int canvas = 0;
    int font = 0;
};

TEST_F(WindowResolutionTest, PixelsFollowTheFactorWhileTheLayoutSizeStays) {
    for (double factor : {2.0, 1.5, 1.0, 3.0}) {
        StartFrameAt(factor);
        EXPECT_EQ(Pixels().size(), static_cast<size_t>(1024 * factor) * (512 * factor))
            << "factor " << factor;
        int width = 0, height = 0;
        ASSERT_EQ(kit::GetImageSize(canvas, &width, &height), 0);
        EXPECT_EQ(width, 1024);
        EXPECT_EQ(height, 512);
    }
}

// Boxes, their outlines and the drawing area are scaled to the pixels.
TEST_F(WindowResolutionTest, BoxesAndAreasScaleWithTheWindow) {
    StartFrameAt(2.0);
    kit::DrawBox(10, 10, 20, 20, kWhite, true);
    kit::SetDrawArea(0, 0, 105, 512);
    kit::DrawBox(100, 10, 110, 20, kWhite, true);
    kit::ResetDrawArea();
    kit::DrawBox(300, 10, 310, 20, kWhite, false);
    EXPECT_EQ(kit::testing::ReadPixel(19, 25), 0u);
    EXPECT_EQ(kit::testing::ReadPixel(20, 25), kWhite);
    EXPECT_EQ(kit::testing::ReadPixel(39, 39), kWhite);
    EXPECT_EQ(kit::testing::ReadPixel(40, 39), 0u);
    EXPECT_EQ(kit::testing::ReadPixel(209, 25), kWhite) << "inside the area";
    EXPECT_EQ(kit::testing::ReadPixel(210, 25), 0u) << "outside the area";
    EXPECT_EQ(kit::testing::ReadPixel(601, 30), kWhite) << "an outline two pixels wide";
    EXPECT_EQ(kit::testing::ReadPixel(602, 30), 0u);
}

// Two-by-two blocks of the drawn text that are not one colour.
int MixedBlocks(const std::vector<uint32_t>& pixels, int width, int left, int top, int right,
                int bottom) {
    int mixed = 0;
    for (int y = top; y < bottom; y += 2) {
        for (int x = left; x < right; x += 2) {
            const uint32_t first = pixels[y * width + x];
            mixed += pixels[y * width + x + 1] != first || pixels[(y + 1) * width + x] != first ||
                     pixels[(y + 1) * width + x + 1] != first;
        }
    }
    return mixed;
}

// At 2x the strokes have twice the resolution: the text is no enlargement of
// its 1x pixels (whose 2x2 blocks would each be one colour), and it takes the
// room that its 1x layout measures.
TEST_F(WindowResolutionTest, TextIsRasterisedAtTheScaledSize) {
    const std::string text = ShiftJis(u8"茨の館 Supply");
    const int measured = kit::MeasureText(text, font);
    StartFrameAt(2.0);
    kit::DrawTextWithFont(8, 8, text, kWhite, font, 0x424242);
    const std::vector<uint32_t> pixels = Pixels();
    EXPECT_GT(MixedBlocks(pixels, 2048, 16, 16, 16 + 2 * measured, 16 + 40), 50);
    int rightmost = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 2048; ++x) {
            if (pixels[y * 2048 + x] != 0) rightmost = std::max(rightmost, x);
        }
    }
    EXPECT_GT(rightmost, 16 + 2 * measured - 24);
    EXPECT_LT(rightmost, 16 + 2 * measured + 8);
}

}  // namespace

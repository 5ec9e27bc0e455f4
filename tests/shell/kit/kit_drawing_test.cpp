/*
 * Tests the kit's drawing calls by drawing into an opaque 64 x 64 target and reading pixels back
 * as 0xRRGGBB. It covers box fills under alpha and additive blending, brightness tints, clipping
 * to a drawing area and its reset, and the exclusive second corner of a box. It also checks where
 * a centred image lands, plain and mirrored, and that missing images are refused.
 */
#include <gtest/gtest.h>

#include "kit_session.h"

namespace {

// Draws into an opaque 64 x 64 target and reads pixels back.
class KitDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.ok());
        // The handle is kept so tests that draw into an image first can switch back to this
        // target.
        target = MakeDrawTarget(64, 64);
    }
    // Channel with shift 16 gives red, with 8 green, and with 0 blue.
    static uint32_t Pixel(int x, int y) { return kit::testing::ReadPixel(x, y); }
    static int Channel(uint32_t colour, int shift) { return (colour >> shift) & 0xFF; }

    KitSession session;
    int target = 0;
};

TEST_F(KitDrawingTest, AlphaBoxBlendsOverAKnownColour) {
    kit::DrawBox(0, 0, 64, 64, kit::MakeColour(0, 0, 200), true);
    // Alpha 64 out of 255 mixes white over blue: red becomes about 0 + 255 * 64 / 255 = 64, and
    // blue about 200 + 55 * 64 / 255 = 213.
    kit::SetBlendMode(kit::kBlendAlpha, 64);
    kit::DrawBox(0, 0, 32, 64, kit::MakeColour(255, 255, 255), true);
    kit::SetBlendMode(kit::kBlendNone, 0);
    uint32_t mixed = Pixel(10, 10);
    EXPECT_NEAR(Channel(mixed, 16), 64, 2);
    EXPECT_NEAR(Channel(mixed, 0), 200 + (255 - 200) * 64 / 255, 2);
    // The right half was outside the blended box and keeps the plain blue of 200 (0xC8).
    EXPECT_EQ(Pixel(40, 10), 0x0000C8u);
}

TEST_F(KitDrawingTest, AdditiveBoxAddsItsScaledColour) {
    kit::DrawBox(0, 0, 64, 64, kit::MakeColour(100, 0, 0), true);
    // Additive 128 adds the new colour scaled by 128 / 255: red becomes 100 + 100 = 200, and green
    // 0 + 50.
    kit::SetBlendMode(kit::kBlendAdd, 128);
    kit::DrawBox(0, 0, 64, 64, kit::MakeColour(200, 100, 0), true);
    uint32_t added = Pixel(5, 5);
    EXPECT_NEAR(Channel(added, 16), 200, 2);  // 100 + 200 * 128 / 255, saturated below 255
    EXPECT_NEAR(Channel(added, 8), 50, 2);
}

TEST_F(KitDrawingTest, DrawingAreaClipsAndResetRestoresTheWholeTarget) {
    // The area takes in x and y from 10 through 19, so column 20 and column 9 both stay black.
    kit::SetDrawArea(10, 10, 20, 20);
    kit::DrawBox(0, 0, 64, 64, kit::MakeColour(255, 0, 0), true);
    EXPECT_EQ(Pixel(9, 15), 0x000000u);
    EXPECT_EQ(Pixel(10, 10), 0xFF0000u);
    EXPECT_EQ(Pixel(19, 19), 0xFF0000u);
    EXPECT_EQ(Pixel(20, 15), 0x000000u);
    kit::ResetDrawArea();
    kit::DrawBox(0, 0, 5, 5, kit::MakeColour(0, 255, 0), true);
    EXPECT_EQ(Pixel(0, 0), 0x00FF00u);
}

TEST_F(KitDrawingTest, SwitchingTheTargetResetsTheDrawingArea) {
    kit::SetDrawArea(0, 0, 1, 1);
    // Switching the target drops the 1 x 1 area, or the box at 30..39 would be clipped away.
    kit::SetDrawTarget(target);
    kit::DrawBox(30, 30, 40, 40, kit::MakeColour(255, 255, 255), true);
    EXPECT_EQ(Pixel(35, 35), 0xFFFFFFu);
}

TEST_F(KitDrawingTest, BoxEndsBeforeItsSecondCorner) {
    // Corners (10, 10) and (12, 12) fill only pixels 10 and 11 on each axis.
    kit::DrawBox(10, 10, 12, 12, kit::MakeColour(0, 0, 255), true);
    EXPECT_EQ(Pixel(11, 11), 0x0000FFu);
    EXPECT_EQ(Pixel(12, 12), 0x000000u);
}

TEST_F(KitDrawingTest, BrightnessTintsBoxes) {
    // Each channel is scaled by its brightness out of 255: white becomes about 128, 255, 0.
    kit::SetDrawBrightness(128, 255, 0);
    kit::DrawBox(0, 0, 8, 8, kit::MakeColour(255, 255, 255), true);
    uint32_t tinted = Pixel(1, 1);
    EXPECT_NEAR(Channel(tinted, 16), 128, 1);
    EXPECT_EQ(Channel(tinted, 8), 255);
    EXPECT_EQ(Channel(tinted, 0), 0);
}

TEST_F(KitDrawingTest, ImageDrawnCentredAndMirroredLandsOnWholePixels) {
    // A drawable 4 x 2 image: left half red, right half green.
    int image = MakeDrawableImage(4, 2, true);
    kit::SetDrawTarget(image);
    kit::DrawBox(0, 0, 2, 2, kit::MakeColour(255, 0, 0), true);
    kit::DrawBox(2, 0, 4, 2, kit::MakeColour(0, 255, 0), true);
    kit::SetDrawTarget(target);
    // The 4 x 2 image centred at (20, 20) covers x 18..21 and y 19..20, red in 18–19 and green in
    // 20–21; the mirrored copy at 40 swaps the halves.
    kit::DrawImageCentred(20, 20, 1.0, 0.0, image, true, false);
    EXPECT_EQ(Pixel(18, 19), 0xFF0000u);
    EXPECT_EQ(Pixel(21, 20), 0x00FF00u);
    EXPECT_EQ(Pixel(22, 20), 0x000000u);
    kit::DrawImageCentred(40, 20, 1.0, 0.0, image, true, true);
    EXPECT_EQ(Pixel(38, 19), 0x00FF00u);
    EXPECT_EQ(Pixel(41, 20), 0xFF0000u);
}

TEST_F(KitDrawingTest, ImageAlphaBlendHalvesItsColour) {
    int image = MakeFilledImage(8, 8, kit::MakeColour(255, 255, 255), true);
    kit::SetDrawTarget(target);
    kit::SetBlendMode(kit::kBlendAlpha, 128);
    kit::DrawImageCentred(32, 32, 1.0, 0.0, image, true, false);
    // White at alpha 128 over black gives about half intensity in each channel.
    EXPECT_NEAR(Channel(Pixel(32, 32), 8), 128, 2);
}

TEST_F(KitDrawingTest, MissingImagesDrawNothing) {
    // Handles -1 and 0 are both refused with -1, and a missing path loads as -1.
    EXPECT_EQ(kit::DrawImageCentred(10, 10, 1.0, 0.0, -1, true, false), -1);
    EXPECT_EQ(kit::DrawImageCentred(10, 10, 1.0, 0.0, 0, true, false), -1);
    EXPECT_EQ(kit::LoadImage("no/such/picture.png"), -1);
}

}  // namespace

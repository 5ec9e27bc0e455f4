// Images drawn stretched to a rectangle, about a pivot and onto a quad, on a
// small opaque target whose pixels are read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

#include "kit_session.h"

namespace {

constexpr double kQuarterTurn = 3.14159265358979323846 / 2;

// The colours of the four quarters of the test image.
constexpr uint32_t kTopLeft = 0xFF0000;
constexpr uint32_t kTopRight = 0x00FF00;
constexpr uint32_t kBottomLeft = 0x0000FF;
constexpr uint32_t kBottomRight = 0xFFFF00;
constexpr uint32_t kUntouched = 0x000000;

int Channel(uint32_t colour, int shift) { return (colour >> shift) & 0xFF; }

// Every channel of the pixel within tolerance of the colour's.
testing::AssertionResult Near(uint32_t pixel, uint32_t colour, int tolerance) {
    for (int shift : {16, 8, 0}) {
        if (std::abs(Channel(pixel, shift) - Channel(colour, shift)) > tolerance) {
            return testing::AssertionFailure() << std::hex << "pixel 0x" << pixel << ", expected 0x"
                                               << colour << " within " << std::dec << tolerance;
        }
    }
    return testing::AssertionSuccess();
}

// A 64 x 64 opaque black target and an image of size x size pixels whose
// four quarters have the four colours above.
class KitImageShapesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.ok());
        kit::SetDrawableImageCreation(true);
        target = kit::MakeImage(64, 64, false);
        kit::SetDrawableImageCreation(false);
        image = QuarteredImage(2);
        ASSERT_EQ(kit::SetDrawTarget(target), 0);
        kit::ClearDrawTarget();
    }

    int QuarteredImage(int size) {
        kit::SetDrawableImageCreation(true);
        const int made = kit::MakeImage(size, size, true);
        kit::SetDrawableImageCreation(false);
        kit::SetDrawTarget(made);
        const int half = size / 2;
        kit::DrawBox(0, 0, half, half, kTopLeft, true);
        kit::DrawBox(half, 0, size, half, kTopRight, true);
        kit::DrawBox(0, half, half, size, kBottomLeft, true);
        kit::DrawBox(half, half, size, size, kBottomRight, true);
        kit::SetDrawTarget(target);
        return made;
    }

    static uint32_t Pixel(int x, int y) { return kit::testing::ReadPixel(x, y); }

    KitSession session;
    int target = 0;
    int image = 0;
};

// ---- Stretched to a rectangle -----------------------------------------------

struct StretchCase {
    const char* name;
    int x1, y1, x2, y2;
    // What lands in the top-left, top-right, bottom-left and bottom-right
    // corner pixels of the covered rectangle.
    uint32_t corners[4];
};

void PrintTo(const StretchCase& row, std::ostream* out) { *out << row.name; }

class StretchTest : public KitImageShapesTest, public testing::WithParamInterface<StretchCase> {};

TEST_P(StretchTest, ImageCoversTheRectangleUpToItsSecondCorner) {
    const StretchCase& row = GetParam();
    ASSERT_EQ(kit::DrawImageStretched(row.x1, row.y1, row.x2, row.y2, image, false), 0);
    const int left = std::min(row.x1, row.x2), right = std::max(row.x1, row.x2) - 1;
    const int top = std::min(row.y1, row.y2), bottom = std::max(row.y1, row.y2) - 1;
    EXPECT_EQ(Pixel(left, top), row.corners[0]);
    EXPECT_EQ(Pixel(right, top), row.corners[1]);
    EXPECT_EQ(Pixel(left, bottom), row.corners[2]);
    EXPECT_EQ(Pixel(right, bottom), row.corners[3]);
    // The image's own halves meet in the middle of the rectangle.
    const int middleX = (left + right + 1) / 2, middleY = (top + bottom + 1) / 2;
    EXPECT_EQ(Pixel(middleX - 1, top), row.corners[0]);
    EXPECT_EQ(Pixel(middleX, top), row.corners[1]);
    EXPECT_EQ(Pixel(left, middleY - 1), row.corners[0]);
    EXPECT_EQ(Pixel(left, middleY), row.corners[2]);
    // Nothing outside it.
    EXPECT_EQ(Pixel(left - 1, top), kUntouched);
    EXPECT_EQ(Pixel(right + 1, bottom), kUntouched);
    EXPECT_EQ(Pixel(left, top - 1), kUntouched);
    EXPECT_EQ(Pixel(right, bottom + 1), kUntouched);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, StretchTest,
    testing::Values(
        StretchCase{"OwnSize", 10, 10, 12, 12, {kTopLeft, kTopRight, kBottomLeft, kBottomRight}},
        StretchCase{"Widened", 10, 10, 30, 20, {kTopLeft, kTopRight, kBottomLeft, kBottomRight}},
        StretchCase{"RightToLeftMirrors", 30, 10, 10, 20,
                    {kTopRight, kTopLeft, kBottomRight, kBottomLeft}},
        StretchCase{"BottomToTopFlips", 10, 20, 30, 10,
                    {kBottomLeft, kBottomRight, kTopLeft, kTopRight}},
        StretchCase{"BothReversedTurnsHalfway", 30, 20, 10, 10,
                    {kBottomRight, kBottomLeft, kTopRight, kTopLeft}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KitImageShapesTest, StretchedInBilinearModeKeepsToItsRectangle) {
    kit::SetDrawMode(kit::kDrawBilinear);
    ASSERT_EQ(kit::DrawImageStretched(10, 10, 50, 50, image, false), 0);
    EXPECT_TRUE(Near(Pixel(10, 10), kTopLeft, 2));
    EXPECT_TRUE(Near(Pixel(49, 10), kTopRight, 2));
    EXPECT_TRUE(Near(Pixel(10, 49), kBottomLeft, 2));
    EXPECT_TRUE(Near(Pixel(49, 49), kBottomRight, 2));
    EXPECT_EQ(Pixel(9, 30), kUntouched);
    EXPECT_EQ(Pixel(50, 30), kUntouched);
    EXPECT_EQ(Pixel(30, 9), kUntouched);
    EXPECT_EQ(Pixel(30, 50), kUntouched);
}

TEST_F(KitImageShapesTest, OwnSizeInBilinearModeIsAnExactCopy) {
    kit::SetDrawMode(kit::kDrawBilinear);
    const int large = QuarteredImage(8);
    ASSERT_EQ(kit::DrawImageStretched(20, 20, 28, 28, large, false), 0);
    EXPECT_EQ(Pixel(20, 20), kTopLeft);
    EXPECT_EQ(Pixel(23, 23), kTopLeft);
    EXPECT_EQ(Pixel(24, 23), kTopRight);
    EXPECT_EQ(Pixel(23, 24), kBottomLeft);
    EXPECT_EQ(Pixel(27, 27), kBottomRight);
}

// ---- About a pivot ------------------------------------------------------------

struct PivotCase {
    const char* name;
    int pivotX, pivotY;
    double scale;
    // The covered rectangle, x1 <= x < x2, y1 <= y < y2.
    int x1, y1, x2, y2;
};

void PrintTo(const PivotCase& row, std::ostream* out) { *out << row.name; }

class PivotTest : public KitImageShapesTest, public testing::WithParamInterface<PivotCase> {};

// The image's pivot point, scaled with the image, lands on (32, 32).
TEST_P(PivotTest, PivotPointLandsOnThePosition) {
    const PivotCase& row = GetParam();
    const int large = QuarteredImage(8);
    ASSERT_EQ(kit::DrawImageAboutPivot(32, 32, row.pivotX, row.pivotY, row.scale, 0.0, large, false,
                                       false),
              0);
    EXPECT_EQ(Pixel(row.x1, row.y1), kTopLeft);
    EXPECT_EQ(Pixel(row.x2 - 1, row.y1), kTopRight);
    EXPECT_EQ(Pixel(row.x1, row.y2 - 1), kBottomLeft);
    EXPECT_EQ(Pixel(row.x2 - 1, row.y2 - 1), kBottomRight);
    EXPECT_EQ(Pixel(row.x1 - 1, row.y1), kUntouched);
    EXPECT_EQ(Pixel(row.x1, row.y1 - 1), kUntouched);
    EXPECT_EQ(Pixel(row.x2, row.y2 - 1), kUntouched);
    EXPECT_EQ(Pixel(row.x2 - 1, row.y2), kUntouched);
}

INSTANTIATE_TEST_SUITE_P(
    Pivots, PivotTest,
    testing::Values(PivotCase{"TopLeftCorner", 0, 0, 1.0, 32, 32, 40, 40},
                    PivotCase{"BottomRightCorner", 8, 8, 1.0, 24, 24, 32, 32},
                    PivotCase{"Centre", 4, 4, 1.0, 28, 28, 36, 36},
                    PivotCase{"OffCentre", 2, 6, 1.0, 30, 26, 38, 34},
                    PivotCase{"OutsideTheImage", -4, 10, 1.0, 36, 22, 44, 30},
                    PivotCase{"DoubledCentre", 4, 4, 2.0, 24, 24, 40, 40},
                    PivotCase{"DoubledCorner", 8, 0, 2.0, 16, 32, 32, 48}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KitImageShapesTest, QuarterTurnClockwiseAboutTheTopLeftCorner) {
    const int large = QuarteredImage(8);
    ASSERT_EQ(kit::DrawImageAboutPivot(32, 32, 0, 0, 1.0, kQuarterTurn, large, false, false), 0);
    // Turned clockwise about (32, 32), the image lies left of the pivot and
    // below it: its top edge runs down the column left of x = 32.
    EXPECT_EQ(Pixel(30, 34), kTopLeft);
    EXPECT_EQ(Pixel(30, 38), kTopRight);
    EXPECT_EQ(Pixel(26, 34), kBottomLeft);
    EXPECT_EQ(Pixel(26, 38), kBottomRight);
    EXPECT_EQ(Pixel(33, 34), kUntouched);
    EXPECT_EQ(Pixel(28, 30), kUntouched);
}

TEST_F(KitImageShapesTest, QuarterTurnAboutTheCentreKeepsTheSquareInPlace) {
    const int large = QuarteredImage(8);
    ASSERT_EQ(kit::DrawImageAboutPivot(32, 32, 4, 4, 1.0, kQuarterTurn, large, false, false), 0);
    EXPECT_EQ(Pixel(34, 29), kTopLeft);
    EXPECT_EQ(Pixel(34, 34), kTopRight);
    EXPECT_EQ(Pixel(29, 29), kBottomLeft);
    EXPECT_EQ(Pixel(29, 34), kBottomRight);
    EXPECT_EQ(Pixel(32, 36), kUntouched);
    EXPECT_EQ(Pixel(36, 32), kUntouched);
}

// ---- Onto a quad ----------------------------------------------------------------

struct QuadCase {
    const char* name;
    // x1, y1 ... x4, y4: where the image's top-left, top-right, bottom-right
    // and bottom-left corners go. Every quad of the table covers x 10..29,
    // y 10..29.
    int corners[8];
    // The image quarters seen in the top-left, top-right, bottom-left and
    // bottom-right quarters of the covered square.
    uint32_t seen[4];
};

void PrintTo(const QuadCase& row, std::ostream* out) { *out << row.name; }

class QuadTest : public KitImageShapesTest, public testing::WithParamInterface<QuadCase> {
protected:
    void DrawQuad(int quadImage) {
        const int* c = GetParam().corners;
        ASSERT_EQ(kit::DrawImageQuad(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], quadImage,
                                     false), 0);
    }
    // The colour expected at (x, y) inside the covered square.
    uint32_t Seen(int x, int y) const { return GetParam().seen[(x >= 20) + 2 * (y >= 20)]; }
};

TEST_P(QuadTest, ImageCornersLandOnTheirQuadCornersAndNothingSpillsOver) {
    DrawQuad(QuarteredImage(8));
    for (int x : {10, 13, 26, 29}) {
        for (int y : {10, 13, 26, 29}) EXPECT_EQ(Pixel(x, y), Seen(x, y)) << x << ", " << y;
    }
    for (int along : {10, 19, 20, 29}) {
        EXPECT_EQ(Pixel(9, along), kUntouched) << along;
        EXPECT_EQ(Pixel(30, along), kUntouched) << along;
        EXPECT_EQ(Pixel(along, 9), kUntouched) << along;
        EXPECT_EQ(Pixel(along, 30), kUntouched) << along;
    }
}

// Each texel of a 2 x 2 image covers one 10 x 10 quarter of the square.
// Disabled: on SDL's software renderer (the dummy driver) every quad but the
// upright one goes through its triangle path, which maps the image's far
// edge onto the last texel instead of past it: the image is squeezed by one
// texel, and a 2 x 2 image shows its first texel only.
TEST_P(QuadTest, DISABLED_TexelsOfATinyImageShareTheSquareEvenly) {
    DrawQuad(image);
    for (int y = 10; y < 30; ++y) {
        for (int x = 10; x < 30; ++x) ASSERT_EQ(Pixel(x, y), Seen(x, y)) << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Quads, QuadTest,
    testing::Values(
        QuadCase{"Upright", {10, 10, 30, 10, 30, 30, 10, 30},
                 {kTopLeft, kTopRight, kBottomLeft, kBottomRight}},
        QuadCase{"LeftAndRightSwappedMirrors", {30, 10, 10, 10, 10, 30, 30, 30},
                 {kTopRight, kTopLeft, kBottomRight, kBottomLeft}},
        QuadCase{"TopAndBottomSwappedFlips", {10, 30, 30, 30, 30, 10, 10, 10},
                 {kBottomLeft, kBottomRight, kTopLeft, kTopRight}},
        QuadCase{"QuarterTurnClockwise", {30, 10, 30, 30, 10, 30, 10, 10},
                 {kBottomLeft, kTopLeft, kBottomRight, kTopRight}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KitImageShapesTest, QuadTakesBrightnessAndBlendLikeOtherDraws) {
    kit::DrawBox(0, 0, 64, 64, kit::MakeColour(0, 0, 200), true);
    kit::SetDrawBrightness(128, 255, 255);
    kit::SetBlendMode(kit::kBlendAlpha, 128);
    ASSERT_EQ(kit::DrawImageQuad(10, 10, 30, 10, 30, 30, 10, 30, image, false), 0);
    kit::SetBlendMode(kit::kBlendNone, 0);
    kit::SetDrawBrightness(255, 255, 255);
    // Red 255 dimmed to 128, half over blue 200.
    EXPECT_TRUE(Near(Pixel(12, 12), kit::MakeColour(64, 0, 100), 3));
    // A later plain draw of the same image is neither dimmed nor blended.
    ASSERT_EQ(kit::DrawImageStretched(40, 40, 42, 42, image, false), 0);
    EXPECT_EQ(Pixel(40, 40), kTopLeft);
}

TEST_F(KitImageShapesTest, MissingImagesAndEmptyRectanglesDrawNothing) {
    EXPECT_EQ(kit::DrawImageStretched(0, 0, 10, 10, -1, false), -1);
    EXPECT_EQ(kit::DrawImageAboutPivot(5, 5, 0, 0, 1.0, 0.0, 0, false, false), -1);
    EXPECT_EQ(kit::DrawImageQuad(0, 0, 10, 0, 10, 10, 0, 10, 12345, false), -1);
    kit::DrawImageStretched(20, 20, 20, 30, image, false);
    EXPECT_EQ(Pixel(20, 20), kUntouched);
    EXPECT_EQ(Pixel(19, 20), kUntouched);
}

}  // namespace

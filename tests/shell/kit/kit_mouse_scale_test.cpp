// Mouse positions while the window is scaled: the kit reports canvas pixels,
// whatever the window size factor.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "kit_session.h"

namespace {

struct Point {
    int x, y;
};

bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }
void PrintTo(const Point& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

// The window draws into a canvas image between frames, as the program does.
class ScaledMouseTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.ok());
        kit::SetDrawableImageCreation(true);
        const int canvas = kit::MakeImage(1024, 512, false);
        kit::SetDrawableImageCreation(false);
        ASSERT_EQ(kit::SetDrawTarget(canvas), 0);
    }
    // Where the kit reads the mouse after it moved to a window pixel.
    static Point MoveTo(int windowX, int windowY) {
        kit::testing::PushMouseMove(windowX, windowY);
        kit::ProcessMessages();
        return Read();
    }
    static Point Read() {
        Point point{};
        kit::GetMousePosition(&point.x, &point.y);
        return point;
    }

    KitSession session;
};

struct ScaledMouseCase {
    const char* name;
    double factor;
    Point window;
    Point canvas;
};

void PrintTo(const ScaledMouseCase& row, std::ostream* out) { *out << row.name; }

class ScaledMousePositionTest : public ScaledMouseTest,
                                public testing::WithParamInterface<ScaledMouseCase> {};

TEST_P(ScaledMousePositionTest, MovesAndClicksReadInCanvasPixels) {
    const ScaledMouseCase& row = GetParam();
    kit::SetWindowSizeFactor(row.factor, -1.0);
    EXPECT_EQ(MoveTo(row.window.x, row.window.y), row.canvas);
    kit::testing::PushMouseButton(kit::kMouseLeft, true);
    kit::ProcessMessages();
    EXPECT_EQ(kit::GetMouseButtons(), kit::kMouseLeft);
    EXPECT_EQ(Read(), row.canvas);
}

INSTANTIATE_TEST_SUITE_P(
    Factors, ScaledMousePositionTest,
    testing::Values(
        ScaledMouseCase{"Unscaled", 1.0, {200, 100}, {200, 100}},
        ScaledMouseCase{"Doubled", 2.0, {200, 100}, {100, 50}},
        ScaledMouseCase{"DoubledOddPixelRoundsDown", 2.0, {201, 101}, {100, 50}},
        ScaledMouseCase{"DoubledTopLeftPixel", 2.0, {1, 1}, {0, 0}},
        ScaledMouseCase{"DoubledBottomRightPixel", 2.0, {2047, 1023}, {1023, 511}},
        ScaledMouseCase{"DoubledJustPastTheCanvas", 2.0, {2048, 1024}, {1024, 512}},
        ScaledMouseCase{"DoubledLeftOfAndAboveTheWindow", 2.0, {-4, -2}, {-2, -1}},
        ScaledMouseCase{"OneAndAHalf", 1.5, {300, 150}, {200, 100}},
        ScaledMouseCase{"OneAndAHalfBetweenPixels", 1.5, {301, 151}, {200, 100}},
        ScaledMouseCase{"OneAndAHalfBottomRightPixel", 1.5, {1535, 767}, {1023, 511}}),
    [](const auto& info) { return std::string(info.param.name); });

// A window manager's size of another shape: the canvas is scaled by the
// smaller ratio (700 / 512) and centred, with 50 pixels of margin left and
// right; the mouse reads exactly on both sides of each edge.
TEST_F(ScaledMouseTest, AWindowOfAnotherShapeReadsTheCentredCanvas) {
    kit::testing::ResizeWindowAsUser(1500, 700);
    kit::ProcessMessages();
    EXPECT_TRUE(kit::TakeWindowResizedByUser());
    EXPECT_FALSE(kit::TakeWindowResizedByUser()) << "told once";
    double horizontal = 0, vertical = 0;
    kit::GetWindowSizeFactor(&horizontal, &vertical);
    EXPECT_EQ(horizontal, 700.0 / 512);
    EXPECT_EQ(vertical, 700.0 / 512);
    EXPECT_EQ(MoveTo(50, 0), (Point{0, 0}));
    EXPECT_EQ(MoveTo(49, 0), (Point{-1, 0}));
    EXPECT_EQ(MoveTo(1449, 699), (Point{1023, 511}));
    EXPECT_EQ(MoveTo(1450, 100), (Point{1024, 73}));
}

TEST_F(ScaledMouseTest, SizesTheKitAsksForAreNotTheUsers) {
    kit::SetWindowSizeFactor(2.0, -1.0);
    kit::ProcessMessages();
    EXPECT_FALSE(kit::TakeWindowResizedByUser());
}

TEST_F(ScaledMouseTest, BackToFactorOneReadsWindowPixelsAgain) {
    kit::SetWindowSizeFactor(2.0, -1.0);
    ASSERT_EQ(MoveTo(400, 200), (Point{200, 100}));
    kit::SetWindowSizeFactor(1.0, -1.0);
    EXPECT_EQ(MoveTo(400, 200), (Point{400, 200}));
}

// Disabled: the kit keeps the canvas's shape in the window (SDL's logical
// size letterboxes it), so with unequal factors the canvas sits in the middle
// of a wider window and the mouse reads relative to it, not window pixels
// divided by each axis's factor. At (3, 1) the window is 3072 x 512 and
// window pixel (300, 100) reads as (-724, 100).
TEST_F(ScaledMouseTest, DISABLED_UnequalFactorsDivideEachAxisByItsOwn) {
    kit::SetWindowSizeFactor(3.0, 1.0);
    EXPECT_EQ(MoveTo(300, 100), (Point{100, 100}));
    kit::SetWindowSizeFactor(1.0, 2.0);
    EXPECT_EQ(MoveTo(300, 100), (Point{300, 50}));
}

}  // namespace

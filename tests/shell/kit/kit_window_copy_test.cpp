// The canvas copied into a scaled window: pixel for pixel at whole size
// factors, smoothed between them.
#include <gtest/gtest.h>

#include <vector>

#include "kit_session.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

class WindowCopyTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.ok());
        // A black canvas with one white column at x = 10.
        canvas = MakeDrawTarget(1024, 512);
        kit::DrawBox(10, 0, 11, 512, kWhite, true);
    }
    // The first window pixels of the copy's top row at the factor.
    std::vector<uint32_t> CopyAt(double factor, int from, int to) {
        kit::SetWindowSizeFactor(factor, -1.0);
        EXPECT_EQ(kit::SetDrawTarget(kit::kBackBuffer), 0);
        kit::ClearDrawTarget();
        EXPECT_EQ(kit::DrawImageToWindow(canvas), 0);
        std::vector<uint32_t> row;
        for (int x = from; x < to; ++x) row.push_back(kit::testing::ReadPixel(x, 0));
        return row;
    }

    KitSession session;
    int canvas = 0;
};

TEST_F(WindowCopyTest, WholeFactorsRepeatEachPixel) {
    EXPECT_EQ(CopyAt(1.0, 9, 12), (std::vector<uint32_t>{0, kWhite, 0}));
    EXPECT_EQ(CopyAt(2.0, 19, 23), (std::vector<uint32_t>{0, kWhite, kWhite, 0}));
    EXPECT_EQ(CopyAt(3.0, 29, 34), (std::vector<uint32_t>{0, kWhite, kWhite, kWhite, 0}));
}

TEST_F(WindowCopyTest, OtherFactorsBlendNeighbours) {
    bool blended = false;
    for (uint32_t pixel : CopyAt(1.5, 12, 19)) blended = blended || (pixel != 0 && pixel != kWhite);
    EXPECT_TRUE(blended);
}

}  // namespace

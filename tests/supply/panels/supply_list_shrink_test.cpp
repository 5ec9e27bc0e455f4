// The supply list when it gets shorter while scrolled to its end: the rows
// come back into view in the same frame, never leaving the band empty.
#include <gtest/gtest.h>

#include <vector>

#include "program_under_test.h"
#include "sample_data.h"
#include "screen_layout.h"
#include "supply/panels/supply_list.h"

namespace {


TEST(SupplyListShrinkTest, EachDeleteBringsTheScrollBackAtOnce) {
    SamplePackProgram screen(NumberedSupplies(20));
    ASSERT_TRUE(screen->started());
    auto& list = screen->panel<sqmain::CSupplylist>(layout::kSupplyListKey);
    screen->MoveMouse(100, 200);
    for (int notch = 0; notch < 6; ++notch) {
        kit::testing::PushWheel(-1);
        screen->Step();
    }
    ASSERT_EQ(list.scrollY, -130.0);  // the last of 20 rows at the bottom of the band
    screen->scene().selectedIndex = 19;

    // 430 - 28 * count keeps the last row at the bottom; from 15 rows on the
    // list no longer fills the band and starts at the top.
    const std::vector<double> expected = {-102, -74, -46, -18, 0, 0};
    std::vector<double> scroll;
    for (size_t count = 19; count >= 14; --count) {
        screen->ClickAt(layout::kDeleteButton.x, layout::kDeleteButton.y);
        screen->Step();  // the frame that carries out the delete
        ASSERT_EQ(screen->scene().supplyList.size(), count);
        scroll.push_back(list.scrollY);
    }
    EXPECT_EQ(scroll, expected);
}

}  // namespace

// Pictures whose size is beyond any the tool draws are refused before they
// are decoded, as a picture that failed to load.
#include <gtest/gtest.h>

#include "kit_session.h"
#include "scoped_data_folder.h"

namespace {

TEST(PictureSizeLimitTest, APngWiderThan8192PixelsIsNotLoaded) {
    KitSession session;
    ASSERT_TRUE(session.ok());
    ScopedDataFolder folder;
    for (int width : {8192, 8193}) {
        MakeDrawTarget(width, 1);
        ASSERT_TRUE(kit::testing::SaveTargetPng(folder.Path() + "/wide.png")) << width;
        const int picture = kit::LoadImage("wide.png");
        if (width <= 8192) {
            int w = 0, h = 0;
            ASSERT_GT(picture, 0);
            ASSERT_EQ(kit::GetImageSize(picture, &w, &h), 0);
            EXPECT_EQ(w, width);
        } else {
            EXPECT_EQ(picture, -1);
        }
    }
}

}  // namespace

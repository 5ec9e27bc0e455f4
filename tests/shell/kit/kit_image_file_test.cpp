// A drawable image written out as a PNG file decodes to the same pixels.
#include "shell/kit/kit_image_file.h"

#include <gtest/gtest.h>

#include "kit_session.h"
#include "scoped_data_folder.h"

namespace {

// The test makes a 6 x 3 image filled with red and puts a blue box at x 4..5, y 1..2 on it, then
// makes a green 16 x 16 target. The PNG is written to a scoped data folder and loaded back, and
// its pixels are checked by drawing it at its own size onto the target.
TEST(EncodeImagePngTest, ThePngDecodesToTheImagesSizeAndPixels) {
    KitSession session;
    ASSERT_TRUE(session.ok());
    const int image = MakeFilledImage(6, 3, kit::MakeColour(200, 0, 0));
    kit::DrawBox(4, 1, 6, 3, kit::MakeColour(0, 0, 255), true);
    const int target = MakeDrawTarget(16, 16);
    kit::DrawBox(0, 0, 16, 16, kit::MakeColour(0, 255, 0), true);

    // The result is tested as a boolean and then dereferenced for its bytes; an empty result means
    // no PNG.
    const auto png = kit::EncodeImagePng(image);
    ASSERT_TRUE(png);
    // Still the target it was, clip rectangle and all.
    EXPECT_EQ(kit::testing::ReadPixel(10, 10), 0x00FF00u);

    ScopedDataFolder folder;
    folder.WriteFile("out.png", *png);
    const int decoded = kit::LoadImage("out.png");
    ASSERT_GT(decoded, 0);
    int width = 0, height = 0;
    ASSERT_EQ(kit::GetImageSize(decoded, &width, &height), 0);
    EXPECT_EQ(width, 6);
    EXPECT_EQ(height, 3);
    ASSERT_EQ(kit::SetDrawTarget(target), 0);
    kit::DrawImageStretched(0, 0, 6, 3, decoded, true);
    // Red 200 reads back as 0xC80000. (5, 2) lies in the blue box, and (10, 10) lies outside the 6
    // x 3 draw, so the target's green shows there.
    EXPECT_EQ(kit::testing::ReadPixel(0, 0), 0xC80000u);
    EXPECT_EQ(kit::testing::ReadPixel(5, 2), 0x0000FFu);
    EXPECT_EQ(kit::testing::ReadPixel(10, 10), 0x00FF00u);
}

// With drawable creation off, MakeImage gives a plain image. Encoding fails for it and for an id
// 1000 past it, which no image holds.
TEST(EncodeImagePngTest, NothingForAnImageThatCannotBeDrawnInto) {
    KitSession session;
    ASSERT_TRUE(session.ok());
    kit::SetDrawableImageCreation(false);
    const int staticImage = kit::MakeImage(4, 4, false);
    ASSERT_GT(staticImage, 0);
    EXPECT_FALSE(kit::EncodeImagePng(staticImage));
    EXPECT_FALSE(kit::EncodeImagePng(staticImage + 1000));
}

}  // namespace

/*
 * Tests CImageManagerEX against pictures that the fixture writes as small PNG files through the
 * kit into a scoped data folder. In each table, 0 means the entry was never tried, a positive
 * value is a loaded handle, and -1 marks a failed load that is not tried again. LoadImages(0)
 * fills every table and the large font, while any other mode loads nothing. DrawFormatText's
 * alignment is checked by finding the first lit pixel column.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "display/image_manager.h"
#include "kit_session.h"
#include "scoped_data_folder.h"
#include "app/process_objects.h"

namespace {

// Tiny pictures written through the kit into a data folder.
class ImageManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.ok()); }
    void WritePicture(const std::string& path) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // A 4 by 4 target is saved as the picture. Afterwards the back buffer is drawn to again
        // and the temporary image is freed.
        int image = MakeDrawTarget(4, 4);
        ASSERT_TRUE(kit::testing::SaveTargetPng(path));
        kit::SetDrawTarget(kit::kBackBuffer);
        kit::DeleteImage(image);
    }
    ScopedDataFolder folder;
    KitSession session;
    CImageManagerEX images;
};

TEST_F(ImageManagerTest, RangeLoadsOnlyItsEntriesAndMarksFailures) {
    WritePicture("Book/Card/c017.png");
    WritePicture("Book/Card/c018.png");
    // The range takes 17 to 19 and leaves 20 out. 19 has no file, so it is marked -1, while 16 and
    // 20 stay 0.
    CImageManagerEX::LoadRange("Book/Card/c%03d.png", 17, 20, images.cardImages);
    EXPECT_EQ(images.cardImages[16], 0);
    EXPECT_GT(images.cardImages[17], 0);
    EXPECT_GT(images.cardImages[18], 0);
    EXPECT_EQ(images.cardImages[19], -1);
    EXPECT_EQ(images.cardImages[20], 0);
}

TEST_F(ImageManagerTest, LoadedAndFailedEntriesAreNotLoadedAgain) {
    WritePicture("Holster/Card/c001.png");
    CImageManagerEX::LoadRange("Holster/Card/c%03d.png", 0, 2, images.holsterImages);
    int loaded = images.holsterImages[1];
    WritePicture("Holster/Card/c000.png");  // appears after the failed load
    CImageManagerEX::LoadRange("Holster/Card/c%03d.png", 0, 2, images.holsterImages);
    // Entry 0 stays -1 even though its file now exists, and entry 1 keeps its first handle.
    EXPECT_EQ(images.holsterImages[0], -1);
    EXPECT_EQ(images.holsterImages[1], loaded);
}

TEST_F(ImageManagerTest, ModeZeroLoadsEveryTableWithCardPicturesFromTwoFolders) {
    WritePicture("Holster/Base/hm07.png");
    WritePicture("Book/Card/c059.png");
    WritePicture("Melodies/Card/c060.png");
    WritePicture("Book/Card/c060.png");  // not where entry 60 comes from
    WritePicture("Book/ui/dl19.png");
    ::testing::internal::CaptureStderr();  // the missing font's message
    images.LoadImages(0);
    ::testing::internal::GetCapturedStderr();
    EXPECT_GT(images.baseImages[7], 0);
    EXPECT_GT(images.cardImages[59], 0);
    // Entry 60 loads from the Melodies folder, and 61 is still inside the card range, so having no
    // file marks it -1.
    EXPECT_GT(images.cardImages[60], 0);
    EXPECT_EQ(images.cardImages[16], 0);
    EXPECT_EQ(images.cardImages[61], -1);
    EXPECT_GT(images.uiImages[19], 0);
    EXPECT_EQ(images.holsterImages[77], -1);
}

TEST_F(ImageManagerTest, OtherModesLoadNothing) {
    WritePicture("Holster/Base/hm00.png");
    images.LoadImages(1);
    // Mode 1 leaves every table at 0 and the large font at -1.
    EXPECT_EQ(images.baseImages[0], 0);
    EXPECT_EQ(images.largeFont, -1);
}

TEST_F(ImageManagerTest, MissingOrBrokenFontShowsTheMessageAndLoadingGoesOn) {
    folder.WriteFile("Baggage/Font/broken.ttf", "not a font");
    for (const char* path : {"Baggage/Font/yasashisa.ttf", "Baggage/Font/broken.ttf"}) {
        ::testing::internal::CaptureStderr();
        // A failed font load returns 0 and prints the message along with the path.
        EXPECT_EQ(CImageManagerEX::LoadFontFile(path), 0);
        std::string message = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find(u8"フォントデータの読み込みに失敗しました：\n"), std::string::npos);
        EXPECT_NE(message.find(path), std::string::npos);
    }
    ::testing::internal::CaptureStderr();
    images.LoadImages(0);
    ::testing::internal::GetCapturedStderr();
    // Even after a font fails, LoadImages(0) still gives the large font a handle.
    EXPECT_GT(images.largeFont, 0);  // the kit's own face stands in
}

TEST_F(ImageManagerTest, FontFileIsFoundByAnyFaceName) {
    std::filesystem::copy_file("/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf",
                               folder.Path() + "/font.ttf");
    // The copied font loads, and the call returns 1.
    EXPECT_EQ(CImageManagerEX::LoadFontFile("font.ttf"), 1);
}

class DrawFormatTextTest : public ImageManagerTest, public ::testing::WithParamInterface<int32_t> {};

// The text's first lit column tells where drawing started.
int FirstLitColumn() {
    // Columns are scanned from the left, so the result is the smallest x with any non-zero pixel,
    // or -1 when nothing was drawn.
    for (int x = 0; x < 256; ++x) {
        for (int y = 0; y < 32; ++y) {
            if (kit::testing::ReadPixel(x, y) != 0) return x;
        }
    }
    return -1;
}

TEST_P(DrawFormatTextTest, AlignmentMovesTheStartByTheMeasuredWidth) {
    int font = kit::CreateFont("", 16, 1, 0);
    MakeDrawTarget(256, 32);
    DrawFormatText(50, 4, 0xFFFFFF, 0, font, kAlignLeft, "%s", "IIII");
    int leftStart = FirstLitColumn();
    int width = kit::MeasureText("IIII", font);
    kit::ClearDrawTarget();
    DrawFormatText(150, 4, 0xFFFFFF, 0, font, GetParam(), "%s", "IIII");
    // Subtracts the glyph's own offset, measured from the left-aligned draw at x = 50, which
    // leaves the point where drawing began.
    int start = FirstLitColumn() - (leftStart - 50);
    // Any value other than kAlignRight, including the unknown 7, is expected to centre. With a
    // width of 20, right alignment starts at 130 and centring at 140.
    int expected = GetParam() == kAlignRight ? 150 - width : static_cast<int>(150 - width * 0.5);
    EXPECT_EQ(start, expected);
}

INSTANTIATE_TEST_SUITE_P(Alignments, DrawFormatTextTest,
                         ::testing::Values(kAlignRight, kAlignCentre, 7),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             // Gives each instance a readable name, and unknown values keep their
                             // number.
                             if (info.param == kAlignRight) return std::string("Right");
                             if (info.param == kAlignCentre) return std::string("Centre");
                             return "UnknownAlignment" + std::to_string(info.param);
                         });

}  // namespace

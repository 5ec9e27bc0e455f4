// Pictures loaded for later and pictures loaded together on every core give
// what LoadImage gives. A missing file or one that is not a whole PNG is -1
// at once; a whole PNG whose data cannot be decoded draws nothing and has no
// size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_session.h"
#include "parameter_names.h"
#include "scoped_data_folder.h"

namespace {

struct PictureCase {
    const char* name;
    const char* path;
    bool handleAtOnce;  // from LoadImageLater
    bool decodes;
};

const PictureCase kPictureCases[] = {
    {"Picture", "good.png", true, true},
    {"MissingFile", "missing.png", false, false},
    {"CutShort", "short.png", false, false},
    {"WholePngWithSpoiledData", "spoiled.png", true, false},
};

class PictureLaterTest : public ::testing::TestWithParam<PictureCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.ok());
        MakeFilledImage(6, 4, kit::MakeColour(0, 200, 0));
        ASSERT_TRUE(kit::testing::SaveTargetPng(folder.Path() + "/good.png"));
        const std::string good = folder.ReadFile("good.png");
        folder.WriteFile("short.png", good.substr(0, good.size() / 2));
        std::string spoiled = good;  // every chunk still there, the pixel data not
        const size_t data = spoiled.find("IDAT") + 4;
        for (size_t at = data; at < data + 8; ++at) spoiled[at] = static_cast<char>(~spoiled[at]);
        folder.WriteFile("spoiled.png", spoiled);
        canvas = MakeDrawTarget(16, 16);
    }
    // What the handle draws at the canvas's corner, after a clear.
    uint32_t Drawn(int image) {
        kit::SetDrawTarget(canvas);
        kit::ClearDrawTarget();
        kit::DrawImageStretched(0, 0, 16, 16, image, false);
        return kit::testing::ReadPixel(1, 1);
    }
    void ExpectLoaded(int image, const PictureCase& row) {
        int width = 0, height = 0;
        EXPECT_EQ(kit::GetImageSize(image, &width, &height), row.decodes ? 0 : -1);
        EXPECT_EQ(width, row.decodes ? 6 : 0);
        EXPECT_EQ(Drawn(image), row.decodes ? 0x00C800u : 0u);
    }
    KitSession session;
    ScopedDataFolder folder;
    int canvas = 0;
};

TEST_P(PictureLaterTest, LaterImageIsKnownAtOnceAndDecodedWhenNeeded) {
    const PictureCase& row = GetParam();
    ::testing::internal::CaptureStderr();
    const int image = kit::LoadImageLater(row.path);
    const std::string atOnce = ::testing::internal::GetCapturedStderr();
    if (!row.handleAtOnce) {
        EXPECT_EQ(image, -1);
        EXPECT_EQ(atOnce.find(row.path) != std::string::npos, std::string(row.path) == "short.png");
        return;
    }
    ASSERT_GT(image, 0);
    EXPECT_EQ(atOnce, "");
    ::testing::internal::CaptureStderr();
    ExpectLoaded(image, row);
    const std::string later = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(later.find(row.path) != std::string::npos, !row.decodes);
}

TEST_P(PictureLaterTest, DecodingOnASpareCoreGivesTheSamePicture) {
    const PictureCase& row = GetParam();
    ::testing::internal::CaptureStderr();
    const int image = kit::LoadImageLater(row.path);
    kit::DecodeLaterImages();
    if (row.handleAtOnce) ExpectLoaded(image, row);
    ::testing::internal::GetCapturedStderr();
}

TEST_P(PictureLaterTest, LoadingTogetherGivesWhatLoadImageGives) {
    const PictureCase& row = GetParam();
    ::testing::internal::CaptureStderr();
    const std::vector<int> images = kit::LoadImages({row.path, "good.png", row.path});
    ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(images.size(), 3u);
    for (int image : {images[0], images[2]}) {
        if (!row.decodes) {
            EXPECT_EQ(image, -1);
            continue;
        }
        ExpectLoaded(image, row);
    }
    EXPECT_GT(images[1], 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureLaterTest, ::testing::ValuesIn(kPictureCases), RowName());

// Pictures still being decoded when they are deleted, or when the kit ends,
// are let go without harm.
TEST(PictureLaterEndTest, ImagesGoWhileTheirPicturesAreDecoded) {
    ScopedDataFolder folder;
    {
        KitSession session;
        ASSERT_TRUE(session.ok());
        MakeFilledImage(300, 420, kit::MakeColour(0, 0, 200));
        ASSERT_TRUE(kit::testing::SaveTargetPng(folder.Path() + "/card.png"));
        std::vector<int> images;
        for (int i = 0; i < 40; ++i) images.push_back(kit::LoadImageLater("card.png"));
        kit::DecodeLaterImages();
        for (int i = 0; i < 20; ++i) kit::DeleteImage(images[i]);
        int width = 0, height = 0;
        EXPECT_EQ(kit::GetImageSize(images[30], &width, &height), 0);
    }
    KitSession again;
    EXPECT_TRUE(again.ok());
}

}  // namespace

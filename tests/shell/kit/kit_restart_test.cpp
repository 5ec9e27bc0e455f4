// A kit that is ended and initialised again starts as the first one did: no
// setting of the earlier session leaks into the next.
#include <gtest/gtest.h>

#include <memory>

#include "kit_session.h"
#include "shell/kit/kit_archive.h"

namespace {

int MakeDrawableTarget() {
    kit::SetDrawableImageCreation(true);
    const int target = kit::MakeImage(16, 16, false);
    kit::SetDrawableImageCreation(false);
    return target;
}

TEST(KitRestartTest, DrawAndArchiveSettingsOfAnEndedSessionAreGone) {
    {
        KitSession first;
        ASSERT_TRUE(first.ok());
        kit::SetBlendMode(kit::kBlendAlpha, 64);
        kit::SetDrawBrightness(10, 20, 30);
        kit::SetDrawMode(kit::kDrawBilinear);
        kit::SetDrawableImageCreation(true);
        kit::UseArchiveFiles(true);
        kit::SetArchiveExtension("pak");
        kit::SetArchiveKey("another key");
    }
    KitSession second;
    ASSERT_TRUE(second.ok());
    EXPECT_FALSE(kit::ArchiveFilesInUse());
    EXPECT_NE(kit::SetDrawTarget(kit::MakeImage(16, 16, false)), 0)
        << "images are not drawable unless asked for";
    ASSERT_EQ(kit::SetDrawTarget(MakeDrawableTarget()), 0);
    kit::DrawBox(0, 0, 16, 16, kit::MakeColour(255, 255, 255), true);
    EXPECT_EQ(kit::testing::ReadPixel(8, 8), 0xFFFFFFu) << "no blending, no tint";
}

}  // namespace

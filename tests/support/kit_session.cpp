/*
 * Opens the kit for a test and ends it afterwards, replaces the kit's time source with a counter,
 * and makes images that can be drawn into.
 */
#include "kit_session.h"

#include <gtest/gtest.h>

#include "shell/kit/kit_draw.h"
#include "shell/os/os.h"

KitSession::KitSession() {
    // Screen mode, vertical sync and font files are set before Initialize, which reads them. ok_
    // is true only when Initialize returns 0.
    kit::SetScreenMode(1024, 512, 32, 60);
    kit::SetWaitForVerticalSync(false);
    kit::SetSystemFontFiles(os::SystemFontFiles());
    ok_ = kit::Initialize() == 0;
}

KitSession::~KitSession() { kit::End(); }

FakeClock::FakeClock(int start) : now(start) {
    // Both lambdas capture this, so the clock must outlive its installation. The destructor
    // removes the time source.
    kit::testing::SetTimeSource([this] { return now; },
                                 [this](int ms) {
                                     now += ms;
                                     slept += ms;
                                     lastSleep = ms;
                                 });
}

FakeClock::~FakeClock() { kit::testing::SetTimeSource(nullptr, nullptr); }

int MakeDrawableImage(int width, int height, bool withAlpha) {
    // Drawable creation is switched on only for this one MakeImage call.
    kit::SetDrawableImageCreation(true);
    const int image = kit::MakeImage(width, height, withAlpha);
    kit::SetDrawableImageCreation(false);
    EXPECT_GT(image, 0) << "no drawable image of " << width << " x " << height;
    return image;
}

int MakeDrawTarget(int width, int height) {
    const int target = MakeDrawableImage(width, height);
    EXPECT_EQ(kit::SetDrawTarget(target), 0);
    // The clear comes after SetDrawTarget, so it blanks the new image.
    kit::ClearDrawTarget();
    return target;
}

int MakeFilledImage(int width, int height, uint32_t colour, bool withAlpha) {
    const int image = MakeDrawableImage(width, height, withAlpha);
    kit::SetDrawTarget(image);
    kit::DrawBox(0, 0, width, height, colour, true);
    return image;
}

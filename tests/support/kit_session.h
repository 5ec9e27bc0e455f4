#pragma once
// Test helpers that run the real kit on SDL's dummy video driver.
#include <cstdint>

#include "shell/kit/kit.h"
#include "shell/kit/testing/kit_testing.h"

// Opens the kit's window for one test and closes it afterwards.
class KitSession {
public:
    KitSession();
    ~KitSession();
    KitSession(const KitSession&) = delete;
    KitSession& operator=(const KitSession&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

// A clock that stands still until the code under test sleeps or the test
// moves it on; installed for the lifetime of the object.
class FakeClock {
public:
    explicit FakeClock(int start = 100000);
    ~FakeClock();
    int now = 0;
    int slept = 0;  // total milliseconds slept
    int lastSleep = 0;
};

// A new image of the size that can be drawn into; without alpha its pixels
// are opaque.
int MakeDrawableImage(int width, int height, bool withAlpha = false);
// A new opaque drawable image of the size, cleared to black and made the
// draw target, so that a test draws into it and reads its pixels.
int MakeDrawTarget(int width, int height);
// A new drawable image of the size filled with the colour; the new image is
// the draw target afterwards.
int MakeFilledImage(int width, int height, uint32_t colour, bool withAlpha = false);

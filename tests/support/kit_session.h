#pragma once
// Test helpers that run the real kit on SDL's dummy video driver.
#include <string>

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

// A fresh empty folder under the temporary directory.
std::string MakeTempDir();

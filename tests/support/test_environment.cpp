// Every test program runs on SDL's dummy video driver and finds the sample
// pack and the scripts without being told, also when started by hand.
#include <cstdlib>

#include "shell/os/os.h"

namespace {

struct TestEnvironment {
    TestEnvironment() {
        SetUnlessSet("SDL_VIDEODRIVER", "dummy");
        SetUnlessSet("SDL_AUDIODRIVER", "dummy");
        SetUnlessSet("BWK_SAMPLE_DATA", BWK_DEFAULT_SAMPLE_DATA);
        SetUnlessSet("BWK_SCRIPTS", BWK_DEFAULT_SCRIPTS);
    }
    static void SetUnlessSet(const char* name, const char* value) {
        if (!std::getenv(name)) os::SetEnvironmentValue(name, value);
    }
};

const TestEnvironment environment;

}  // namespace

// Every test program runs on SDL's dummy video driver and finds the sample
// pack and the scripts without being told, also when started by hand.
#include <cstdlib>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("BWK_SAMPLE_DATA", BWK_DEFAULT_SAMPLE_DATA, 0);
        setenv("BWK_SCRIPTS", BWK_DEFAULT_SCRIPTS, 0);
    }
};

const TestEnvironment environment;

}  // namespace

#include "shell/kit/kit_random.h"

#include <cstdint>
#include <random>
#include <sstream>

namespace kit {
namespace {

std::mt19937 MakeEngine(std::uint32_t seed) {
    // Seeding from one 32-bit number: every state word takes the high halves of two
    // consecutive steps of the generator x <- 69069 x + 1.
    std::ostringstream state;
    for (int word = 0; word < 624; ++word) {
        std::uint32_t value = seed & 0xFFFF0000u;
        seed = 69069u * seed + 1u;
        value |= (seed & 0xFFFF0000u) >> 16;
        seed = 69069u * seed + 1u;
        state << value << ' ';
    }
    // libstdc++ also reads the position within the state; 624 means the
    // state is twisted before the first output. Engines that keep only the
    // 624 words leave the number unread.
    state << 624;
    std::mt19937 engine;
    std::istringstream(state.str()) >> engine;
    return engine;
}

std::mt19937& Engine() {
    static std::mt19937 engine = MakeEngine(4357u);
    return engine;
}

}  // namespace

void SeedRandom(unsigned int seed) { Engine() = MakeEngine(seed); }

int RandomInt(int n) {
    const std::uint64_t output = Engine()();
    const std::uint64_t range = static_cast<std::uint32_t>(n) + std::uint64_t{1};
    return static_cast<int>((output * range) >> 32);
}

}  // namespace kit

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "shell/kit/kit_random.h"

namespace {

// Worked out by a separate script: the classic 69069 seeding written into the
// state of Python's own Mersenne Twister, whose first 32-bit outputs these are.
const std::vector<long long> kFirstOutputsOfSeed4357 = {2867219139, 1585203162, 3113124129,
                                                        2953900839, 2463794868, 3482265796};
// The same script's random(99), the upper 32 bits of u * 100, for seed 20240601.
const std::vector<int> kFirstPercentsOfSeed20240601 = {66, 17, 56, 55, 39, 63};

TEST(KitRandom, FirstOutputsMatchTheReferenceSeeding) {
    kit::SeedRandom(4357);
    for (long long output : kFirstOutputsOfSeed4357) {
        // random(2^31 - 1) is the output without its lowest bit.
        EXPECT_EQ(kit::RandomInt(INT_MAX), static_cast<int>(output >> 1));
    }
}

TEST(KitRandom, RandomIntScalesTheOutput) {
    kit::SeedRandom(20240601);
    for (int percent : kFirstPercentsOfSeed20240601) EXPECT_EQ(kit::RandomInt(99), percent);
}

TEST(KitRandom, SameSeedSameSequence) {
    kit::SeedRandom(7);
    std::vector<int> first;
    for (int i = 0; i < 1000; ++i) first.push_back(kit::RandomInt(1000));
    kit::SeedRandom(7);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(kit::RandomInt(1000), first[i]) << i;
}

TEST(KitRandom, StaysWithinTheBoundIncluded) {
    kit::SeedRandom(1);
    std::vector<int> seen(4, 0);
    for (int i = 0; i < 4000; ++i) {
        const int value = kit::RandomInt(3);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 3);
        ++seen[value];
    }
    for (int count : seen) EXPECT_GT(count, 800);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(kit::RandomInt(0), 0);
}

}  // namespace

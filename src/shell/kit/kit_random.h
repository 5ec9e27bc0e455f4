#pragma once
// The kit's random source: a Mersenne Twister (MT19937).

namespace kit {

void SeedRandom(unsigned int seed);
// An integer r with 0 <= r <= n.
int RandomInt(int n);

}  // namespace kit

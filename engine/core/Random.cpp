/*
 * Steps a 64-bit state and scrambles the old value into 32 bits; the float and integer draws are
 * built on that.
 */
#include "engine/core/Random.h"

namespace engine {

// PCG32 (O'Neill): small, fast and well distributed.
void Random::Seed(uint64_t seed) {
    state = 0;
    // The increment must be odd for the state to run through its full period.
    inc = (seed << 1u) | 1u;
    NextU32();
    state += seed;
    NextU32();
}

uint32_t Random::NextU32() {
    const uint64_t old = state;
    state = old * 6364136223846793005ULL + inc;
    const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // The mask keeps the shift below 32 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

// 24 bits fit a float exactly, so the largest result stays below 1.
float Random::Value() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const uint32_t span = static_cast<uint32_t>(maxExclusive - min);
    // Rejection keeps the distribution uniform for spans that do not divide 2^32.
    const uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    uint32_t r;
    // For span 6 the limit is 4294967292, a multiple of 6; the few values from there up are
    // redrawn.
    do r = NextU32();
    while (r >= limit);
    return min + static_cast<int>(r % span);
}

} // namespace engine

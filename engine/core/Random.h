#pragma once

#include <cstdint>

// Seedable uniform random numbers with the same sequence on every compiler and standard library
// (the standard distributions differ between them, so they are not used).

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextU32();
    // [0, 1)
    float Value();
    // [min, max)
    float Range(float min, float max);
    // [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);

private:
    uint64_t state = 0;
    uint64_t inc = 0;
};

} // namespace engine

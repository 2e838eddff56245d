#pragma once

#include <array>
#include <cstdint>

namespace app {

// Frame timings for --stats, kept in a histogram of fixed size however long the run: whole
// microseconds up to 1024 exactly, above that within 1/64 of the value.
class TimingHistogram {
public:
    void Add(double microseconds);
    std::uint64_t Count() const { return count; }
    // The nearest-rank percentile (0 < percent <= 100), in whole microseconds; 0 when empty.
    long Percentile(double percent) const;

private:
    static constexpr int kExact = 1024;
    static constexpr int kSteps = 64;      // buckets per doubling above kExact
    static constexpr int kDoublings = 32;  // up to 2^42 us, over a month
    static constexpr int kBuckets = kExact + kSteps * kDoublings;

    static int Bucket(std::uint64_t us);
    static std::uint64_t LowestOf(int bucket);

    std::array<std::uint64_t, kBuckets> buckets{};
    std::uint64_t count = 0;
};

} // namespace app

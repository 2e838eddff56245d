/*
 * Counts frame times in a fixed set of buckets and reads percentiles back from them. Bucket turns
 * a time into an index and LowestOf turns an index into the smallest time it covers, so the two
 * must change together.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace app {

int TimingHistogram::Bucket(std::uint64_t us) {
    if (us < kExact) return static_cast<int>(us);
    const int doubling = std::bit_width(us) - 1 - 10;  // 0 for 1024..2047
    if (doubling >= kDoublings) return kBuckets - 1;
    // Keeps the six bits below the leading one. For 3000 us, doubling is 1 and step is 93 & 63 =
    // 29, giving bucket 1117, whose lowest time is 2976.
    const int step = static_cast<int>((us >> (doubling + 4)) & (kSteps - 1));
    return kExact + doubling * kSteps + step;
}

std::uint64_t TimingHistogram::LowestOf(int bucket) {
    if (bucket < kExact) return static_cast<std::uint64_t>(bucket);
    const int doubling = (bucket - kExact) / kSteps, step = (bucket - kExact) % kSteps;
    return (std::uint64_t{kExact} << doubling) + (static_cast<std::uint64_t>(step) << (doubling + 4));
}

void TimingHistogram::Add(double microseconds) {
    // NaN and negative times count as 0; anything past the last bucket lands in it.
    const double us = std::clamp(std::isnan(microseconds) ? 0.0 : std::round(microseconds), 0.0, 1e15);
    ++buckets[static_cast<size_t>(Bucket(static_cast<std::uint64_t>(us)))];
    ++count;
}

long TimingHistogram::Percentile(double percent) const {
    if (count == 0) return 0;
    // With 10 times, 99 percent gives ceil(9.9) = 10, the slowest.
    const auto rank = std::clamp<std::uint64_t>(
        static_cast<std::uint64_t>(std::ceil(percent / 100 * static_cast<double>(count))), 1, count);
    std::uint64_t seen = 0;
    for (int b = 0; b < kBuckets; ++b) {
        seen += buckets[static_cast<size_t>(b)];
        if (seen >= rank) return static_cast<long>(LowestOf(b));
    }
    return static_cast<long>(LowestOf(kBuckets - 1));
}

} // namespace app

/*
 * Feeds known frame times to a histogram and reads percentiles back: exact for 1 to 100, and for
 * longer times equal to the true value or less than one sixty-fourth below it.
 */
#include "app/FrameStats.h"

#include <gtest/gtest.h>

namespace {

using app::TimingHistogram;

TEST(TimingHistogram, SmallTimesAreExactNearestRankPercentiles) {
    TimingHistogram h;
    EXPECT_EQ(h.Percentile(50), 0);
    for (int us = 1; us <= 100; ++us)
        h.Add(us);
    EXPECT_EQ(h.Count(), 100u);
    EXPECT_EQ(h.Percentile(50), 50);
    EXPECT_EQ(h.Percentile(99), 99);
    EXPECT_EQ(h.Percentile(100), 100);
}

TEST(TimingHistogram, LongTimesStayWithinOneSixtyFourthAndNothingFallsOut) {
    TimingHistogram h;
    for (double us : {5000.0, 123456.0, 9.9e9, 1e30, -3.0})
        h.Add(us);
    EXPECT_EQ(h.Percentile(20), 0);  // the negative time counts as 0
    // Five times were added, so each is worth 20 percent: 40 selects the second smallest, 5000,
    // which must read above 4921.875.
    for (auto [percent, exact] : {std::pair{40.0, 5000.0}, {60.0, 123456.0}, {80.0, 9.9e9}}) {
        const double read = static_cast<double>(h.Percentile(percent));
        EXPECT_LE(read, exact) << percent;
        EXPECT_GT(read, exact * (1 - 1.0 / 64)) << percent;
    }
    EXPECT_GT(h.Percentile(100), 4e12);  // far past the last bucket: kept in it
}

} // namespace

/*
 * Presses more fingers than the input state holds, then lifts one to free a place.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace {

using engine::Input;

TEST(Input, AtMostTenFingersAreTrackedAndALiftedOneMakesRoom) {
    Input input;
    for (int finger = 0; finger < 50; ++finger)
        input.TouchDown(finger, {1, 2});
    ASSERT_EQ(input.touchCount(), 10);
    // Places go by order of arrival: fingers 0 to 9 got in, 10 to 49 were turned away.
    EXPECT_EQ(input.touches().back().fingerId, 9);
    input.TouchMove(20, {5, 5});  // an ignored finger moves nothing
    input.TouchUp(3, {1, 2});
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 9);
    input.TouchDown(42, {3, 4});
    EXPECT_EQ(input.touchCount(), 10);
    EXPECT_EQ(input.touches().back().fingerId, 42);
}

} // namespace

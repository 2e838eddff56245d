/*
 * Compares whole strings, so a change in spacing, brackets or rounding shows up as well.
 */
#include "engine/core/VectorText.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(VectorTextTest, OneDecimalPerComponentWithoutNegativeZero) {
    EXPECT_EQ(ToText(Vector3(1, 0, 0)), "(1.0, 0.0, 0.0)");
    EXPECT_EQ(ToText(Vector2(-0.75f, 12.34f)), "(-0.8, 12.3)");
    // -0.04 rounds to zero at one decimal and must then lose its minus sign too.
    EXPECT_EQ(ToText(Vector3(-0.0f, -0.04f, 250)), "(0.0, 0.0, 250.0)");
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(ToText(Vector3(inf, -inf, std::numeric_limits<float>::quiet_NaN())),
              "(Infinity, -Infinity, NaN)");
}

} // namespace
} // namespace engine

#include "game/tutorial/TutorialSwipePainter.h"

#include <gtest/gtest.h>

namespace topout {
namespace {

TEST(TutorialSwipePainter, ASwipeIsReadAsTheNearestOfTheFourDirectionsTheEarlierOnATie) {
    const struct {
        engine::Vector3 in, out;
    } cases[] = {
        {{0.1f, 1, 0}, {0, 1, 0}},    // up and slightly right: up
        {{1, 1, 0}, {0, 1, 0}},       // the diagonal: up comes before right
        {{-1, 1, 0}, {-1, 0, 0}},     // left comes before up
        {{1, -1, 0}, {1, 0, 0}},      // right comes before down
        {{0.2f, -3, 0}, {0, -1, 0}},  // down
        {{-1, 0, 0}, {-1, 0, 0}},     // exact
    };
    for (const auto& c : cases) {
        const engine::Vector3 got = TutorialSwipePainter::ConvertDirectionTo90(c.in);
        EXPECT_EQ(got.x, c.out.x) << c.in.x << "," << c.in.y;
        EXPECT_EQ(got.y, c.out.y) << c.in.x << "," << c.in.y;
    }
}

} // namespace
} // namespace topout

#include "game/hint/HintMarker.h"

#include <gtest/gtest.h>

namespace topout {
namespace {

using engine::Vector2;

// The arrow of a hint keeps off the climber: it starts where the way leaves the figure's box and
// ends short of the ring; with no room between them there is no arrow.
TEST(HintMarkerTest, TheArrowRunsFromTheFigureEdgeToTheRing) {
    constexpr float kReach = 0.5f;
    // A climber hanging with the hands at (3, 1), the feet at (3, 0).
    const Vector2 min{2.75f, -0.2f}, max{3.3f, 1.15f};
    struct Case {
        const char* move;
        Vector2 from, to;
        bool arrow;
    };
    const Case cases[] = {
        {"hands up", {3, 1}, {3, 2}, true},
        {"jump up", {3, 1}, {3, 4}, true},
        {"hands left", {3, 1}, {2, 1}, true},
        {"feet up onto a hold under the figure", {3, 0}, {3, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        Vector2 start, end;
        ASSERT_EQ(HintMarker::ArrowSpan(c.from, c.to, kReach, min, max, start, end), c.arrow);
        if (!c.arrow) continue;
        const bool onFigure = start.x > min.x && start.x < max.x && start.y > min.y && start.y < max.y;
        EXPECT_FALSE(onFigure) << start.x << ", " << start.y;
        EXPECT_NEAR((c.to - end).Magnitude(), kReach, 1e-4f);
        // From the figure towards the ring, never past it.
        EXPECT_GT((end - start).x * (c.to - c.from).x + (end - start).y * (c.to - c.from).y, 0);
    }
    // Without a figure to keep off, it leaves the body part's own cell.
    Vector2 start, end;
    ASSERT_TRUE(HintMarker::ArrowSpan({3, 1}, {3, 2}, kReach, {3, 1}, {3, 1}, start, end));
    EXPECT_NEAR(start.y, 1.1f, 1e-4f);
}

} // namespace
} // namespace topout

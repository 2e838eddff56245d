#include "game/tutorial/TutorialSwipePainter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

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

// Screen pixels with y down on a 500-wide screen: a swipe from the left half is the feet's, and
// a tap draws nothing, as the game reads no move from it.
TEST(TutorialSwipePainter, ASwipeIsDrawnOnTheSideItBeganAndATapNotAtAll) {
    engine::Runtime rt;
    rt.input.screenSize = {500, 1000};
    auto& painter = rt.CreateObject("SwipePainter").AddComponent<TutorialSwipePainter>();
    const struct {
        engine::Vector2 from, to;
        bool drawn, left;
        float rotation;
    } cases[] = {{{100, 600}, {110, 400}, true, true, 0},     // up and slightly right: up, the feet
                 {{300, 500}, {100, 500}, true, false, 90},   // begun on the right: the hands, left
                 {{249, 500}, {249, 700}, true, true, 180},   // just left of the middle, down
                 {{300, 500}, {305, 500}, false, false, 0}};  // a tap
    for (const auto& c : cases) {
        painter.startPos = c.from;
        painter.endPos = c.to;
        painter.DrawPath();
        EXPECT_EQ(painter.drawn, c.drawn) << c.from.x << "," << c.from.y;
        if (!c.drawn) continue;
        EXPECT_EQ(painter.leftSide, c.left) << c.from.x;
        EXPECT_FLOAT_EQ(painter.arrowRotation, c.rotation) << c.from.x;
    }
}

} // namespace
} // namespace topout

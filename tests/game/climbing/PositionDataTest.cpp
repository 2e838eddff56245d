/*
 * Checks the position and move data on plain objects, with no runtime: how a jump timer turns into
 * a jump size, and how positions are read, written and offset by body part. The two types meet
 * through the positionData pointer, by which the move data learns whether the climber is in the
 * rest stance.
 */
#include "game/climbing/PositionData.h"
#include "game/climbing/MoveData.h"

#include <gtest/gtest.h>

namespace climb_test {
namespace {

using engine::Vector2;
using engine::Vector3;
using topout::MoveData;
using topout::PositionData;

// One write to the jump timer with the state before and after it. Sizes before and after differ
// where the size must be recomputed and agree where it must be kept.
struct Charge {
    Vector3 feet; // hands stand at (3, 4)
    int sizeBefore;
    float written;
    float timerAfter;
    int sizeAfter;
};

class JumpCharge : public ::testing::TestWithParam<Charge> {};

TEST_P(JumpCharge, CountsOnlyInTheRestStance) {
    const Charge& c = GetParam();
    PositionData pos;
    MoveData move;
    move.positionData = &pos;
    move.jumpThresholdStep1 = 0.3f;
    move.jumpThresholdStep2 = 0.6f;
    pos.primaryPosition = {3, 4, 0};
    pos.secondaryPosition = c.feet;
    move.jumpSize = c.sizeBefore;
    move.SetJumpTimer(c.written);
    EXPECT_FLOAT_EQ(move.JumpTimer(), c.timerAfter);
    EXPECT_EQ(move.jumpSize, c.sizeAfter);
}

// With thresholds 0.3 and 0.6 both limits are inclusive: 0.3 gives size 2, 0.6 gives 3, 0.29 falls
// back to 1, and 5 stays at 3.
INSTANTIATE_TEST_SUITE_P(Table, JumpCharge,
                         ::testing::Values(Charge{{3, 3, 0}, 1, 0.3f, 0.3f, 2},
                                           Charge{{3, 3, 0}, 1, 0.6f, 0.6f, 3},
                                           Charge{{3, 3, 0}, 3, 0.29f, 0.29f, 1},
                                           Charge{{3, 3, 0}, 3, 0, 0, 1}, Charge{{3, 3, 0}, 1, 5, 5, 3},
                                           // Off the rest stance the charge is dropped, the size kept.
                                           Charge{{2, 3, 0}, 2, 0.6f, 0, 2}, Charge{{3, 2, 0}, 3, 0, 0, 3},
                                           // z counts too: the stance is compared in all three components.
                                           Charge{{3, 3, 1}, 1, 0.6f, 0, 1}));

// A missing positionData counts as being off the rest stance: the timer goes to 0 and the size
// stays 2.
TEST(JumpChargeWithoutPositions, IsDropped) {
    MoveData move;
    move.jumpSize = 2;
    move.SetJumpTimer(1);
    EXPECT_FLOAT_EQ(move.JumpTimer(), 0);
    EXPECT_EQ(move.jumpSize, 2);
}

TEST(Positions, BodyPartIndexAndStances) {
    PositionData pos;
    pos.primaryPosition = {3, 4, 0};
    pos.secondaryPosition = {3, 3, 0};
    EXPECT_EQ(pos.GetPosition(MoveData::kHands), Vector3(3, 4, 0));
    EXPECT_EQ(pos.GetPosition(MoveData::kFeet), Vector3(3, 3, 0));
    // An index that is neither hands nor feet reads as zero, and writing through one changes
    // nothing.
    EXPECT_EQ(pos.GetPosition(2), Vector3::Zero());
    EXPECT_EQ(pos.GetPosition(MoveData::kNoBodyPart), Vector3::Zero());
    pos.SetPosition(5, {9, 9, 0});
    pos.SetPosition(-1, {9, 9, 0});
    EXPECT_EQ(pos.primaryPosition, Vector3(3, 4, 0));
    EXPECT_EQ(pos.secondaryPosition, Vector3(3, 3, 0));
    pos.SetPosition(MoveData::kFeet, {2, 3, 0});
    EXPECT_EQ(pos.GetRelativeFeetPos(), Vector3(-1, -1, 0));

    pos.validSecondaryRelatives = {{0, -1}, {1, -2}};
    // The sign decides whether offsets are added or subtracted: (1, -2) from (5, 5) gives (6, 3)
    // with 1 and (4, 7) with -1.
    EXPECT_EQ(pos.GetSecondaryRelatives({5, 5}, 1), (std::vector<Vector2>{{5, 4}, {6, 3}}));
    EXPECT_EQ(pos.GetSecondaryRelatives({5, 5}, -1), (std::vector<Vector2>{{5, 6}, {4, 7}}));
}

} // namespace
} // namespace climb_test

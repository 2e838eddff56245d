/*
 * Maps the offset between two positions, together with a move, to animation names and compares the
 * answers with tables written out by hand. The fixture gives the logic pointers to its own move
 * and position data, so a test writes those fields first and then asks for a name. The move test
 * walks the stances, parts and directions in nested loops, so a name too many fails just as a
 * missing one does. Rest, finish and refusal names depend on the stance alone, and jump names come
 * from a free function that needs no fixture.
 */
#include "game/animation/driver/AnimationLogic_SO.h"
#include "game/animation/driver/AnimationNames.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"

#include <gtest/gtest.h>

namespace topout {
namespace {

namespace names = animation_names;

const engine::Vector3 kRight{1, 0, 0}, kLeft{-1, 0, 0}, kUp{0, 1, 0}, kDown{0, -1, 0};

class AnimationLogicTest : public ::testing::Test {
protected:
    // The logic keeps pointers to these two, so they are declared before it and outlive it on
    // destruction.
    MoveData move;
    PositionData position;
    AnimationLogic_SO logic;

    void SetUp() override {
        logic.move = &move;
        logic.position = &position;
        // Away from the origin, so a name has to come from the difference of the positions: stance
        // (1, -2) puts the secondary at (5, 4).
        position.primaryPosition = {4, 6, 0};
    }
    void Stance(float dx, float dy) { position.secondaryPosition = position.primaryPosition + engine::Vector3{dx, dy, 0}; }
    // Sets stance, part and direction anew for each query, so nothing carries over from the call
    // before. It leaves isMoving true, and a test about resting has to clear it.
    std::string Move(float dx, float dy, int part, engine::Vector3 dir) {
        Stance(dx, dy);
        move.isMoving = true;
        move.activeBodyPart = part;
        move.moveDirection = dir;
        return logic.GetAnimationID();
    }
};

struct MoveCase {
    float dx, dy;
    int part;
    engine::Vector3 dir;
    const char* name;
};

TEST_F(AnimationLogicTest, EveryMoveOfTheTablesAndOnlyThoseHasAName) {
    // Part 0 has the "a" names and part 1 the "b" names. Mirroring a row left to right toggles
    // "_mirror": (1, -1) going right is a4_reverse_mirror, (-1, -1) going left is a4_reverse.
    // Vertical moves in the middle column, such as a5, are their own mirror image.
    const MoveCase named[] = {
        {1, 0, 0, kUp, "a3_reverse_mirror"},    {-1, 0, 0, kUp, "a3_reverse"},
        {1, -1, 0, kRight, "a4_reverse_mirror"}, {1, -1, 0, kUp, "a2_reverse_mirror"},
        {1, -1, 0, kDown, "a3_mirror"},          {0, -1, 0, kRight, "a4"},
        {0, -1, 0, kLeft, "a4_mirror"},          {0, -1, 0, kUp, "a5_reverse"},
        {-1, -1, 0, kLeft, "a4_reverse"},        {-1, -1, 0, kUp, "a2_reverse"},
        {-1, -1, 0, kDown, "a3"},                {1, -2, 0, kRight, "a1_reverse_mirror"},
        {1, -2, 0, kDown, "a2_mirror"},          {0, -2, 0, kRight, "a1"},
        {0, -2, 0, kLeft, "a1_mirror"},          {0, -2, 0, kDown, "a5"},
        {-1, -2, 0, kLeft, "a1_reverse"},        {-1, -2, 0, kDown, "a2"},
        {1, 0, 1, kDown, "b3_reverse_mirror"},   {-1, 0, 1, kDown, "b3_reverse"},
        {1, -1, 1, kLeft, "b4_reverse_mirror"},  {1, -1, 1, kUp, "b3_mirror"},
        {1, -1, 1, kDown, "b2_reverse_mirror"},  {0, -1, 1, kRight, "b4_mirror"},
        {0, -1, 1, kLeft, "b4"},                 {0, -1, 1, kDown, "b5_reverse"},
        {-1, -1, 1, kRight, "b4_reverse"},       {-1, -1, 1, kUp, "b3"},
        {-1, -1, 1, kDown, "b2_reverse"},        {1, -2, 1, kLeft, "b1_reverse_mirror"},
        {1, -2, 1, kUp, "b2_mirror"},            {0, -2, 1, kRight, "b1_mirror"},
        {0, -2, 1, kLeft, "b1"},                 {0, -2, 1, kUp, "b5"},
        {-1, -2, 1, kRight, "b1_reverse"},       {-1, -2, 1, kUp, "b2"},
    };
    int found = 0;
    for (const engine::Vector2 s : names::kStances)
        for (int part = 0; part <= 1; ++part)
            for (const engine::Vector3 dir : names::kDirections) {
                std::string expected = names::kNotFound;
                for (const MoveCase& c : named)
                    if (c.dx == s.x && c.dy == s.y && c.part == part && c.dir == dir) expected = c.name;
                SCOPED_TRACE(expected);
                // Set again before each query, because a found name leaves 1 behind and would hide
                // whether the next call touched the factor.
                logic.speedMultiplier = 0.25f;
                EXPECT_EQ(Move(s.x, s.y, part, dir), expected);
                // A name found resets the speed factor; "NOT FOUND" leaves it.
                EXPECT_EQ(logic.speedMultiplier, expected == names::kNotFound ? 0.25f : 1.0f);
                if (expected != names::kNotFound) {
                    ++found;
                    // Every named move keeps the stance among the eight.
                    EXPECT_GE(names::StanceIndex(names::StanceAfter(s, part, dir)), 0);
                }
            }
    // Catches a row the loops never reach, for example one with a stance outside kStances, and two
    // rows for the same move, which would be counted once.
    EXPECT_EQ(found, static_cast<int>(std::size(named)));
    // Other body parts, other directions, other stances.
    EXPECT_EQ(Move(0, -1, 2, kUp), names::kNotFound);
    EXPECT_EQ(Move(0, -1, 0, engine::Vector3{1, 1, 0}), names::kNotFound);
    // Both positions in one spot, then two columns apart.
    EXPECT_EQ(Move(0, 0, 0, kUp), names::kNotFound);
    EXPECT_EQ(Move(2, -1, 0, kUp), names::kNotFound);
}

TEST_F(AnimationLogicTest, RestAndFinishesByStance) {
    struct Case {
        float dx, dy;
        const char *rest, *top, *altTop, *reject;
    };
    // The two level stances have no plain top but do have an alternative one. The last row is no
    // stance at all.
    const Case cases[] = {
        {1, 0, "rest_10", "NOT FOUND", "topAlt_1-0", "10_Reject"},
        {-1, 0, "rest_-10", "NOT FOUND", "topAlt_-1-0", "-10_Reject"},
        {1, -1, "rest_1-1", "top_1-1", "topAlt_1-1", "1-1_Reject"},
        {-1, -1, "rest_-1-1", "top_-1-1", "topAlt_-1-1", "-1-1_Reject"},
        {1, -2, "rest_1-2", "top_1-2", "topAlt_1-2", "1-2_Reject"},
        {-1, -2, "rest_-1-2", "top_-1-2", "topAlt_-1-2", "-1-2_Reject"},
        {0, -1, "rest_0-1", "top_0-1", "topAlt_0-1", "0-1_Reject"},
        {0, -2, "rest_0-2", "top_0-2", "topAlt_0-2", "0-2_Reject"},
        {0, 1, "NOT FOUND", "NOT FOUND", "NOT FOUND", ""},
    };
    move.isMoving = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        Stance(c.dx, c.dy);
        EXPECT_EQ(logic.GetAnimationID(), c.rest);
        // Set after the rest query and checked before the alternative top, so the check concerns
        // GetTopAnimation alone.
        logic.speedMultiplier = 0.5f;
        EXPECT_EQ(logic.GetTopAnimation(), c.top);
        // The std::string makes this compare text; two char pointers would compare addresses.
        EXPECT_EQ(logic.speedMultiplier, std::string(c.top) == "NOT FOUND" ? 0.5f : 1.0f);
        EXPECT_EQ(logic.GetAltTopAnimation(), c.altTop);
        EXPECT_EQ(names::RejectName({c.dx, c.dy}), c.reject);
    }
}

TEST(AnimationNames, JumpsByDistanceAndDirectionOnly) {
    EXPECT_EQ(names::JumpName(2, kUp), "dyno_vert_2");
    EXPECT_EQ(names::JumpName(2, kLeft), "dyno_left_2");
    EXPECT_EQ(names::JumpName(2, kRight), "dyno_right_2");
    EXPECT_EQ(names::JumpName(3, kUp), "dyno_vert_3");
    EXPECT_EQ(names::JumpName(3, kLeft), "dyno_left_3");
    EXPECT_EQ(names::JumpName(3, kRight), "dyno_right_3");
    // Downward jumps and distances other than 2 and 3 have no dyno name.
    EXPECT_EQ(names::JumpName(2, kDown), "");
    EXPECT_EQ(names::JumpName(1, kUp), "");
    EXPECT_EQ(names::JumpName(4, kUp), "");
}

} // namespace
} // namespace topout

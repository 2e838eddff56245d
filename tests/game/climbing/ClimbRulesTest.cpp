// The rules of a move on one small wall: every way a command is refused, where accepted ones
// land, and the move controller saying the same thing through its log lines and channels.

#include "game/climbing/rules/ClimbRules.h"
#include "game/content/ContentRecords.h"
#include "tests/game/climbing/ClimbWorld.h"

#include <gtest/gtest.h>

namespace climb_test {
namespace {

using topout::climb_rules::Reason;
namespace rules = topout::climb_rules;

// Rows from the top: a top hold, a tiny hold three up from the start, a locked hold (no arrival
// from below) at (1, 2), bare wall at (3, 1), a save hold at (0, 1).
const std::vector<std::string> kWall = {
    "6 . 3 .",
    "1 3 3 .",
    "3 4 3 .",
    "5 3 4 .",
    "3 7 3 3",
};
// Cells count from the bottom left, so (1, 2) is the 4 in the middle row of kWall. MakeRoute gives
// the other cells "0000".
const std::vector<LockAt> kLocks = {{1, 2, "0001"}};

// The move controller's first line about a command, as a reason; a command it says nothing
// about was a jump while jumps are closed (it was still taken as a jump) or held back.
Reason ReasonOfLine(const Journal& journal, bool tookJump) {
    // The first line that matches decides; channel entries and other log lines are passed over.
    for (const std::string& line : journal) {
        if (line == "log:Go for it!") return Reason::Accepted;
        if (line == "log:hold is null") return Reason::NoHold;
        if (line == "log:can't reach") return Reason::OutOfReach;
        if (line == "log:hold not allowed") return Reason::Locked;
        if (line == "log:held back by the lesson") return Reason::Lesson;
        // Only the end of this line is fixed, so the last 18 characters are compared. The minimum
        // of 22 is those 18 plus the "log:" prefix, and it also keeps the subtraction from
        // wrapping below zero on short lines.
        if (line.size() >= 22 && line.compare(line.size() - 18, 18, "hold not climbable") == 0)
            return Reason::NotClimbable;
    }
    return tookJump ? Reason::JumpsNotOpen : Reason::Blocked;
}

// One command: the stance it starts from, the situation around it and the expected outcome. The
// rows are filled by position, so one that sets lessonHeld has to spell out the three flags before
// it. The landing fields are read only for accepted commands, which is why refused rows leave them
// as {}.
struct Case {
    const char* name;
    Vector3 hands, feet;
    int bodyPart;
    Vector3 direction;
    int jumpSize;
    bool jumpsOpen;
    bool blocked;
    Reason reason;
    Vector3 handsAfter, feetAfter;
    bool fall = false, top = false, save = false;
    // The body part a lesson holds back, -1 for none.
    int lessonHeld = -1;
};

class ClimbRules : public ClimbWorld {};

// Each row is judged twice, once by calling Judge directly and once by sending the command through
// the controller's channel. Both answers are held against the same expected reason, so a rule
// changed on one side alone fails here.
TEST_F(ClimbRules, JudgeAndTheMoveControllerAgreeOnEveryKindOfCommand) {
    const topout::RouteRuntime route = MakeRoute(kWall, kLocks);
    // Fills the grid that Judge is given below and that the controller reads through its gridData.
    Load(route);
    const Vector3 L = Vector3::Left(), U = Vector3::Up(), R = Vector3::Right(), D = Vector3::Down();
    // Body part 0 moves the hands and 1 the feet. A jump moves both: two up from hands (1, 1) and
    // feet (1, 0) ends at (1, 3) and (1, 2). Where a jump counts as a step, only the hands go, by
    // one cell: right from (1, 2) with the feet at (2, 1) gives (2, 2), and down from (1, 2) would
    // meet the feet at (1, 1), so it is out of reach. Hands may end two rows above the feet, as at
    // (0, 4) over (0, 2), but not three, as at (1, 4) over (1, 1).
    const Case cases[] = {
        {"hands up from rest", {2, 1, 0}, {2, 0, 0}, 0, U, 1, false, false, Reason::Accepted, {2, 2, 0}, {2, 0, 0}},
        {"feet up under the hands", {2, 2, 0}, {2, 0, 0}, 1, U, 1, false, false, Reason::Accepted, {2, 2, 0},
         {2, 1, 0}},
        {"hands to a save hold", {1, 1, 0}, {1, 0, 0}, 0, L, 1, false, false, Reason::Accepted, {0, 1, 0}, {1, 0, 0},
         false, false, true},
        {"feet off the bottom", {1, 1, 0}, {1, 0, 0}, 1, D, 1, false, false, Reason::NoHold, {}, {}},
        {"hands off the side", {0, 1, 0}, {0, 0, 0}, 0, L, 1, false, false, Reason::NoHold, {}, {}},
        {"hands too far above the feet", {1, 3, 0}, {1, 1, 0}, 0, U, 1, false, false, Reason::OutOfReach, {}, {}},
        {"feet onto the hands", {1, 1, 0}, {1, 0, 0}, 1, U, 1, false, false, Reason::OutOfReach, {}, {}},
        {"into the lock from below", {1, 1, 0}, {1, 0, 0}, 0, U, 1, false, false, Reason::Locked, {}, {}},
        {"into the lock from the side", {0, 2, 0}, {1, 1, 0}, 0, R, 1, false, false, Reason::Accepted, {1, 2, 0},
         {1, 1, 0}},
        {"bare wall", {2, 1, 0}, {2, 0, 0}, 0, R, 1, false, false, Reason::NotClimbable, {}, {}},
        {"held back", {1, 1, 0}, {1, 0, 0}, 0, U, 1, false, true, Reason::Blocked, {}, {}},
        {"feet while a lesson shows the hands", {2, 1, 0}, {2, 0, 0}, 1, R, 1, false, false, Reason::Lesson, {}, {},
         false, false, false, rules::kFeet},
        {"hands while a lesson shows them", {2, 1, 0}, {2, 0, 0}, 0, U, 1, false, false, Reason::Accepted, {2, 2, 0},
         {2, 0, 0}, false, false, false, rules::kFeet},
        {"jump while a lesson shows the feet", {1, 1, 0}, {1, 0, 0}, 0, U, 2, false, false, Reason::Lesson, {}, {},
         false, false, false, rules::kHands},
        {"jump while closed", {1, 1, 0}, {1, 0, 0}, 0, U, 2, false, false, Reason::JumpsNotOpen, {}, {}},
        {"jump of two over the lock", {1, 1, 0}, {1, 0, 0}, 0, U, 2, true, false, Reason::Accepted, {1, 3, 0},
         {1, 2, 0}},
        {"jump onto the tiny hold falls", {0, 1, 0}, {0, 0, 0}, 0, U, 2, true, false, Reason::Accepted, {0, 3, 0},
         {0, 2, 0}, true},
        {"jump down is a step", {1, 2, 0}, {1, 1, 0}, 0, D, 2, true, false, Reason::OutOfReach, {}, {}},
        {"jump out of another stance is a step", {1, 2, 0}, {2, 1, 0}, 0, R, 2, true, false, Reason::Accepted,
         {2, 2, 0}, {2, 1, 0}},
        {"jump onto bare wall", {1, 1, 0}, {1, 0, 0}, 0, U, 3, true, false, Reason::NotClimbable, {}, {}},
        {"jump to the top", {0, 2, 0}, {0, 1, 0}, 0, U, 2, true, false, Reason::Accepted, {0, 4, 0}, {0, 3, 0},
         false, true},
        {"hands onto the top", {0, 3, 0}, {0, 2, 0}, 0, U, 1, false, false, Reason::Accepted, {0, 4, 0}, {0, 2, 0},
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rules::Body body{c.hands, c.feet};
        rules::Situation situation;
        // The controller's positionData is this same pos, so both sides measure reach with one
        // list of stances.
        situation.stances = &pos.validSecondaryRelatives;
        situation.jumpsOpen = c.jumpsOpen;
        situation.blocked = c.blocked;
        situation.lessonHeld = c.lessonHeld;
        const rules::Verdict verdict = rules::Judge(grid, body, {c.bodyPart, c.direction, c.jumpSize}, situation);
        // Compared as text so that a failure prints the reason in words.
        EXPECT_EQ(rules::ReasonText(verdict.reason), std::string(rules::ReasonText(c.reason)));
        if (verdict.accepted()) {
            EXPECT_EQ(verdict.landing.after.hands, c.handsAfter);
            EXPECT_EQ(verdict.landing.after.feet, c.feetAfter);
            EXPECT_EQ(verdict.landing.fall, c.fall);
            EXPECT_EQ(verdict.landing.top, c.top);
            EXPECT_EQ(verdict.landing.save, c.save);
        }

        // Has to come before the settings below: it lifts every block it lists, Falling among
        // them, and clears what the last row left, such as a finished route or a jump size above
        // 1.
        Place(c.hands, c.feet);
        move.canJump = c.jumpsOpen;
        // Falling stands for any reason to hold the climber back; the row only says whether there
        // is one.
        move.SetBlock(topout::MoveBlock::Falling, c.blocked);
        // The table marks "no body part" with -1, while MoveData has its own constant for it.
        // Place does not reset this field, so each row must set it.
        move.lessonHeld = c.lessonHeld < 0 ? topout::MoveData::kNoBodyPart : c.lessonHeld;
        // Empties the journal, so the lines read after the command belong to this row alone.
        Take();
        Command(c.bodyPart, c.direction, c.jumpSize);
        EXPECT_EQ(rules::ReasonText(ReasonOfLine(Take(), move.isJump)), std::string(rules::ReasonText(c.reason)));
        if (verdict.accepted()) {
            // The end positions are checked only after the frame has run and the animation-over
            // channel has been raised.
            FinishMove();
            EXPECT_EQ(pos.primaryPosition, c.handsAfter);
            EXPECT_EQ(pos.secondaryPosition, c.feetAfter);
            // Reaching the top completes the route, and like a fall it leaves the climber unable
            // to move.
            EXPECT_EQ(mc->routeComplete, c.top);
            // A fall stops the climber where it landed.
            EXPECT_EQ(move.CanMove(), !c.fall && !c.top);
        }
    }
}

// The number in each area is its star requirement. IslandSpikes asks for 14, so 13 stars keep
// jumps closed and exactly 14 open them.
TEST(JumpRule, JumpsOpenWithTheStarsOfTheAreaThatTeachesThem) {
    topout::Metadata catalogue;
    catalogue.areas = {{"Alpine", "Alpine", 0}, {"IslandSpikes", "Island Spikes", 14}, {"SeaCliff", "Sea Cliff", 20}};
    EXPECT_FALSE(rules::JumpsOpen(catalogue, 13));
    EXPECT_TRUE(rules::JumpsOpen(catalogue, 14));
    // Alpine comes before the area that teaches jumps and has none; that area itself and SeaCliff
    // after it do. An unknown id counts as having none.
    EXPECT_FALSE(rules::AreaHasJumps(catalogue, "Alpine"));
    EXPECT_TRUE(rules::AreaHasJumps(catalogue, "IslandSpikes"));
    EXPECT_TRUE(rules::AreaHasJumps(catalogue, "SeaCliff"));
    EXPECT_FALSE(rules::AreaHasJumps(catalogue, "Nowhere"));
    // Takes out IslandSpikes, the second entry. SeaCliff stays with its 20 stars, yet 1000 stars
    // open nothing, so the rule hangs on that one area being in the catalogue.
    catalogue.areas.erase(catalogue.areas.begin() + 1);
    EXPECT_FALSE(rules::JumpsOpen(catalogue, 1000)) << "no such area, no jumps";
}

} // namespace
} // namespace climb_test

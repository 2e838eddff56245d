#include "game/solver/RouteSolver.h"

#include "game/climbing/ClimbingTuning.h"
#include "tests/game/climbing/ClimbWorld.h"

#include <gtest/gtest.h>

namespace climb_test {
namespace {

using engine::Vector2;
using topout::RouteContent;
using topout::SolveResult;
using topout::SolverRules;

RouteContent Content(const std::vector<std::string>& rows, const std::vector<LockAt>& locks = {}) {
    const topout::RouteRuntime runtime = MakeRoute(rows, locks);
    RouteContent content;
    content.routeData = runtime;
    content.holdsData = runtime.holds;
    content.routeData.holds = {};
    return content;
}

SolverRules Rules(bool jumps = false, float pace = SolverRules::kDefaultPace) {
    SolverRules rules = SolverRules::From(topout::ClimbingTuning{}, StandardMapping(), jumps);
    rules.secondsPerMove = pace;
    return rules;
}

std::vector<std::string> Texts(const SolveResult& result) {
    std::vector<std::string> texts;
    for (const auto& m : result.moves) texts.push_back(m.Text());
    return texts;
}

// A ladder of large holds through a save hold: the hands reach one row, the feet follow, five
// moves to the top.
const std::vector<std::string> kLadder = {". 6 .", ". 4 .", ". 5 .", ". 7 ."};

TEST(RouteSolver, ClimbsALadderHandsThenFeet) {
    const SolveResult result = topout::SolveRoute(Content(kLadder), Rules());
    ASSERT_TRUE(result.solvable) << result.reason;
    EXPECT_EQ(result.Verdict(), "optimum 5");
    EXPECT_EQ(Texts(result), (std::vector<std::string>{"hands up", "feet up", "hands up", "feet up", "hands up"}));
    ASSERT_EQ(result.hands.size(), 6u);
    EXPECT_EQ(result.hands.back(), Vector2(1, 3));
}

TEST(RouteSolver, JumpsOnlyWhereAllowedAndOnlyTwoCells) {
    // With jumps: two cells up from the rest stance, then a hand to the top.
    const SolveResult ladder = topout::SolveRoute(Content(kLadder), Rules(true));
    EXPECT_EQ(Texts(ladder), (std::vector<std::string>{"jump 2 up", "hands up"}));

    // A gap of one bare row only a jump crosses.
    const std::vector<std::string> gap = {". 6 .", ". 4 .", ". . .", ". 7 ."};
    const SolveResult walled = topout::SolveRoute(Content(gap), Rules(false));
    EXPECT_FALSE(walled.solvable);
    EXPECT_EQ(walled.Verdict(), "unsolvable: no top hold can be reached from the start (1, 0) without jumping; "
                                "a jump would reach it");
    EXPECT_EQ(topout::SolveRoute(Content(gap), Rules(true)).Verdict(), "optimum 2");

    // The top three rows up: a three-cell jump would take one move; the player's jump is two,
    // and the row two up is bare.
    const std::vector<std::string> farTop = {". 6 .", ". . .", ". 4 .", ". 7 ."};
    EXPECT_EQ(Texts(topout::SolveRoute(Content(farTop), Rules(true))),
              (std::vector<std::string>{"hands up", "feet up", "jump 2 up"}));
}

TEST(RouteSolver, NoJumpLandsOnATinyHold) {
    // Landing a jump on the tiny hold two rows up is a fall: the climb jumps from one row up.
    const std::vector<std::string> tiny = {". 6 .", ". 1 .", ". 4 .", ". 7 ."};
    EXPECT_EQ(Texts(topout::SolveRoute(Content(tiny), Rules(true))),
              (std::vector<std::string>{"hands up", "feet up", "jump 2 up"}));
}

struct LockCase {
    const char* name;
    std::vector<std::string> rows;
    LockAt lock;
    int optimum; // -1: the lock leaves no way up
};

TEST(RouteSolver, LocksRefuseTheMoveFromTheirSide) {
    const LockCase cases[] = {
        // Hands up into a hold locked from below.
        {"down", {". 6", ". 7", ". ."}, {1, 2, "0001"}, -1},
        // Hands right into a hold locked on its left; a lock on its right side changes nothing.
        {"left", {"7 6", ". ."}, {1, 1, "1000"}, -1},
        {"right side only", {"7 6", ". ."}, {1, 1, "0010"}, 1},
        // Hands left into a hold locked on its right.
        {"right", {"6 7", ". ."}, {0, 1, "0010"}, -1},
        // Feet step aside, then the hands come down onto a hold locked from above.
        {"up", {". 7", "4 6"}, {1, 0, "0100"}, -1},
        {"up unlocked", {". 7", "4 6"}, {1, 0, "0000"}, 2},
        // A lock that is not exactly 1 blocks nothing.
        {"not one", {". 6", ". 7", ". ."}, {1, 2, "0002"}, 1},
    };
    for (const LockCase& c : cases) {
        const SolveResult result = topout::SolveRoute(Content(c.rows, {c.lock}), Rules(true));
        if (c.optimum < 0) {
            EXPECT_FALSE(result.solvable) << c.name;
        } else {
            EXPECT_EQ(result.optimum, c.optimum) << c.name << ": " << result.Verdict();
        }
    }
}

TEST(RouteSolver, ASearchInSlicesFindsTheSameClimbAsOneInAPiece) {
    const RouteContent route =
        Content({". 6 . .", "4 4 . 4", "4 . 3 4", "3 4 4 .", ". 4 . 3", ". 7 4 ."}, {{1, 4, "0001"}});
    for (bool jumps : {false, true}) {
        const SolveResult whole = topout::SolveRoute(route, Rules(jumps));
        ASSERT_TRUE(whole.solvable) << whole.Verdict();
        topout::RouteSearch sliced(route, Rules(jumps));
        int slices = 1;
        while (!sliced.Advance(1)) ++slices;
        EXPECT_EQ(slices, whole.explored);
        EXPECT_EQ(Texts(sliced.result()), Texts(whole));
        EXPECT_EQ(sliced.result().explored, whole.explored);
    }
}

TEST(RouteSolver, TimedHoldsLastTheMovesThatFitTheirTime) {
    // Tiny holds last 3 s: at one move a second the hands make two moves from each, enough for
    // a foot and a hand; at 1.5 s a move only one, and the climb cannot be made.
    const std::vector<std::string> tiny = {". 6 .", ". 1 .", ". 1 .", ". 7 ."};
    EXPECT_EQ(topout::SolveRoute(Content(tiny), Rules(false, 1.0f)).optimum, 5);
    // However quick the climber, a hold counts a bounded number of moves.
    EXPECT_EQ(topout::SolveRoute(Content(tiny), Rules(false, 1e-9f)).optimum, 5);
    const SolveResult slow = topout::SolveRoute(Content(tiny), Rules(false, 1.5f));
    EXPECT_FALSE(slow.solvable);
    EXPECT_NE(slow.reason.find("no top hold can be reached"), std::string::npos);
}

TEST(RouteSolver, SaysWhyThereIsNoClimb) {
    EXPECT_EQ(topout::SolveRoute(Content({". 4 .", ". 7 ."}), Rules()).Verdict(),
              "unsolvable: the route has no top hold (code 6)");
    EXPECT_EQ(topout::SolveRoute(Content({". 6 .", ". . .", ". 4 ."}), Rules()).Verdict(),
              "unsolvable: the hands start on (0, 1), which is no climbable hold");
    EXPECT_EQ(topout::SolveRoute(Content({"6 . .", ". . .", ". . .", ". . 7"}), Rules(true)).Verdict(),
              "unsolvable: no top hold can be reached from the start (2, 0)");
    RouteContent empty;
    EXPECT_EQ(topout::SolveRoute(empty, Rules()).Verdict(), "unsolvable: the route has no cells");
}

TEST(RouteSolver, SuggestsGoalsWhoseTightestIsTheOptimum) {
    EXPECT_EQ(topout::SuggestStarGoals(5), (std::vector<int>{9, 7, 5}));
    EXPECT_EQ(topout::SuggestStarGoals(30), (std::vector<int>{40, 35, 30}));
}

// A hint's promise: from any position the first move of the search leaves one move fewer to the
// top, and the search from there agrees.
struct FromCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<LockAt> locks;
    Vector2 hands, feet;
};

const std::vector<std::string> kMixed = {". 6 . .", ". 2 4 .", ". . 4 .", "3 . 5 4",
                                         "4 4 . 4", "4 . 3 4", ". 7 4 .", ". 4 . ."};

TEST(RouteSolver, FromAPositionTheFirstMoveLeavesOneFewer) {
    const FromCase cases[] = {
        {"ladder, feet low", kLadder, {}, {1, 1}, {1, -1}},
        {"ladder, on the save", kLadder, {}, {1, 1}, {1, 0}},
        {"mixed, the start", kMixed, {{2, 4, "0001"}}, {1, 1}, {1, 0}},
        {"mixed, feet beside", kMixed, {{2, 4, "0001"}}, {2, 2}, {1, 1}},
        {"mixed, right column low", kMixed, {{2, 4, "0001"}}, {3, 3}, {3, 2}},
        {"mixed, right column", kMixed, {{2, 4, "0001"}}, {3, 4}, {3, 3}},
        {"mixed, over the save", kMixed, {{2, 4, "0001"}}, {2, 5}, {2, 4}},
    };
    for (bool jumps : {false, true})
        for (const FromCase& c : cases) {
            const RouteContent content = Content(c.rows, c.locks);
            const SolveResult here = topout::SolveRouteFrom(content, Rules(jumps), {c.hands, c.feet});
            ASSERT_TRUE(here.solvable) << c.name << ": " << here.reason;
            EXPECT_EQ(here.hands.front(), c.hands) << c.name;
            EXPECT_EQ(here.feet.front(), c.feet) << c.name;
            for (int step = 1; step < here.optimum; ++step) {
                const size_t at = static_cast<size_t>(step);
                const SolveResult next =
                    topout::SolveRouteFrom(content, Rules(jumps), {here.hands[at], here.feet[at]});
                EXPECT_EQ(next.optimum, here.optimum - step) << c.name << " after " << step << " moves";
            }
        }
    // From the start hold it is the search of the whole route.
    const RouteContent mixed = Content(kMixed, {{2, 4, "0001"}});
    EXPECT_EQ(topout::SolveRouteFrom(mixed, Rules(true), {{1, 1}, {1, 0}}).optimum,
              topout::SolveRoute(mixed, Rules(true)).optimum);
}

TEST(RouteSolver, FromAPositionTheHandsHoldHasItsTimeLeft) {
    // Hands on a tiny hold of 3 s at one move a second, feet two rows down: the feet must step
    // up before the hands go on. Fresh, the hold lasts both moves; with 1.5 s left it lasts one,
    // and the hands go back down to the start to take the tiny hold afresh; with nothing left
    // they are falling.
    const std::vector<std::string> tiny = {". 6 .", ". 1 .", ". 1 .", ". 7 ."};
    EXPECT_EQ(topout::SolveRouteFrom(Content(tiny), Rules(), {{1, 1}, {1, -1}}).optimum, 4);
    EXPECT_EQ(topout::SolveRouteFrom(Content(tiny), Rules(), {{1, 1}, {1, -1}, 2.5f}).optimum, 4);
    EXPECT_EQ(topout::SolveRouteFrom(Content(tiny), Rules(), {{1, 1}, {1, -1}, 1.5f}).optimum, 6);
    EXPECT_FALSE(topout::SolveRouteFrom(Content(tiny), Rules(), {{1, 1}, {1, -1}, 0}).solvable);
    // A hold without a timer ignores the time.
    EXPECT_EQ(topout::SolveRouteFrom(Content(kLadder), Rules(), {{1, 0}, {1, -1}, 0}).optimum, 5);
    // A stance the climber cannot take is refused.
    EXPECT_EQ(topout::SolveRouteFrom(Content(kLadder), Rules(), {{1, 0}, {1, 3}}).Verdict(),
              "unsolvable: the feet are not in an allowed stance under the hands");
}

// The solver's moves, played through the move controller, reach the top in that many moves.
class SolverReplay : public ClimbWorld {};

TEST_F(SolverReplay, TheMoveControllerClimbsTheSolversPath) {
    // Two columns with a locked hold, a save hold, a gap only a jump crosses and small holds.
    const std::vector<std::string> rows = {". 6 . .", ". 2 4 .", ". . 4 .", "3 . 5 4",
                                           "4 4 . 4", "4 . 3 4", ". 7 4 .", ". 4 . ."};
    const RouteContent content = Content(rows, {{2, 4, "0001"}});
    const SolveResult result = topout::SolveRoute(content, Rules(true));
    ASSERT_TRUE(result.solvable) << result.reason;

    topout::RouteRuntime route = content.routeData;
    route.holds = content.holdsData;
    Load(route);
    move.canJump = true;
    Frame();
    const Vector2 s = content.holdsData.GetStartPosition();
    Place({s.x, s.y, 0}, {s.x, s.y - 1, 0});
    for (size_t i = 0; i < result.moves.size(); ++i) {
        const auto& m = result.moves[i];
        ASSERT_FALSE(mc->routeComplete) << "topped out early, at move " << i;
        move.jumpSize = 1; // the jump key is let go between jumps
        Command(m.bodyPart, m.direction, m.jump ? 2 : 1);
        ASSERT_TRUE(move.isMoving) << "move " << i << " (" << m.Text() << ") was refused";
        FinishMove();
        EXPECT_EQ(pos.primaryPosition.XY(), result.hands[i + 1]) << "after " << m.Text();
        EXPECT_EQ(pos.secondaryPosition.XY(), result.feet[i + 1]) << "after " << m.Text();
    }
    EXPECT_TRUE(mc->routeComplete);
}

} // namespace
} // namespace climb_test

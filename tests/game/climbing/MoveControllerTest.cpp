/*
 * Drives a move controller over small walls written as text and compares the ordered journal of
 * log lines, bus events and channel raises with what each command should cause. Most tests place
 * hands and feet, issue a command, run a frame so that the animation begins, and then raise the
 * animation-over channel, which commits the move. Until that last step the move data holds the
 * target while the position data still holds the old hand cell. Take empties the journal, so an
 * expectation covers what was recorded since the previous Take. The last two tests use no wall:
 * one formats cells, the other builds its own runtime.
 */
#include "tests/game/climbing/ClimbWorld.h"

#include "engine/scene/GameObject.h"
#include "game/content/ContentManager.h"
#include "game/content/ProgressManager.h"
#include "tests/engine/store/TempDir.h"

#include <gtest/gtest.h>

namespace climb_test {
namespace {

using topout::MoveData;

const Vector3 kLeft = Vector3::Left(), kUp = Vector3::Up(), kRight = Vector3::Right(),
              kDown = Vector3::Down();
const int kHands = MoveData::kHands, kFeet = MoveData::kFeet;

// 5 x 8. Column 2 is a ladder of large holds with a save hold at (2, 4); (3, 3) is locked from
// below; (1, 2) is bare wall, (3, 5) a code without a mapping row, (0, 6) tiny, (2, 7) the top.
//   y7  . . 6 . .
//   y6  1 . 4 . .
//   y5  4 . 4 9 .
//   y4  4 . 5 4 .
//   y3  4 4 4 4 .
//   y2  4 . 4 4 .
//   y1  . . 7 4 .
//   y0  . . 4 . .
const std::vector<std::string> kWall = {
    ". . 6 . .", "1 . 4 . .", "4 . 4 9 .", "4 . 5 4 .", "4 4 4 4 .", "4 0 4 4 .", ". . 7 4 .", ". . 4 . .",
};

// The wall strings run from the top row down, while y counts from the bottom. String 0 is y = 7,
// so string 3, "4 . 5 4 .", is y = 4 and its third entry is the save hold at (2, 4). A row added
// at the bottom shifts every coordinate used below.
class MoveControllerTest : public ClimbWorld {
protected:
    // The base set-up comes first because the steps after it work on the world it prepares. The
    // closing Take throws away whatever the set-up recorded, so a test can compare the whole
    // journal with its own steps.
    void SetUp() override {
        ClimbWorld::SetUp();
        Load(MakeRoute(kWall, {{3, 3, "0001"}}));
        Frame();
        Follow();
        Take();
    }
};

// Walks one accepted move through its three stages: the command, the next frame and the end of the
// animation. The hands go from (2, 2) to (2, 3) while the feet stay at (2, 1).
TEST_F(MoveControllerTest, AcceptedHandMoveRunsInOrderAcrossTheFrameAndTheAnimation) {
    Place({2, 2, 0}, {2, 1, 0});
    Command(kHands, kUp);
    EXPECT_EQ(Take(), (Journal{"log:Go for it!", "bus:SOUND:MOVE", "bus:MOVE:MOVE", "log:execute move"}));
    EXPECT_TRUE(move.isMoving);
    EXPECT_EQ(move.lastPosition, Vector3(2, 2, 0));
    EXPECT_EQ(move.newPosition, Vector3(2, 3, 0));
    // The hands keep their cell until the move is committed.
    EXPECT_EQ(pos.primaryPosition, Vector3(2, 2, 0));

    // The command does not start the animation itself; the next frame does. That gap is what lets
    // a cancel or a fall in the same frame stop it.
    Frame();
    EXPECT_EQ(Take(), (Journal{"log:Begin move", "ch:beginAnimation"}));
    Frame();
    EXPECT_TRUE(Take().empty()) << "the animation starts once";

    animationOver.Raise();
    EXPECT_EQ(Take(), (Journal{"log:controller: animation over", "log:Movement successfully completed"}));
    EXPECT_EQ(pos.primaryPosition, Vector3(2, 3, 0));
    // Feet minus hands: (2, 1) - (2, 3) = (0, -2), so the feet stayed where they were when the
    // hands were committed.
    EXPECT_EQ(pos.GetRelativeFeetPos(), Vector3(0, -2, 0));
    EXPECT_FALSE(move.isMoving);
    EXPECT_TRUE(move.CanMove());
}

// One refused command: the stance before it, the command itself and the complete journal it must
// leave. The name becomes the suffix of the generated test, so it has to be unique and made of
// letters, digits or underscores.
struct Refusal {
    const char* name;
    Vector3 hands, feet;
    int bodyPart;
    Vector3 direction;
    Journal expected;
};

class Refusals : public MoveControllerTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refusals, LogLineAndChannelsInOrderAndNothingElseChanges) {
    const Refusal& r = GetParam();
    Place(r.hands, r.feet);
    // (9, 9) lies off the 5 x 8 wall and matches no target in the table, so finding it unchanged
    // afterwards proves that the refusal wrote no new target.
    move.lastPosition = move.newPosition = {9, 9, 0};
    Command(r.bodyPart, r.direction);
    // The frame runs before the journal is read, so an animation begun for a refused command would
    // show up as an extra entry.
    Frame();
    EXPECT_EQ(Take(), r.expected);
    EXPECT_EQ(pos.primaryPosition, r.hands);
    EXPECT_EQ(pos.secondaryPosition, r.feet);
    EXPECT_EQ(move.newPosition, Vector3(9, 9, 0));
    EXPECT_EQ(move.jumpSize, 1);
    EXPECT_FALSE(move.isMoving);
    EXPECT_TRUE(move.CanMove());
}

// The target is the moving part's cell plus the direction. Feet at (2, 2) going up aim at (2, 3),
// where the hands are; feet at (3, 0) going down aim at (3, -1), off the grid; hands at (3, 4)
// going up aim at (3, 5), whose code 9 has no mapping row. The expected order differs by kind: a
// reach refusal signals its channels before the log line, the others log first.
INSTANTIATE_TEST_SUITE_P(
    EachKind, Refusals,
    ::testing::Values(
        // Feet two rows down already: one more row up leaves them out of reach.
        Refusal{"OutOfReach",
                {2, 3, 0},
                {2, 1, 0},
                kHands,
                kUp,
                {"ch:flashHoldRed", "ch:reject", "log:can't reach"}},
        Refusal{"FeetOntoHands",
                {2, 3, 0},
                {2, 2, 0},
                kFeet,
                kUp,
                {"ch:flashHoldRed", "ch:reject", "log:can't reach"}},
        Refusal{"LockedFromBelow",
                {3, 2, 0},
                {3, 1, 0},
                kHands,
                kUp,
                {"log:hold not allowed", "ch:reject", "ch:flashLock"}},
        // The lock is tested before the reach: a locked hold out of reach reads as locked.
        Refusal{"LockBeforeReach",
                {3, 2, 0},
                {2, 0, 0},
                kHands,
                kUp,
                {"log:hold not allowed", "ch:reject", "ch:flashLock"}},
        Refusal{"OutsideTheGrid", {3, 1, 0}, {3, 0, 0}, kFeet, kDown, {"log:hold is null", "ch:reject"}},
        Refusal{"LeftEdge", {0, 3, 0}, {0, 2, 0}, kHands, kLeft, {"log:hold is null", "ch:reject"}},
        Refusal{"CodeWithoutMapping", {3, 4, 0}, {3, 3, 0}, kHands, kUp, {"log:hold is null", "ch:reject"}},
        Refusal{"BareWall", {2, 3, 0}, {2, 2, 0}, kFeet, kLeft, {"log:hold not climbable", "ch:reject"}},
        Refusal{"UnknownBodyPart",
                {2, 3, 0},
                {2, 2, 0},
                7,
                kUp,
                {"ch:flashHoldRed", "ch:reject", "log:can't reach"}}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(MoveControllerTest, ALockOnlyRefusesItsOwnSide) {
    // (3, 3) is locked from below; from the left it is an ordinary hold.
    Place({2, 3, 0}, {2, 2, 0});
    // Right from (2, 3) is (3, 3), the same cell that the LockedFromBelow case is refused when it
    // comes up from (3, 2).
    Command(kHands, kRight);
    EXPECT_EQ(Take().front(), "log:Go for it!");
}

// Checks two separate reasons for ignoring a command, a block and a finished route. The journal is
// read once at the end, so the one empty check covers both commands.
TEST_F(MoveControllerTest, CommandsWhileBlockedOrAfterTheTopAreIgnoredSilently) {
    Place({2, 2, 0}, {2, 1, 0});
    move.Block(topout::MoveBlock::Falling);
    // Set by hand as a leftover of an earlier jump. The blocked command still clears the flag, yet
    // leaves the size of 2 it was given.
    move.isJump = true;
    Command(kHands, kUp, 2);
    EXPECT_FALSE(move.isJump) << "cleared before anything else";
    EXPECT_EQ(move.jumpSize, 2);

    // Placing the climber again makes it able to move, as the second pass of the tiny hold test
    // also relies on, so from here routeComplete is the one reason left to ignore the command.
    Place({2, 2, 0}, {2, 1, 0});
    mc->routeComplete = true;
    Command(kHands, kUp);
    Frame();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(move.isMoving);
}

TEST_F(MoveControllerTest, CancelMoveInTheSameFrameStartsNoAnimation) {
    Place({2, 2, 0}, {2, 1, 0});
    Command(kHands, kUp);
    // Cancelling falls between the accepted command and the frame that would have begun the
    // animation. The cancel line must also be the last entry, so the frame adds nothing after it.
    mc->CancelMove();
    Frame();
    const Journal j = Take();
    EXPECT_EQ(j.back(), "log:cancelled");
    EXPECT_EQ(std::count(j.begin(), j.end(), "ch:beginAnimation"), 0);
}

// ---------------------------------------------------------------- jumps

TEST_F(MoveControllerTest, JumpFromRestPlacesTheFeetAtOnceAndCostsThePenalty) {
    // The rest stance, with the feet directly below the hands, is what allows a jump. Size 3
    // upwards takes the hands from (2, 1) to (2, 4), and the feet belong one below that, at (2,
    // 3).
    Place({2, 1, 0}, {2, 0, 0});
    move.canJump = true;
    // The hands hold a timed hold, so the landing penalty shows.
    timers.SetTimer(grid.GetPointRefAt({0, 6, 0}));
    // Read before the command so that the later comparison isolates the landing penalty. The tight
    // tolerance also means that the frame in between may not run the timer down.
    const float before = timers.currentTimer;
    Command(kHands, kUp, 3);
    EXPECT_TRUE(move.isJump);
    EXPECT_EQ(move.newPosition, Vector3(2, 4, 0));
    // A jump moves the two parts at different times: the feet are written with the command, the
    // hands wait for the end of the animation as in an ordinary move.
    EXPECT_EQ(pos.secondaryPosition, Vector3(2, 3, 0));
    EXPECT_EQ(pos.primaryPosition, Vector3(2, 1, 0));

    Frame();
    EXPECT_EQ(move.jumpSize, 3) << "the feet under the target keep the charge for the jump animation";
    Take();
    animationOver.Raise();
    EXPECT_EQ(pos.primaryPosition, Vector3(2, 4, 0));
    EXPECT_EQ(pos.secondaryPosition, Vector3(2, 3, 0));
    EXPECT_NEAR(timers.currentTimer, before - 1.0f, 1e-5) << "0.1 x difficultyConstant";
    const Journal j = Take();
    EXPECT_NE(std::find(j.begin(), j.end(), "bus:PENALTY:PENALTY"), j.end());
    EXPECT_EQ(j.back(), "log:Movement successfully completed");
}

// A command with a jump charge that must still be treated as a plain hand move. The hands stand at
// (2, 3) in both cases; firstLine tells whether the move was accepted or refused.
struct NotAJump {
    const char* name;
    Vector3 feet;
    Vector3 direction;
    std::string firstLine;
};

class NotJumps : public MoveControllerTest, public ::testing::WithParamInterface<NotAJump> {};

TEST_P(NotJumps, AreOrdinaryOneCellHandMovesWithTheChargeDropped) {
    const NotAJump& c = GetParam();
    Place({2, 3, 0}, c.feet);
    // Jumps are enabled, so the stance or the direction is what turns the command into an ordinary
    // move, not the jump lock.
    move.canJump = true;
    Command(kHands, c.direction, 3);
    EXPECT_FALSE(move.isJump);
    EXPECT_EQ(move.jumpSize, 1);
    EXPECT_EQ(Take().front(), c.firstLine);
    // The downward case is refused and has no target to check. For the other one the target is (2,
    // 3) + (0, 1) = (2, 4); a charge of 3 that still counted would have aimed at (2, 6).
    if (move.isMoving) {
        EXPECT_EQ(move.newPosition, Vector3(2, 3, 0) + c.direction);
    }
}

// Off the rest stance the hands go one cell up; a downward "jump" is a hand move onto the feet,
// refused for reach (a jump would need no reach test).
INSTANTIATE_TEST_SUITE_P(Cases, NotJumps,
                         ::testing::Values(NotAJump{"StanceOffRest", {3, 2, 0}, kUp, "log:Go for it!"},
                                           NotAJump{"Downwards", {2, 2, 0}, kDown, "ch:flashHoldRed"}),
                         [](const ::testing::TestParamInfo<NotAJump>& info) {
                             return std::string(info.param.name);
                         });

// The stance is at rest and jumps are enabled, so the body part alone rules the jump out. With
// size 2 a jump would aim at (0, 2); the charge must be back at 1 instead.
TEST_F(MoveControllerTest, FeetNeverJump) {
    Place({2, 3, 0}, {2, 2, 0});
    move.canJump = true;
    Command(kFeet, kLeft, 2);
    EXPECT_FALSE(move.isJump);
    EXPECT_EQ(move.jumpSize, 1);
}

// Unlike the refusals above, this one raises no reject channel and writes no log line, and the
// charge of 2 is kept rather than put back to 1.
TEST_F(MoveControllerTest, JumpWhileJumpsAreLockedIsDroppedWithoutAnySignal) {
    Place({2, 1, 0}, {2, 0, 0});
    move.canJump = false;
    Command(kHands, kUp, 2);
    Frame();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(move.jumpSize, 2);
    EXPECT_FALSE(move.isMoving);
}

TEST_F(MoveControllerTest, JumpRefusalsNameTheTargetOrTheLock) {
    move.canJump = true;
    // Two up from (1, 0) is the bare wall at (1, 2).
    Place({1, 0, 0}, {1, -1, 0});
    // A jump's refusal puts the target cell in front of the message, in the CellText form, where
    // the one-cell refusal logs the bare message. The charge is spent even though nothing moved.
    Command(kHands, kUp, 2);
    EXPECT_EQ(Take(), (Journal{"log:(1.0, 2.0, 0.0)hold not climbable", "ch:reject"}));
    EXPECT_EQ(move.jumpSize, 1);

    Place({3, 1, 0}, {3, 0, 0});
    // Two up from (3, 1) is (3, 3). The lock from below holds for a jump as well, although the
    // hands start two cells away rather than next to it.
    Command(kHands, kUp, 2);
    EXPECT_EQ(Take(), (Journal{"log:hold not allowed", "ch:reject", "ch:flashLock"}));

    // A jump needs no reach: nothing else is tested.
    Place({2, 1, 0}, {2, 0, 0});
    Command(kHands, kUp, 2);
    EXPECT_EQ(Take().front(), "log:Go for it!");
}

// On this six-row wall the tiny hold, code 1, is at (2, 3), two above the hands at (2, 1). Landing
// there outside practice ends in a fall, but the fall has two stages: the block and log line come
// at once, the sound when the hold timer runs out.
TEST_F(MoveControllerTest, JumpOntoATinyHoldFallsUnlessPractising) {
    Load(MakeRoute({". . . . .", ". . . . .", ". . 1 . .", ". . . . .", ". . 4 . .", ". . 4 . ."}));
    for (bool practice : {false, true}) {
        SCOPED_TRACE(practice ? "practice" : "no practice");
        // The pass without practice comes first and leaves the climber fallen, so the second pass
        // also shows that placing the climber makes moves possible again.
        timers.practiceMode = practice;
        Place({2, 1, 0}, {2, 0, 0});
        move.canJump = true;
        Command(kHands, kUp, 2);
        FinishMove();
        const Journal j = Take();
        const bool fell = std::find(j.begin(), j.end(), "log:Fall") != j.end();
        EXPECT_EQ(fell, !practice);
        EXPECT_EQ(std::count(j.begin(), j.end(), "bus:SOUND:FALL"), 0) << "the climber still hangs on";
        EXPECT_EQ(move.CanMove(), practice);
        EXPECT_FALSE(move.isMoving);
        // The landing is committed in both passes: even a jump that ends in a fall leaves the
        // hands on the target.
        EXPECT_EQ(pos.primaryPosition, Vector3(2, 3, 0));
    }
    // The cry comes once, when the hold lets go.
    mc->OnHoldTimerOver();
    const Journal letGo = Take();
    EXPECT_EQ(std::count(letGo.begin(), letGo.end(), "bus:SOUND:FALL"), 1);
    // After the fall no command is taken until the climber is put back.
    timers.practiceMode = false;
    // The loop ended in practice mode, where landing causes no fall, so the fall is produced again
    // with practice off before the ignored command is tried.
    Place({2, 1, 0}, {2, 0, 0});
    move.canJump = true;
    Command(kHands, kUp, 2);
    FinishMove();
    Take();
    Command(kHands, kDown);
    EXPECT_TRUE(Take().empty());
}

// ---------------------------------------------------------------- saves, scenic view, top

TEST_F(MoveControllerTest, SaveHoldRaisesSaveAndVistaForTheHandsOnly) {
    Place({2, 3, 0}, {2, 2, 0});
    Command(kHands, kUp);
    FinishMove();
    // The whole journal of a move onto a save hold. The save channel and the view event come after
    // the animation has ended and before the completion line.
    EXPECT_EQ(Take(),
              (Journal{"log:Go for it!", "bus:SOUND:MOVE", "bus:MOVE:MOVE", "log:execute move",
                       "log:Begin move", "ch:beginAnimation", "log:controller: animation over", "ch:saveHold",
                       "bus:ENABLE_VISTA:True", "log:Movement successfully completed"}));

    // Leaving the save hold with the hands switches the view off.
    Command(kHands, kRight);
    FinishMove();
    Journal j = Take();
    EXPECT_NE(std::find(j.begin(), j.end(), "bus:DISABLE_VISTA:True"), j.end());
    EXPECT_EQ(std::count(j.begin(), j.end(), "ch:saveHold"), 0);

    // Feet arriving on the save hold raise nothing.
    for (int i = 0; i < 2; ++i) {
        // Two steps take the feet from (2, 2) over (2, 3) to the save hold at (2, 4). The hands
        // have already moved off to (3, 4), so the cell is free.
        Command(kFeet, kUp);
        FinishMove();
    }
    EXPECT_EQ(pos.secondaryPosition, Vector3(2, 4, 0));
    j = Take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "ch:saveHold"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "bus:ENABLE_VISTA:True"), 0);
}

// The wall has three rows: the hands start on the save hold at (2, 1) and the top is (2, 2), so
// one move both leaves a save hold and finishes the route.
TEST_F(MoveControllerTest, TopFromASaveHoldDisablesTheViewThenSavesAndCompletes) {
    Load(MakeRoute({". . 6 . .", ". . 5 . .", ". . 4 . ."}));
    Place({2, 1, 0}, {2, 0, 0});
    Command(kHands, kUp);
    FinishMove();
    const Journal j = Take();
    // The last four entries are enough: they show that the completion line of an ordinary move
    // does not follow the complete channel. The journal must hold at least four entries for this
    // range to be valid.
    const Journal tail(j.end() - 4, j.end());
    EXPECT_EQ(tail, (Journal{"log:controller: animation over", "bus:DISABLE_VISTA:True", "ch:saveHold",
                             "ch:complete"}));
    EXPECT_TRUE(mc->routeComplete);
    // After the top the move stays marked as running, which together with the block keeps later
    // commands out.
    EXPECT_TRUE(move.isMoving);
    EXPECT_FALSE(move.CanMove());
    EXPECT_EQ(pos.primaryPosition, Vector3(2, 2, 0));
    Command(kFeet, kUp);
    EXPECT_TRUE(Take().empty());
}

TEST_F(MoveControllerTest, FeetOnTheTopHoldDoNotFinish) {
    Load(MakeRoute({". . 6 6 .", ". . 4 4 .", ". . 4 . ."}));
    // The hands are placed on a top hold directly, without a move, and the feet then step from (2,
    // 1) to the other top hold at (2, 2). Neither counts as topping out, which takes an arrival of
    // the hands.
    Place({3, 2, 0}, {2, 1, 0});
    Command(kFeet, kUp);
    FinishMove();
    EXPECT_FALSE(mc->routeComplete);
    EXPECT_TRUE(move.CanMove());
}

// ---------------------------------------------------------------- start, fall, restart

TEST_F(MoveControllerTest, StartPlacesTheClimberAndAFallStopsEverything) {
    // Every value set up to the call is a leftover that OnStartRoute has to clear or replace; a
    // new piece of per-climb state belongs in this list too.
    start.primaryStartingPosition = {2, 1, 0};
    start.secondaryStartingPosition = {2, 0, 0};
    // The intro is over (the route controller's to clear); the last climb fell and topped.
    move.Unblock(topout::MoveBlock::Intro);
    move.Block(topout::MoveBlock::Falling);
    move.Block(topout::MoveBlock::Complete);
    move.isMoving = true;
    move.isJump = true;
    move.jumpSize = 3;
    move.moveDirection = kUp;
    mc->routeComplete = true;
    mc->OnStartRoute();
    EXPECT_TRUE(move.CanMove());
    EXPECT_FALSE(move.isMoving);
    EXPECT_FALSE(mc->routeComplete);
    EXPECT_EQ(move.jumpSize, 1);
    EXPECT_EQ(move.moveDirection, Vector3::Zero());
    EXPECT_EQ(pos.primaryPosition, Vector3(2, 1, 0));
    EXPECT_EQ(pos.secondaryPosition, Vector3(2, 0, 0)) << "a jump of the last climb does not move the feet";
    EXPECT_EQ(move.lastPosition, Vector3(2, 1, 0));
    EXPECT_EQ(move.newPosition, Vector3(2, 1, 0));

    Command(kHands, kUp);
    // The timer runs out after the command was accepted but before the frame that would begin its
    // animation. The fall sound being the last entry shows that the pending start was dropped.
    mc->OnHoldTimerOver();
    Frame();
    EXPECT_EQ(Take().back(), "bus:SOUND:FALL") << "the accepted move gets no animation start";
    EXPECT_FALSE(move.CanMove());
    EXPECT_FALSE(move.isMoving);
}

TEST_F(MoveControllerTest, RestartPutsTheClimberOnTheLatestSave) {
    pos.latestSavePosition = {2, 4, 0};
    // The climber starts away from the save so that both positions have to change. The restart
    // stores only the hands' save cell as its source, and the feet are put one below it: (2, 4)
    // gives (2, 3).
    Place({0, 5, 0}, {0, 4, 0});
    move.Block(topout::MoveBlock::Falling);
    mc->OnRestartRoute();
    EXPECT_EQ(Take(), (Journal{"bus:ENABLE_VISTA:True", "bus:PLAYER_RESET_TO_LAST_SAVEHOLD:True"}));
    EXPECT_EQ(pos.primaryPosition, Vector3(2, 4, 0));
    EXPECT_EQ(pos.secondaryPosition, Vector3(2, 3, 0));
    EXPECT_EQ(move.newPosition, Vector3(2, 4, 0));
    EXPECT_TRUE(move.CanMove());
}

TEST(MoveControllerCellText, OneDecimalEachAndNoNegativeZero) {
    EXPECT_EQ(topout::MoveController::CellText({2, 5, 0}), "(2.0, 5.0, 0.0)");
    // The -0.0f component must print without its sign, and 7.3f must round to one decimal rather
    // than show its binary error.
    EXPECT_EQ(topout::MoveController::CellText({-1, 7.3f, -0.0f}), "(-1.0, 7.3, 0.0)");
}

// ---------------------------------------------------------------- jump enabling

TEST(MoveControllerJumping, StartClimbAsksTheProgressKeeperForIslandSpikes) {
    // Declared before the runtime and therefore destroyed after it, so the data directory outlives
    // everything that may still use it.
    store_test::TempDir tmp;
    engine::RuntimeOptions options;
    options.dataDir = tmp / "data";
    options.assetsDir = TOPOUT_ASSETS_DIR;
    options.deterministicFiles = true;
    engine::Runtime rt(options);
    engine::ScopedLogCapture log;
    engine::GameObject& managers = rt.CreateObject("Managers");
    managers.AddComponent<topout::EventManager>();
    managers.AddComponent<topout::ContentManager>();
    managers.AddComponent<topout::ProgressManager>();
    MoveData& move = rt.Asset<MoveData>("moveData");
    auto& mc = rt.CreateObject("Climber").AddComponent<topout::MoveController>();
    mc.moveData = &move;
    rt.Frame(1.0 / 60);
    rt.Frame(1.0 / 60);

    // Starts from the opposite value, so the false afterwards proves that START_CLIMB writes the
    // flag and does not just leave it alone.
    move.canJump = true;
    topout::EventManager::TriggerEvent(topout::EventManager::START_CLIMB);
    EXPECT_FALSE(move.canJump);
    EXPECT_TRUE(log.sink.Contains("jumpEnabler: False"));

    topout::ProgressManager::UnlockAll();
    topout::EventManager::TriggerEvent(topout::EventManager::START_CLIMB);
    EXPECT_TRUE(move.canJump);
    EXPECT_TRUE(log.sink.Contains("jumpEnabler: True"));
}

} // namespace
} // namespace climb_test

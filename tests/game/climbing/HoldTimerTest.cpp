/*
 * Runs the hold timer frame by frame and checks countdown, refill, penalty, pause and practice. A
 * grab writes the target cell to the move record and calls OnTimerTrigger, which finds the grid
 * point, looks up or adds its entry in the shared HoldTimerData and starts counting. Later frames
 * run the current hold down, refill the ones left behind and update the widget's fill. Events and
 * log lines land in a journal that Take returns and empties, so tests read it right after the step
 * they check.
 */
#include "tests/game/climbing/ClimbWorld.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/climbing/timers/HoldTimerController.h"
#include "game/climbing/timers/HoldTimerUI.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace climb_test {
namespace {

using topout::EventManager;

// One row of holds: two small ones (5 s each), a large one (untimed) and a tiny one (3 s).
class HoldTimerTest : public ClimbWorld {
protected:
    static constexpr float kTick = 0.05f;
    topout::GameEvent& timeOver = rt.Asset<topout::GameEvent>("timeOver");
    topout::HoldTimerController* htc = nullptr;
    topout::HoldTimerUI* ui = nullptr;
    engine::Image* fill = nullptr;

    // Columns 0 to 3 match the route "2 2 4 1" loaded below. A hold's time is its difficulty times
    // the constant, so code 2 gives 0.5 x 10 = 5 s.
    const Vector3 smallA{0, 0, 0}, smallB{1, 0, 0}, large{2, 0, 0}, tiny{3, 0, 0};

    void SetUp() override {
        ClimbWorld::SetUp();
        Load(MakeRoute({"2 2 4 1"}));
        {
            engine::Runtime::Batch batch(rt);
            engine::GameObject& widget = rt.CreateObject("TimerWidget");
            ui = &widget.AddComponent<topout::HoldTimerUI>();
            fill = &widget.AddComponent<engine::Image>();
            ui->holdTimerData = &timers;
            ui->positionData = &pos;
            ui->fillImage = fill;
            engine::GameObject& object = rt.CreateObject("HoldTimer");
            htc = &object.AddComponent<topout::HoldTimerController>();
            htc->ui = ui;
            htc->holdTimerData = &timers;
            htc->timeOverEvent = &timeOver;
            htc->gridData = &grid;
            htc->positionData = &pos;
            htc->moveData = &move;
            Answer(object, timeOver, [this] { journal.push_back("ch:timeOver"); });
        }
        // A frame of zero length runs the new components once without using up any hold time.
        Frame(0);
        Follow({EventManager::TIMER_PENALTY});
        // Drops what the set-up put in the journal, so each test starts with an empty one.
        Take();
        // While the intro block is in place CanMove is false, and the loop that waits for the time
        // to run out would end at once.
        move.Unblock(topout::MoveBlock::Intro);
    }

    void Run(float seconds) {
        // Summed float ticks do not land exactly on the target. The small margin keeps a rounding
        // error from adding one more tick, so 2 s is 40 frames.
        for (float t = 0; t < seconds - 1e-4f; t += kTick)
            Frame(kTick);
    }

    // A hand move onto the cell (the trigger is wired to each move).
    void Grab(Vector3 cell) {
        // Both fields must be set before the trigger, because the controller reads the body part
        // and the target from the move record.
        move.activeBodyPart = topout::MoveData::kHands;
        move.newPosition = cell;
        htc->OnTimerTrigger();
    }

    // Matches by point identity and not by cell, so an entry made on an earlier grid is not found.
    // Returns null when the hold has no entry. The entry stays owned by the timer record, so the
    // pointer is good only until that entry is removed.
    const topout::HoldTimerData::PointTimer* EntryFor(Vector3 cell) const {
        const topout::PointRef point = grid.GetPointRefAt(cell);
        for (const auto& e : timers.pointTimers)
            if (e->point == point) return e.get();
        return nullptr;
    }
};

TEST_F(HoldTimerTest, FirstGrabShowsTheFullTimeAndRemembersATenthLess) {
    EXPECT_TRUE(timers.timerObjectRef.Get() == &htc->gameObject());
    Grab(smallA);
    EXPECT_TRUE(timers.timerIsOn);
    EXPECT_FLOAT_EQ(timers.currentTimer, 5);
    EXPECT_FLOAT_EQ(timers.currentTotalTime, 5);
    ASSERT_EQ(timers.pointTimers.size(), 1u);
    // Two clocks run for a held point: the one on show and the remembered one, which stays 0.1 s
    // behind. Leaving and returning therefore costs a tenth even without waiting.
    EXPECT_FLOAT_EQ(timers.pointTimers[0]->timer, 4.9f);
    EXPECT_FLOAT_EQ(timers.pointTimers[0]->maxTime, 5);
    EXPECT_EQ(timers.currentPosition, smallA);
    EXPECT_EQ(ui->transform().position(), Vector3(0, 0, -1));
}

TEST_F(HoldTimerTest, ALeftHoldRefillsSlowlyAndResumesWhereItGotTo) {
    Grab(smallA);
    Run(2);
    EXPECT_NEAR(timers.currentTimer, 3, 1e-4);
    EXPECT_NEAR(EntryFor(smallA)->timer, 2.9f, 1e-4);

    Grab(smallB);
    Run(1);
    // 2.9 s were left, and one second away adds 0.8.
    EXPECT_NEAR(EntryFor(smallA)->timer, 3.7f, 1e-4) << "refilled at 0.8 x time";
    EXPECT_NEAR(timers.currentTimer, 4, 1e-4);

    Grab(smallA);
    EXPECT_NEAR(timers.currentTimer, 3.7f, 1e-4);
    EXPECT_FLOAT_EQ(timers.currentTotalTime, 5);
    Frame(0);
    // The fill shows the share of time used up, here 1 - 3.7 / 5 = 0.26.
    EXPECT_NEAR(fill->fillAmount, 1 - 3.7f / 5, 1e-4);
}

TEST_F(HoldTimerTest, AFullyRefilledHoldIsForgottenAndStartsFresh) {
    Grab(smallA);
    // Leaves 4.9 - 0.5 = 4.4 s remembered. The missing 0.6 s takes 0.6 / 0.8 = 0.75 s to refill,
    // so the entry is still there after 0.7 s and gone after 0.9 s.
    Run(0.5f);
    Grab(large);
    Run(0.7f);
    EXPECT_NE(EntryFor(smallA), nullptr) << "still filling";
    Run(0.2f);
    EXPECT_EQ(EntryFor(smallA), nullptr);
    EXPECT_TRUE(timers.pointTimers.empty());
    Grab(smallA);
    EXPECT_FLOAT_EQ(timers.currentTimer, 5);
    EXPECT_FLOAT_EQ(EntryFor(smallA)->timer, 4.9f);
}

TEST_F(HoldTimerTest, UntimedHoldsDoNotCountAndTakeNoPenalty) {
    Grab(large);
    EXPECT_FALSE(timers.timerIsOn);
    // 1 is the resting value for an untimed hold. With no current entry a penalty has nothing to
    // reduce, so it is neither applied nor announced.
    EXPECT_FLOAT_EQ(timers.currentTimer, 1);
    EXPECT_EQ(timers.currentPointTimer, nullptr);
    Run(3);
    EXPECT_FLOAT_EQ(timers.currentTimer, 1);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0);
    timers.GivePenalty(1);
    EXPECT_FLOAT_EQ(timers.currentTimer, 1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(HoldTimerTest, PenaltyComesOffBothTimersAndIsAnnounced) {
    Grab(smallA);
    // A difficulty of 0.1 converts to 0.1 x 10 = 1 s, which comes off the 5 on show and the
    // remembered 4.9.
    timers.GivePenalty(timers.ConvertDifficultyToTime(0.1f));
    EXPECT_FLOAT_EQ(timers.currentTimer, 4);
    EXPECT_FLOAT_EQ(EntryFor(smallA)->timer, 3.9f);
    EXPECT_EQ(Take(), (Journal{"log:penalty", "bus:PENALTY:PENALTY"}));
}

TEST_F(HoldTimerTest, RunningOutStopsTheClimberAtOnceAndFallsOnceATenthLater) {
    Grab(tiny);
    move.moveDirection = Vector3::Up();
    float elapsed = 0;
    // The limit of 5 s ends the loop if the climber is never stopped, so a failure cannot hang the
    // test.
    while (move.CanMove() && elapsed < 5) {
        Frame(kTick);
        elapsed += kTick;
    }
    // The margin of just over one tick allows for rounding in some sixty float additions.
    EXPECT_NEAR(elapsed, 3.05f, 0.06f);
    EXPECT_FALSE(move.CanMove());
    EXPECT_EQ(move.moveDirection, Vector3::Zero());
    EXPECT_FALSE(timers.timerIsOn);
    EXPECT_TRUE(htc->freezeTimer);
    EXPECT_TRUE(Take().empty());
    // Two frames of 0.06 s straddle the delay: 0.06 is still short of 0.1, and 0.12 is past it.
    Frame(0.06f);
    EXPECT_TRUE(Take().empty()) << "not before 0.1 s";
    Frame(0.06f);
    EXPECT_EQ(Take(), (Journal{"ch:timeOver"}));
    Run(2);
    EXPECT_TRUE(Take().empty()) << "exactly once";

    // Until the climber is back on the save, moves do not pick a hold.
    Grab(smallA);
    EXPECT_EQ(timers.currentPosition, tiny);
    // This event lifts the freeze set when the time ran out. Until then the grab above leaves the
    // current position on the tiny hold.
    EventManager::TriggerEvent(EventManager::PLAYER_RESET_TO_LAST_SAVEHOLD);
    EXPECT_EQ(Take(), (Journal{"log:unfreezing timer"}));
    Grab(smallA);
    EXPECT_EQ(timers.currentPosition, smallA);
}

TEST_F(HoldTimerTest, PauseStopsCountdownAndRefillUntilResumed) {
    Grab(smallA);
    Run(1);
    Grab(smallB);
    EventManager::TriggerEvent(EventManager::PAUSE_GAME, topout::PauseChange::Pause);
    EXPECT_TRUE(timers.timerDisabled);
    Run(1);
    // Hold B was grabbed just before the pause and keeps its full 5 s, while A stays at 3.9 s and
    // does not refill. After the resume, one second takes B to 4 and A to 3.9 + 0.8 = 4.7.
    EXPECT_NEAR(timers.currentTimer, 5, 1e-4);
    EXPECT_NEAR(EntryFor(smallA)->timer, 3.9f, 1e-4);

    EventManager::TriggerEvent(EventManager::PAUSE_GAME, topout::PauseChange::Resume);
    EXPECT_FALSE(timers.timerDisabled);
    Run(1);
    EXPECT_NEAR(timers.currentTimer, 4, 1e-4);
    EXPECT_NEAR(EntryFor(smallA)->timer, 4.7f, 1e-4);

    // A paused timer takes no new hold.
    timers.PauseTimer();
    Take();
    Grab(tiny);
    EXPECT_EQ(Take(), (Journal{"log:Timer currently disabled"}));
    timers.ResumeTimer();
    EXPECT_TRUE(timers.timerIsOn);
    EXPECT_FALSE(timers.timerDisabled);
}

TEST_F(HoldTimerTest, FeetMovesReselectTheHandsHoldAtItsRememberedTime) {
    Grab(smallA);
    Run(1);
    // 0.5 is a marker: a hand grab would reset the fill, so finding it unchanged shows that a feet
    // move does not.
    fill->fillAmount = 0.5f;
    pos.primaryPosition = smallA;
    move.activeBodyPart = topout::MoveData::kFeet;
    move.newPosition = large; // where the feet go; the hands' hold counts
    htc->OnTimerTrigger();
    // The remembered 4.9 - 1 = 3.9 s is taken up again, not the 4 s that were on show.
    EXPECT_NEAR(timers.currentTimer, 3.9f, 1e-4);
    EXPECT_EQ(timers.currentPosition, smallA);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.5f) << "only a hand hold starts the fill again";
}

TEST_F(HoldTimerTest, PracticeMarksTheRunAndNothingCountsDown) {
    timers.PracticeMode(true);
    EXPECT_TRUE(climbing.practiceRun);
    Grab(tiny);
    Run(5);
    EXPECT_TRUE(move.CanMove());
    EXPECT_FLOAT_EQ(timers.currentTimer, 3);

    // Leaving practice on a timed hold gives it three seconds; the run stays marked.
    timers.PracticeMode(false);
    EXPECT_TRUE(timers.timerIsOn);
    EXPECT_FLOAT_EQ(timers.currentTimer, 3);
    EXPECT_TRUE(climbing.practiceRun);

    // On an untimed hold nothing counts down afterwards.
    timers.PracticeMode(true);
    Grab(large);
    timers.PracticeMode(false);
    // The resting value of 1 must not start counting here. It would run out within the four
    // seconds that follow and block the climber.
    EXPECT_FALSE(timers.timerIsOn);
    Run(4);
    EXPECT_TRUE(move.CanMove());
}

TEST_F(HoldTimerTest, ClimbStartTakesTheHandsHoldAndClearsThePause) {
    timers.PauseTimer();
    fill->fillAmount = 0.7f;
    // The start of a climb takes its hold from the hands' position, not from the move target that
    // a grab uses.
    pos.primaryPosition = smallB;
    htc->OnRouteStart();
    EXPECT_FALSE(timers.timerDisabled);
    EXPECT_TRUE(timers.timerIsOn);
    EXPECT_EQ(timers.currentPosition, smallB);
    EXPECT_EQ(ui->transform().position(), Vector3(1, 0, -1));
    EXPECT_FLOAT_EQ(fill->fillAmount, 0);
    Run(1);
    // One second of five has gone, so a fifth is filled.
    EXPECT_NEAR(fill->fillAmount, 0.2f, 1e-4);

    timers.ClearActiveTimers();
    EXPECT_EQ(timers.currentPointTimer, nullptr);
    EXPECT_TRUE(timers.pointTimers.empty());
}

TEST_F(HoldTimerTest, HoldsOfAnEarlierGridAreNeverCurrentAgain) {
    Grab(smallA);
    Run(1);
    // Reloading the same route creates new points. The old entry at 3.9 s belongs to a point that
    // is no longer in the grid, so the grab adds a second entry with the full time.
    Load(MakeRoute({"2 2 4 1"}));
    Grab(smallA);
    EXPECT_FLOAT_EQ(timers.currentTimer, 5) << "the same cell of a new grid is a new hold";
    EXPECT_EQ(timers.pointTimers.size(), 2u);
}

TEST_F(HoldTimerTest, NoHoldIsLogged) {
    // Cell (9, 9) lies outside the 4 x 1 grid, so there is no point to time and the grab ends with
    // a log line.
    Grab({9, 9, 0});
    EXPECT_EQ(Take(), (Journal{"log:No hold"}));
}

} // namespace
} // namespace climb_test

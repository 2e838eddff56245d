/*
 * Drives two tutorial lessons by hand and reads the words they put on the right-hand card. Each
 * fixture wires a lesson manager and a text prompt onto one object and gives the manager plain
 * data structs that the fixture owns. A test writes a position into such a struct, calls the
 * lesson's handler or triggers a bus event, then runs frames so that the prompt can show its
 * words. The texts are therefore checked after a run, not straight after the call.
 */
#include "game/tutorial/TutorialLessons.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/core/EventManager.h"
#include "game/tutorial/TutorialTextPrompt.h"

#include <gtest/gtest.h>

namespace topout {
namespace {

// The jump lesson on a route that opens with jumps of its own: the lesson starts at (2, 5).
class JumpLesson : public ::testing::Test {
protected:
    engine::Runtime rt;
    PositionData position;
    MoveData move;
    TutorialJumpManager* lesson = nullptr;
    engine::Text* words = nullptr;

    JumpLesson() {
        engine::Runtime::Batch batch(rt);
        rt.CreateObject("Bus").AddComponent<EventManager>();
        engine::GameObject& object = rt.CreateObject("Tutorial_flight_school");
        auto& prompt = object.AddComponent<TutorialTextPrompt>();
        engine::GameObject& card = rt.CreateObject("RightCard");
        prompt.rightCanvas = card.AddComponent<engine::CanvasGroup>().refAs<engine::CanvasGroup>();
        words = &rt.CreateObject("RightText").AddComponent<engine::Text>();
        prompt.rightText = {words->refAs<engine::Text>()};
        lesson = &object.AddComponent<TutorialJumpManager>();
        lesson->jumpTrigger = {2, 5};
        lesson->position = &position;
        lesson->moveData = &move;
    }
    // The position is written before OnMove is called, because the handler takes no arguments and
    // has to find the new hold in the shared data.
    void HandsTo(float x, float y) {
        position.primaryPosition = {x, y, 0};
        lesson->OnMove();
    }
    // Time passes in whole frames of 1/60 s, so Run(2) is about 120 frames; rounding in the
    // running sum may add one more.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            rt.Frame(1.0 / 60);
    }
};

TEST_F(JumpLesson, OnlyTheJumpsAfterTheLessonBeganEndItsHints) {
    // Two jumps on the way up, before the lesson's hold.
    HandsTo(2, 3);
    // The hands are at (2, 3), short of the trigger at (2, 5), so these two jumps must not count.
    // If they did, the lesson would already have its two jumps on arrival and the hint below would
    // not stay.
    lesson->OnJump();
    lesson->OnJump();
    HandsTo(2, 5);
    Run(2);
    EXPECT_EQ(words->text, "HOLD Space, then");

    // The count begins here: after the first jump the hint stays, after the second the text moves
    // on to "Keep jumping!".
    lesson->OnJump();
    Run(2);
    EXPECT_EQ(words->text, "HOLD Space, then") << "one jump of the lesson is not yet the end";
    lesson->OnJump();
    Run(2);
    EXPECT_EQ(words->text, "Keep jumping!");
}

// The timer lesson on its hold (3, 7): "Uh oh.", the hold runs out, "Move quickly!" at the start.
class TimerLesson : public ::testing::Test {
protected:
    engine::Runtime rt;
    MoveData move;
    HoldTimerData timers;
    TutorialTimerManager* lesson = nullptr;
    engine::CanvasGroup* card = nullptr;
    engine::Text* words = nullptr;

    TimerLesson() {
        {
            // The bus gets a batch of its own, closed before the lesson's batch opens, so the
            // event manager is set up ahead of the objects that depend on it.
            engine::Runtime::Batch bus(rt);
            rt.CreateObject("Bus").AddComponent<EventManager>();
        }
        engine::Runtime::Batch batch(rt);
        engine::GameObject& object = rt.CreateObject("Tutorial_flight_school");
        auto& prompt = object.AddComponent<TutorialTextPrompt>();
        card = &rt.CreateObject("RightCard").AddComponent<engine::CanvasGroup>();
        prompt.rightCanvas = card->refAs<engine::CanvasGroup>();
        words = &rt.CreateObject("RightText").AddComponent<engine::Text>();
        prompt.rightText = {words->refAs<engine::Text>()};
        lesson = &object.AddComponent<TutorialTimerManager>();
        lesson->timerTrigger = {3, 7};
        // The tests use this flag as the mark of progress: it is still true after an early restart
        // and false once the lesson has been seen to its end.
        lesson->timersOff = true;
        lesson->moveData = &move;
        lesson->holdTimerData = &timers;
    }
    void ReachTheHold() {
        // This lesson is given the hold through the move's newPosition, where the jump lesson
        // reads the position data.
        move.newPosition = {3, 7, 0};
        lesson->OnMove();
        Run(2);
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            rt.Frame(1.0 / 60);
    }
};

TEST_F(TimerLesson, ARestartBeforeTheHoldRanOutTakesTheWordsAwayAndTheLessonWaitsAgain) {
    ReachTheHold();
    ASSERT_EQ(words->text, "Uh oh.");
    // The restart comes while "Uh oh." is showing, before OnRestart has been called, so the lesson
    // counts as unfinished and has to be able to start over.
    EventManager::TriggerEvent(EventManager::START_CLIMB);
    Run(2);
    EXPECT_FLOAT_EQ(card->alpha, 0) << "no \"Uh oh.\" over the new attempt";
    EXPECT_TRUE(lesson->timersOff);

    ReachTheHold();
    EXPECT_EQ(words->text, "Uh oh.") << "the lesson comes again on its hold";
    EXPECT_FLOAT_EQ(card->alpha, 1);

    // Seen to its end, a later restart leaves it done.
    lesson->OnRestart();
    // The same event as before now comes after OnRestart, and the flag must stay false instead of
    // going back to waiting.
    EventManager::TriggerEvent(EventManager::START_CLIMB);
    Run(2);
    EXPECT_FALSE(lesson->timersOff);
}

} // namespace
} // namespace topout

#include "game/tutorial/TutorialLessons.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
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
    void HandsTo(float x, float y) {
        position.primaryPosition = {x, y, 0};
        lesson->OnMove();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            rt.Frame(1.0 / 60);
    }
};

TEST_F(JumpLesson, OnlyTheJumpsAfterTheLessonBeganEndItsHints) {
    // Two jumps on the way up, before the lesson's hold.
    HandsTo(2, 3);
    lesson->OnJump();
    lesson->OnJump();
    HandsTo(2, 5);
    Run(2);
    EXPECT_EQ(words->text, "HOLD Space, then");

    lesson->OnJump();
    Run(2);
    EXPECT_EQ(words->text, "HOLD Space, then") << "one jump of the lesson is not yet the end";
    lesson->OnJump();
    Run(2);
    EXPECT_EQ(words->text, "Keep jumping!");
}

} // namespace
} // namespace topout

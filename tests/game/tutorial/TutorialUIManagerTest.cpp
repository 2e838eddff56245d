/*
 * Watches how a lesson's canvas fades with the game's pages and how the side indicators flash. The
 * tests trigger bus events or call the manager, run frames for a set time and read the alpha
 * values. Whether the climb's page brings the lesson back depends on earlier events: after a
 * completed route it stays hidden until START_CLIMB has come.
 */
#include "game/tutorial/TutorialUIManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/EventManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace topout {
namespace {

// A lesson object with its canvas, shown.
class LessonDisplay : public ::testing::Test {
protected:
    engine::Runtime rt;
    TutorialUIManager* ui = nullptr;
    engine::CanvasGroup* canvas = nullptr;

    LessonDisplay() {
        engine::Runtime::Batch batch(rt);
        rt.CreateObject("Bus").AddComponent<EventManager>();
        engine::GameObject& lesson = rt.CreateObject("Tutorial_route");
        engine::GameObject& child = rt.CreateObject("TutorialCanvas");
        child.SetParent(&lesson);
        canvas = &child.AddComponent<engine::CanvasGroup>();
        ui = &lesson.AddComponent<TutorialUIManager>();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            rt.Frame(1.0 / 60);
    }
};

TEST_F(LessonDisplay, AnotherPageHidesTheLessonAndTheClimbsPageBringsItBack) {
    Run(0.1);
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "PAUSE_MENU");
    // Two checks bound the fade: still above 0.2 after half a second, and fully gone after 1.2
    // seconds.
    Run(0.5);
    EXPECT_GT(canvas->alpha, 0.2f) << "a fade of about a second";
    Run(0.7);
    EXPECT_FLOAT_EQ(canvas->alpha, 0);

    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "GAME");
    Run(0.7);
    EXPECT_FLOAT_EQ(canvas->alpha, 1) << "the pause is over: the lesson is back";

    // The end of the climb hides it; a retry asking for the climb's page leaves it hidden (its
    // words are the old climb's) until the new climb starts.
    EventManager::TriggerEvent(EventManager::ROUTE_COMPLETE, "");
    Run(1.2);
    EXPECT_FLOAT_EQ(canvas->alpha, 0);
    // This is the same event that brought the lesson back after the pause; what differs is the
    // ROUTE_COMPLETE before it.
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "GAME");
    Run(0.7);
    EXPECT_FLOAT_EQ(canvas->alpha, 0) << "no old lesson under the curtain";
    // The start has to come before the page event, which is then free to show the lesson again.
    EventManager::TriggerEvent(EventManager::START_CLIMB);
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "GAME");
    Run(0.7);
    EXPECT_FLOAT_EQ(canvas->alpha, 1);
}

TEST_F(LessonDisplay, AFlashLightsTheSideOfTheBodyPartAfterTwoSecondsAndGoesOut) {
    engine::Image* sides[2] = {};
    for (int i = 0; i < 2; ++i) {
        engine::Runtime::Batch batch(rt);
        sides[i] = &rt.CreateObject(i == 0 ? "IndicatorLeft" : "IndicatorRight").AddComponent<engine::Image>();
        // Both sides start dark, so light seen later on either one comes from the flash.
        sides[i]->color.a = 0;
    }
    ui->indicatorLeft = sides[0]->refAs<engine::Image>();
    ui->indicatorRight = sides[1]->refAs<engine::Image>();
    ui->FlashIndicator(1); // the feet: the left side
    Run(1.9);
    EXPECT_FLOAT_EQ(sides[0]->color.a, 0) << "not before 2 s";
    float brightest = 0;
    // The flash rises and falls, so its peak is sampled frame by frame. Ninety frames carry the
    // watch from 1.9 s to about 3.4 s, by which time the side must be dark again.
    for (int frame = 0; frame < 90; ++frame) {
        // One frame's length makes the loop in Run pass exactly once.
        Run(1.0 / 60);
        brightest = std::max(brightest, sides[0]->color.a);
    }
    EXPECT_NEAR(brightest, 0.4f, 0.03f);
    EXPECT_FLOAT_EQ(sides[0]->color.a, 0);
    EXPECT_FLOAT_EQ(sides[1]->color.a, 0) << "the hands' side stays dark";
}

} // namespace
} // namespace topout

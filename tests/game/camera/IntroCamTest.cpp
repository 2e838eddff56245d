/*
 * Plays the intro shot of a route at 60 frames a second and checks its flight, its fades and its
 * departure. MakeIntro builds the camera with a fade group and a name text as children, and it
 * must run before a test uses the fixture's pointers. The tests then step whole frames and raise
 * START_CLIMB on the bus to close the shot.
 */
#include "game/camera/IntroCam.h"
#include "engine/core/VectorText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/content/ContentManager.h"
#include "tests/game/camera/CameraWorld.h"

#include <gtest/gtest.h>

namespace camera_test {
namespace {

using topout::EventManager;
using topout::IntroCam;

class IntroCamTest : public CameraWorld {
protected:
    engine::GameObject* object = nullptr;
    engine::CanvasGroup* fade = nullptr;
    engine::Text* name = nullptr;
    IntroCam* intro = nullptr;

    IntroCamTest() {
        // The content manager gets a frame of its own before any intro is made, because the
        // intro's text depends on the route catalogue.
        rt.CreateObject("Content").AddComponent<topout::ContentManager>();
        Frame();
    }

    void MakeIntro(const std::string& nextRoute) {
        climbing.nextRouteName = nextRoute;
        // Holds back waking until this function returns, so the intro wakes with all its fields
        // set. The tests read the name's text straight after, without a frame in between.
        engine::Runtime::Batch batch(rt);
        object = &CameraObject({3, 8, -20}, "IntroCam");
        object->transform().localEulerAngles = {6, 0, 0};
        engine::GameObject& fadeObject = rt.CreateObject("IntroFade");
        fadeObject.SetParent(object);
        fade = &fadeObject.AddComponent<engine::CanvasGroup>();
        engine::GameObject& nameObject = rt.CreateObject("RouteName");
        nameObject.SetParent(object);
        name = &nameObject.AddComponent<engine::Text>();
        name->color.a = 0;
        intro = &object->AddComponent<IntroCam>();
        intro->endPos = {3, 3, -11};
        intro->endRot = {0, 0, 0};
        intro->time = 2.5f;
        intro->routeName = name;
        intro->climbing = &climbing;
    }
};

TEST_F(IntroCamTest, FliesToItsPoseWhileTheRouteNameFadesIn) {
    MakeIntro("maple_crack");
    EXPECT_EQ(name->text, "Maple Crack");
    Seconds(1);
    EXPECT_FLOAT_EQ(fade->alpha, 0);
    EXPECT_FLOAT_EQ(name->color.a, 1);
    const engine::Vector3 halfway = object->transform().position();
    EXPECT_LT(halfway.y, 8);
    EXPECT_GT(halfway.y, 3);
    // 60 frames plus these 90 make 150, exactly the 2.5 seconds of the flight.
    Seconds(1.5);
    EXPECT_EQ(engine::ToText(object->transform().position()), "(3.0, 3.0, -11.0)");
    EXPECT_EQ(engine::ToText(object->transform().localEulerAngles), "(0.0, 0.0, 0.0)");
}

TEST_F(IntroCamTest, NamesNothingForARouteTheCatalogueDoesNotKnow) {
    for (const char* route : {"", "no_such_route"}) {
        MakeIntro(route);
        EXPECT_EQ(name->text, "") << route;
    }
}

TEST_F(IntroCamTest, ClimbStartClosesTheShotAndLeavesAfterAMoment) {
    MakeIntro("maple_crack");
    Seconds(2.5);
    Trigger(EventManager::START_CLIMB, "START_CLIMB");
    Seconds(0.5);
    EXPECT_FLOAT_EQ(fade->alpha, 1);
    EXPECT_FLOAT_EQ(name->color.a, 0);
    EXPECT_TRUE(object->activeSelf());
    // int(0.15 * 60 + 0.5) is 9 frames, so the object must switch off after frame 30 and no later
    // than frame 39.
    Seconds(0.15);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(IntroCamTest, ALeaveDueAfterTheIntroWasDestroyedDoesNothing) {
    MakeIntro("maple_crack");
    Frame();
    Trigger(EventManager::START_CLIMB, "START_CLIMB");
    // Destroyed at frame 18, before the leave is due; the 30 frames that follow run past that
    // moment.
    Seconds(0.3);
    rt.Destroy(*object);
    Seconds(0.5);
    for (const auto& line : log.sink.Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

} // namespace
} // namespace camera_test

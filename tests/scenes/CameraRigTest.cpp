/*
 * Loads the area and title scenes on a test runtime and checks which camera is the main one, where
 * it stands and how far its curtain is shut. Both scene builders store their result in the shared
 * `rig`, so a test loads a scene and runs a frame before reading it. The bus, the content, the
 * shell and the journal sit on an object that outlives scene loads. Tests post the scene-change
 * events by hand, and time moves on through Frame and Seconds in steps of a sixtieth.
 */
#include "scenes/CameraRig.h"
#include "engine/core/Log.h"
#include "engine/core/VectorText.h"
#include "engine/platform/DeviceCaps.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraFader.h"
#include "game/camera/IntroCam.h"
#include "game/climbing/legacy/BoulderData.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/content/ContentManager.h"
#include "game/content/ClimbingData.h"
#include "game/shell/ShellController.h"
#include "game/core/EventManager.h"
#include "game/visuals/quality/CapsInfo.h"
#include "tests/game/BusJournal.h"

#include <gtest/gtest.h>

namespace scenes {
namespace {

using topout::EventManager;

// The camera rigs in their scenes, with the persistent shell that times the intro.
class CameraRigTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    // Declared before the runtime, so it is capturing while the runtime is built and until after
    // it is destroyed.
    engine::ScopedLogCapture log;
    engine::Runtime rt{Options()};
    flow_test::BusJournal* journal = nullptr;
    CameraRig rig;

    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions options;
        options.assetsDir = TOPOUT_ASSETS_DIR;
        return options;
    }

    // CapsInfo is reset here and again in TearDown because its state is not tied to one runtime
    // and would carry over between tests.
    void SetUp() override {
        topout::CapsInfo::Reset();
        rt.input.screenSize = {540, 960};
        engine::GameObject& persistent = rt.CreateObject("Persistent");
        rt.DontDestroyOnLoad(persistent);
        persistent.AddComponent<EventManager>();
        persistent.AddComponent<topout::ContentManager>();
        journal = &persistent.AddComponent<flow_test::BusJournal>();
        journal->Follow({EventManager::START_CLIMB});
        auto& shell = persistent.AddComponent<topout::ShellController>();
        shell.climbingData = &rt.Asset<topout::ClimbingData>("ClimbingData");
        shell.timerData = &rt.Asset<topout::HoldTimerData>("HoldTimerData");
        rt.RegisterScene("Alpine", [this](engine::Runtime& r) { rig = BuildCameraRig(r, "Alpine"); });
        rt.RegisterScene("Island_Scene", [this](engine::Runtime& r) {
            engine::GameObject& scenery = r.CreateObject("Scenery");
            // Placed off the origin on purpose: the title test can then see that building the rig
            // brings the scenery back to (0, 0, 0).
            scenery.transform().localPosition = {5, 5, 5};
            rig = BuildTitleCameraRig(r, &scenery);
        });
        Frame();
    }
    void TearDown() override { topout::CapsInfo::Reset(); }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i)
            rt.Frame(kFrame);
    }
    // Rounds to the nearest frame, so a product just under a whole number does not lose one: 0.15
    // s gives 9 frames, 2.3 s gives 138.
    void Seconds(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }
    engine::Camera* IntroCamera() const { return rig.intro->gameObject().GetComponent<engine::Camera>(); }
    float Curtain() const { return rig.fader->curtainCanvas->alpha; }
};

TEST_F(CameraRigTest, TheIntroShowsTheSceneUntilTheClimbStartsThenHandsOverToAnOpenClimbingView) {
    rt.Asset<topout::ClimbingData>("ClimbingData").nextRouteName = "count_your_steps";
    // The start sequence: the shell starts the climb 4 s later; the area scene loads at 1.5 s.
    EventManager::TriggerEvent(EventManager::SCENE_CHANGE_STARTED, "GAME");
    Seconds(1.5);
    rt.LoadScene("Alpine");
    Frame();
    EventManager::TriggerEvent(EventManager::SCENE_CHANGE_COMPLETE, "Alpine");
    ASSERT_NE(rig.intro, nullptr);
    EXPECT_TRUE(log.sink.Contains("camera scene_load"));
    EXPECT_EQ(engine::Camera::main(), IntroCamera());
    EXPECT_FALSE(rig.camera->enabled());
    EXPECT_EQ(rig.intro->routeName->text, "Count Your Steps");

    // The climbing pose: a little above the route's start hold (3, 1), on the middle of its seven
    // columns and back far enough that all of them show, a quarter cell to spare either side.
    EXPECT_EQ(engine::ToText(rig.intro->endPos), "(3.0, 3.0, -11.5)");
    // Seven columns and a quarter cell on either side make 7.5 units across 540 pixels, that is 72
    // pixels a unit. The wall lies at z = 0, so the distance is the negated z.
    EXPECT_NEAR(rig.camera->PixelsPerUnit(-rig.intro->endPos.z, rt.input.screenSize), 540.0f / 7.5f, 0.1f);

    // Frames since the start event: 90, 1 for the load, then 138 make 229, about 3.82 s, just
    // short of the 4 s start. The next 15 make 244, about 4.07 s, just past it.
    Seconds(2.3);
    EXPECT_EQ(journal->Count("START_CLIMB:START_CLIMB"), 0);
    EXPECT_FLOAT_EQ(rig.intro->routeName->color.a, 1);
    Seconds(0.25);
    EXPECT_EQ(journal->Count("START_CLIMB:START_CLIMB"), 1);
    EXPECT_TRUE(log.sink.Contains("camera climb_start"));
    // The climbing camera's curtain, shut when the scene loaded, has opened behind the intro.
    EXPECT_FALSE(log.sink.Contains("Fading"));

    // The handover is bracketed too: the intro camera still leads about 0.57 s after the climb
    // starts and has given way by about 0.72 s.
    Seconds(0.5);
    EXPECT_EQ(engine::Camera::main(), IntroCamera());
    Seconds(0.15);
    EXPECT_FALSE(rig.intro->gameObject().activeSelf());
    EXPECT_EQ(engine::Camera::main(), rig.camera);
    EXPECT_FLOAT_EQ(Curtain(), 0);
}

TEST_F(CameraRigTest, TheTitleCameraTakesTheMenuPoseAndClosesItsCurtainOnLeaving) {
    rt.LoadScene("Island_Scene");
    Frame();
    ASSERT_NE(rig.matcher, nullptr);
    EXPECT_TRUE(log.sink.Contains("ASSETMATCHER"));
    EXPECT_EQ(engine::Camera::main(), rig.camera);
    EXPECT_EQ(engine::ToText(rig.cameraObject->transform().position()), "(0.0, 0.0, -11.0)");
    EXPECT_EQ(engine::ToText(rt.Find("Scenery")->transform().position()), "(0.0, 0.0, 0.0)");
    EXPECT_EQ(rt.Asset<topout::BoulderData>("BoulderData").cameraZoom.size(), 1u);

    // Alpha 0 is an open curtain, 1 a shut one. The start event by itself must close it; the test
    // loads no other scene here.
    EXPECT_FLOAT_EQ(Curtain(), 0);
    EventManager::TriggerEvent(EventManager::SCENE_CHANGE_STARTED, "GAME");
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Curtain(), 1);
}

} // namespace
} // namespace scenes

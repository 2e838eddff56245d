/*
 * The way from start-up to the first climb is run here on a headless runtime with simulated time.
 * The "Start" scene builds one persistent object with the bus, the scene loader and the shell; the
 * area scenes merely note that they were built. Boot loads "Start", which requests the first area,
 * and the next frame brings that area in. From there the tests send bus events and touches, step
 * time in frames of 0.05 s and read the active scene, the shell's flags, the journal and the log.
 */
#include "engine/core/Log.h"
#include "engine/platform/DeviceCaps.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/content/ClimbingData.h"
#include "game/content/PersistentObjects.h"
#include "game/content/SceneLoader.h"
#include "game/shell/ShellController.h"
#include "game/core/EventManager.h"
#include "game/visuals/quality/CapsInfo.h"
#include "tests/game/BusJournal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace topout {
namespace {

using flow_test::BusJournal;

class SceneFlowTest : public ::testing::Test {
protected:
    // Declared first because the two asset references below are initialised from it.
    engine::Runtime rt;
    engine::ScopedLogCapture log;
    ClimbingData& climbing = rt.Asset<ClimbingData>("climbing");
    HoldTimerData& timers = rt.Asset<HoldTimerData>("timers");
    BusJournal* journal = nullptr;
    ShellController* shell = nullptr;
    // Names of the area scenes in the order they were built, so a scene loaded twice shows up as
    // two entries.
    std::vector<std::string> built;

    void SetUp() override {
        // The rating is static state that outlives a runtime. It is reset before and after each
        // test, so no test sees the result of another.
        CapsInfo::Reset();
        for (const char* name : {"Island_Scene", "Alpine", "Custom"})
            rt.RegisterScene(name, [this, name](engine::Runtime&) { built.push_back(name); });
        rt.RegisterScene("Start", [this](engine::Runtime& r) {
            engine::GameObject& persistent = r.CreateObject("PersistentObjects");
            persistent.AddComponent<EventManager>();
            persistent.AddComponent<PersistentObjects>();
            persistent.AddComponent<SceneLoader>();
            journal = &persistent.AddComponent<BusJournal>();
            shell = &persistent.AddComponent<ShellController>();
            shell->climbingData = &climbing;
            shell->timerData = &timers;
        });
    }
    void TearDown() override {
        CapsInfo::Reset();
    }

    // LoadSceneNow runs the builder before it returns, so the journal pointer is set by the time
    // Follow is called. The area requested at start-up is still pending afterwards; it arrives
    // with the next frame.
    void Boot() {
        rt.LoadSceneNow("Start");
        journal->Follow({EventManager::START_CLIMB});
    }

    void Advance(double seconds) {
        // The small tolerance absorbs the rounding of repeated additions of 0.05. Advance(0.9) is
        // meant to be 18 frames; a sum that ends just under 0.9 would otherwise add a nineteenth.
        for (double t = 0; t < seconds - 1e-9; t += 0.05)
            rt.Frame(0.05);
    }
    // Press and release fall in separate frames, so the press is seen for one whole frame. A tap
    // therefore costs 0.1 s of game time, which the timelines below include.
    void Tap() {
        rt.input.TouchDown(0, {100, 100});
        rt.Frame(0.05);
        rt.input.TouchUp(0, {100, 100});
        rt.Frame(0.05);
    }
    // A journal entry is key, colon, payload, and this event carries its own name as payload.
    int Climbs() const { return journal->Count("START_CLIMB:START_CLIMB"); }
};

TEST_F(SceneFlowTest, StartUpLoadsTheDefaultSceneAndKeepsThePersistentObjects) {
    Boot();
    EXPECT_TRUE(log.sink.Contains("Persistant Objects awake"));
    EXPECT_TRUE(log.sink.Contains("scene to load Island_Scene"));
    rt.Frame(0.05);
    EXPECT_EQ(rt.activeScene()->name, "Island_Scene");
    EXPECT_EQ(built, (std::vector<std::string>{"Island_Scene"}));
    ASSERT_NE(rt.Find("PersistentObjects"), nullptr);
    EXPECT_EQ(&rt.Find("PersistentObjects")->scene(), &rt.persistentScene());

    // A second start scene: its copies remove themselves, the first ones keep working.
    rt.LoadSceneNow("Start");
    rt.Frame(0.05);
    int copies = 0;
    // A destroyed object can still be in the list, so those are left out of the count.
    for (const auto& o : rt.persistentScene().Objects())
        copies += o->name == "PersistentObjects" && !o->destroyed();
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(PersistentObjects::baseObject.Get(), rt.Find("PersistentObjects"));
}

TEST_F(SceneFlowTest, AStoredLastSceneIsLoadedInstead) {
    rt.settings().SetString("lastLoadedScene", "Custom");
    Boot();
    EXPECT_TRUE(log.sink.Contains("scene to load Custom"));
    rt.Frame(0.05);
    EXPECT_EQ(rt.activeScene()->name, "Custom");
}

// "Start" is a registered scene but one that boots the game, and the other two are not registered
// at all. Each must lead to the default scene. The 20 frames give a repeated boot time to show
// itself, which would add a second "awake" line or a second built scene.
TEST_F(SceneFlowTest, AStoredSceneThatIsNoPlaceToPlayIsIgnoredWithAWarning) {
    for (const char* stored : {"Start", "Title", "../Alpine"}) {
        // The static reference still points to the object of the pass before. Left in place, it
        // would make the new persistent objects look like copies and remove themselves.
        PersistentObjects::baseObject = {};
        built.clear();
        log.sink.Clear();
        rt.settings().SetString("lastLoadedScene", stored);
        Boot();
        EXPECT_TRUE(log.sink.Contains(std::string("lastLoadedScene \"") + stored +
                                      "\" is not a scene to play in; it is ignored"));
        EXPECT_TRUE(log.sink.Contains("scene to load Island_Scene")) << stored;
        for (int frame = 0; frame < 20; ++frame)
            rt.Frame(0.05);
        EXPECT_EQ(rt.activeScene()->name, "Island_Scene") << stored;
        EXPECT_EQ(built, (std::vector<std::string>{"Island_Scene"})) << stored;
        EXPECT_EQ(log.sink.Count("Persistant Objects awake"), 1) << stored;
    }
}

TEST_F(SceneFlowTest, ShellClearsTheChosenRouteAndPracticeAndPicksTheFirstRunTier) {
    climbing.routeRuntime = std::make_shared<RouteRuntime>();
    climbing.nextRouteName = "B";
    timers.practiceMode = true;
    // Starts at 0 so that the change to tier 1 is visible. The default of 99 below tells a stored
    // tier from a missing one.
    rt.device().SetQualityLevel(0);
    Boot();
    EXPECT_FALSE(climbing.routeRuntime);
    EXPECT_EQ(climbing.nextRouteName, "");
    EXPECT_FALSE(timers.practiceMode);
    // The headless device rates High: neither the weakest nor the strongest, the middle tier.
    EXPECT_EQ(rt.settings().GetInt("Quality", 99), 1);
    EXPECT_EQ(rt.device().qualityLevel(), 1);
    EXPECT_TRUE(log.sink.Contains("CapsInfo.Ranking: gpu High, cpu High"));

    // Only the two ends of the ranking leave the middle tier: VeryLow gives 0, VeryHigh gives 2,
    // and Low already counts as middle.
    EXPECT_EQ(ShellController::QualityTierFor(static_cast<int>(CapsRanking::VeryLow)), 0);
    EXPECT_EQ(ShellController::QualityTierFor(static_cast<int>(CapsRanking::Low)), 1);
    EXPECT_EQ(ShellController::QualityTierFor(static_cast<int>(CapsRanking::VeryHigh)), 2);
}

// The stored tier and the device's level are set to differ on purpose. If the shell ranked the
// device again or applied the stored tier, one of the two values would change.
TEST_F(SceneFlowTest, AStoredTierIsLeftAlone) {
    rt.settings().SetInt("Quality", 0);
    rt.device().SetQualityLevel(2);
    Boot();
    EXPECT_EQ(rt.settings().GetInt("Quality", 99), 0);
    EXPECT_EQ(rt.device().qualityLevel(), 2);
}

TEST_F(SceneFlowTest, ATouchDuringTheIntroStartsTheClimbOnceAndAtOnce) {
    Boot();
    rt.Frame(0.05);
    // A scene change with the payload "GAME" is what starts the intro clock. The cut-short window
    // opens at 2 s and the climb starts by itself at 4 s.
    EventManager::TriggerEvent(EventManager::SCENE_CHANGE_STARTED, "GAME");
    Advance(3);
    EXPECT_TRUE(shell->introCinematicOn);
    EXPECT_EQ(Climbs(), 0);
    rt.input.TouchDown(0, {10, 10});
    // One frame is enough: at 3.05 s the touch starts the climb and ends the intro.
    rt.Frame(0.05);
    EXPECT_EQ(Climbs(), 1);
    EXPECT_TRUE(log.sink.Contains("introcam abort"));
    EXPECT_FALSE(shell->introCinematicOn);
    rt.input.TouchUp(0, {10, 10});
    Advance(2);
    // The 4 s call finds the intro over and does nothing.
    EXPECT_EQ(Climbs(), 1);
    EXPECT_EQ(log.sink.Count("introcam abort"), 1);
}

// The tap ends at 1.1 s, before the window opens, and must not be remembered. The load of "Alpine"
// comes while the clock runs; the shell sits on a persistent object, so its timing carries on and
// the climb still starts between 3.8 s and 4.1 s.
TEST_F(SceneFlowTest, ATouchBeforeTwoSecondsDoesNothingAndTheClimbStartsAtFourThroughASceneLoad) {
    Boot();
    rt.Frame(0.05);
    EventManager::TriggerEvent(EventManager::SCENE_CHANGE_STARTED, "GAME");
    Advance(1);
    Tap();
    EXPECT_FALSE(shell->introCinematicOn);
    // The area scene arrives in between, as it does 1.5 s into the start sequence.
    rt.LoadScene("Alpine");
    Advance(2.7); // 3.8 s
    EXPECT_EQ(Climbs(), 0);
    EXPECT_TRUE(shell->introCinematicOn);
    Advance(0.3); // 4.1 s
    EXPECT_EQ(Climbs(), 1);
    EXPECT_FALSE(log.sink.Contains("introcam abort"));
    EXPECT_EQ(rt.activeScene()->name, "Alpine");
}

TEST_F(SceneFlowTest, TheMouseButtonHeldAlsoCutsTheIntroShort) {
    Boot();
    EventManager::TriggerEvent(EventManager::SCENE_CHANGE_STARTED, "GAME");
    // Pressed before the window opens and never released until the climb has begun. Being held
    // counts, not the moment of pressing: nothing at 1.9 s, a climb by 2.1 s.
    rt.input.MouseButton(true, {5, 5});
    Advance(1.9);
    EXPECT_EQ(Climbs(), 0);
    Advance(0.2);
    EXPECT_EQ(Climbs(), 1);
    rt.input.MouseButton(false, {5, 5});
    Advance(3);
    EXPECT_EQ(Climbs(), 1);
}

TEST_F(SceneFlowTest, TheInClimbScreenSwitchesThePlayObjectsOnANextFrame) {
    Boot();
    engine::GameObject& hud = rt.CreateObject("Hud");
    // The default area is still waiting to load after Boot. Without this the first frame would
    // remove the object along with the old scene.
    rt.DontDestroyOnLoad(hud);
    hud.SetActive(false);
    shell->playObjects.push_back(hud.ref());
    shell->playObjects.push_back({}); // a gone object is skipped

    // Another screen name must leave the play objects alone.
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_COMPLETE, "ROUTE_MENU");
    rt.Frame(0.05);
    EXPECT_FALSE(hud.activeSelf());
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_COMPLETE, "GAME");
    // Still off straight after the event, because the switch is made in the following frame and
    // not inside the handler.
    EXPECT_FALSE(hud.activeSelf());
    rt.Frame(0.05);
    EXPECT_TRUE(hud.activeSelf());
}

TEST_F(SceneFlowTest, SceneLoaderLoadsAfterItsDelay) {
    Boot();
    // Lets the area requested at start-up arrive first, so the check at 0.9 s has a known scene to
    // compare with.
    rt.Frame(0.05);
    SceneLoader::LoadArea("Alpine", 1);
    Advance(0.9);
    EXPECT_EQ(rt.activeScene()->name, "Island_Scene");
    Advance(0.2);
    EXPECT_EQ(rt.activeScene()->name, "Alpine");
}

// The delay needs a SceneLoader to wait it out, so without one the request is dropped with an
// error. The 30 frames cover 3 s, well beyond the 1 s asked for, and the scene name stays empty.
// With a delay of 0 no loader is needed and the next frame loads the scene.
TEST(SceneLoaderAlone, WithoutALoaderADelayedLoadIsAnErrorAndAnImmediateOneStillHappens) {
    engine::Runtime rt;
    engine::ScopedLogCapture log;
    rt.RegisterScene("Alpine", [](engine::Runtime&) {});
    SceneLoader::LoadArea("Alpine", 1);
    EXPECT_TRUE(log.sink.Contains("There needs to be one active SceneLoader in the scene."));
    for (int i = 0; i < 30; ++i)
        rt.Frame(0.1);
    EXPECT_EQ(rt.activeScene()->name, "");
    SceneLoader::LoadArea("Alpine", 0);
    rt.Frame(0.1);
    EXPECT_EQ(rt.activeScene()->name, "Alpine");
}

} // namespace
} // namespace topout

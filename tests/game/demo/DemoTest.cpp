/*
 * Plays the showcase round on a runtime driven frame by frame, without real scenes: each
 * registered loader only appends its scene's name to `loaded`. A test sets the route last played
 * or queues device input, calls the content manager or lets the demo manager read the keys, and
 * then advances time. What happened is read back from `loaded`, the fade count, the shared
 * climbing record and the banner. The last two tests need no frames; they parse and load stop
 * sequences against a catalogue.
 */
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/store/Resources.h"
#include "engine/store/SettingsStore.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentManager.h"
#include "game/content/ContentRecords.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"
#include "game/core/GameEventListener.h"
#include "game/demo/DemoContentManager.h"
#include "game/demo/DemoData.h"
#include "game/demo/DemoSequence.h"
#include "game/demo/PersistentDemoManager.h"
#include "game/editor/RouteCheck.h"
#include "game/solver/RouteSolver.h"
#include "tests/engine/input/QueuedInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace demo_test {
namespace {

using topout::RouteNavData;

engine::RuntimeOptions Packaged() {
    engine::RuntimeOptions options;
    options.assetsDir = TOPOUT_ASSETS_DIR;
    return options;
}

// A runtime whose scenes only note that they were loaded, with the bus and the showcase records.
class DemoWorld : public ::testing::Test {
protected:
    // Members are built in this order: the capture is in place before the runtime starts, and the
    // asset references further down need a runtime that already exists.
    engine::ScopedLogCapture log;
    engine::Runtime rt{Packaged()};
    test_support::QueuedInput device;
    topout::ClimbingData& climbing = rt.Asset<topout::ClimbingData>("ClimbingData");
    topout::DemoData& demo = rt.Asset<topout::DemoData>("DemoData");
    topout::GameEvent& fadeOut = rt.Asset<topout::GameEvent>("DemoFadeOut");
    std::vector<std::string> loaded;
    int fades = 0;
    engine::GameObject* banner = nullptr;

    // The batch holds back the waking of new components until it ends, so the listener has its
    // event and response by then. The keeper and the banner are marked to survive scene loads,
    // since the tests read them after several of those.
    DemoWorld() {
        rt.SetPlatform(&device);
        // The loader keeps the pointer `name` by value, which stays good because it points at a
        // string literal.
        for (const char* name : {"S1", "S2", "E", "Island_Scene", "Alpine", "AutumnLake", "IslandSpikes", "SeaCliff",
                                 "DesertTower"})
            rt.RegisterScene(name, [this, name](engine::Runtime&) { loaded.push_back(name); });
        engine::Runtime::Batch batch(rt);
        engine::GameObject& keep = rt.CreateObject("Keep");
        rt.DontDestroyOnLoad(keep);
        keep.AddComponent<topout::EventManager>();
        auto& listener = keep.AddComponent<topout::GameEventListener>();
        listener.gameEvent = &fadeOut;
        listener.response = {[this] { ++fades; }};
        banner = &rt.CreateObject("Banner");
        rt.DontDestroyOnLoad(*banner);
        demo.playing = true;
    }
    // The device is declared after the runtime and so is destroyed before it; detaching it here
    // keeps the runtime from holding a dead pointer.
    ~DemoWorld() override { rt.SetPlatform(nullptr); }

    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 4.9 s is 294 frames, 0.2 s is 12 and 1.0 /
        // 60 is one. Plain truncation could lose a frame when the product lands just under a whole
        // number.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) rt.Frame(1.0 / 60);
    }
    // The content manager finds its place in the sequence by this route ID, so setting it is how a
    // test says which stop was just climbed.
    void Played(const std::string& id) {
        climbing.routeRuntime = std::make_shared<topout::RouteRuntime>();
        climbing.routeRuntime->routeID = id;
    }
    // Three stops: route A in S1, route B in S2 and the closing stop in E. The object outlives
    // scene loads, so one manager can carry a test through the whole round.
    topout::DemoContentManager& Content() {
        engine::GameObject& object = rt.CreateObject("Content");
        rt.DontDestroyOnLoad(object);
        auto& content = object.AddComponent<topout::DemoContentManager>();
        content.climbingData = &climbing;
        content.cameraFadeOutEvent = &fadeOut;
        content.demoData = &demo;
        content.routeSequence = {{"A", "S1"}, {"B", "S2"}, {RouteNavData::kEndDemo, "E"}};
        content.playObjects = {banner->ref()};
        return content;
    }
};

TEST_F(DemoWorld, EachTopLeadsToTheNextStopAfterTheFadeAndTheLastClosesTheRound) {
    topout::DemoContentManager& content = Content();
    Played("A");
    content.OnCompleteRoute();
    Seconds(4.9);
    EXPECT_EQ(fades, 0);
    Seconds(0.2);
    EXPECT_EQ(fades, 1) << "the camera fades out 5 s after the top";
    // At 5.1 s the fade has only begun, so a load here would cut it off.
    EXPECT_TRUE(loaded.empty());
    Seconds(1.2);
    EXPECT_EQ(loaded, (std::vector<std::string>{"S2"}));
    EXPECT_EQ(climbing.nextRouteName, "B");
    EXPECT_TRUE(banner->activeSelf());

    Played("B");
    content.OnCompleteRoute();
    // 6.5 s covers both the wait before the fade and the wait before the load.
    Seconds(6.5);
    EXPECT_EQ(loaded, (std::vector<std::string>{"S2", "E"}));
    EXPECT_EQ(climbing.nextRouteName, RouteNavData::kEndDemo);
    EXPECT_FALSE(banner->activeSelf()) << "the round is over";

    // A route the sequence does not know keeps the place; the stop there is loaded again.
    Played("Z");
    // After B the index stands at 2. "Z" is not found, so the index stays there instead of moving
    // past the end, and E is asked for once more.
    content.PlayNext();
    EXPECT_EQ(content.routeIndex, 2);
    EXPECT_EQ(climbing.nextRouteName, RouteNavData::kEndDemo);

    // Once the showcase has ended a top leads nowhere.
    Seconds(0.1);
    // The frames just run let the reload asked for by `PlayNext` go through first. That reload is
    // the second "E" in the list below; the top reached after this line adds none.
    demo.playing = false;
    content.OnCompleteRoute();
    Seconds(7);
    EXPECT_EQ(loaded, (std::vector<std::string>{"S2", "E", "E"}));
}

TEST_F(DemoWorld, StartingTheRoundBringsTheBannerAndTheFirstStopWhateverWasPlayedBefore) {
    topout::DemoContentManager& content = Content();
    banner->SetActive(false);
    Played("B");
    content.StartDemo();
    Seconds(1.1);
    EXPECT_EQ(fades, 1);
    Seconds(1.2);
    EXPECT_EQ(loaded, (std::vector<std::string>{"S1"}));
    EXPECT_EQ(climbing.nextRouteName, "") << "the first scene climbs its first route";
    EXPECT_TRUE(banner->activeSelf());
}

TEST_F(DemoWorld, TheShortcutsSwitchTheTierAndReloadAndAnyOtherKeyBringsTheTitle) {
    engine::GameObject& object = rt.CreateObject("DemoManager");
    topout::PersistentDemoManager* manager = nullptr;
    {
        // The manager's fields are filled before the batch ends, so it wakes with its data and
        // banner already set.
        engine::Runtime::Batch batch(rt);
        manager = &object.AddComponent<topout::PersistentDemoManager>();
        manager->climbingData = &climbing;
        manager->demoData = &demo;
        manager->playObjects = {banner->ref()};
    }
    EXPECT_EQ(rt.device().qualityLevel(), 2);
    // The test never assigns this list. Its order matters, because scene steps count through it
    // and wrap at its ends.
    EXPECT_EQ(manager->allScenes, (std::vector<std::string>{"Island_Scene", "Alpine", "AutumnLake", "IslandSpikes", "SeaCliff",
                                                           "DesertTower"}));

    // Each queued function changes the input for one polled frame, and a key stays down until a
    // later one releases it.
    device.next.push_back([](engine::Input& in) { in.SetKey(engine::Key::Num1, true); });
    Seconds(1.0 / 60);
    EXPECT_EQ(rt.device().qualityLevel(), 0);
    EXPECT_EQ(rt.settings().GetInt("Quality"), 0);
    device.next.push_back([](engine::Input& in) {
        // The first key is let go in the same frame, so that the third is the only one down.
        in.SetKey(engine::Key::Num1, false);
        in.SetKey(engine::Key::Num3, true);
    });
    // The key is down for both frames, yet only one reload comes of it: a shortcut answers the
    // press, not the holding.
    Seconds(2.0 / 60);
    // The headless device's top level is 2.
    EXPECT_EQ(rt.device().qualityLevel(), 2);
    EXPECT_EQ(rt.settings().GetInt("Quality"), 2) << "the settings page knows tiers up to 2";
    EXPECT_EQ(loaded, (std::vector<std::string>{"Island_Scene", "Island_Scene"})) << "each reloads the scene";

    manager->LoadScene(-1);
    Seconds(1.0 / 60);
    EXPECT_EQ(loaded.back(), "DesertTower") << "one back from the first is the last";
    // Neither the number keys nor the scene change has ended the showcase.
    EXPECT_TRUE(demo.playing);

    device.next.push_back([](engine::Input& in) {
        // With the number key released, Space is the only key down, and it belongs to no shortcut.
        in.SetKey(engine::Key::Num3, false);
        in.SetKey(engine::Key::Space, true);
    });
    Seconds(1.0 / 60);
    EXPECT_FALSE(demo.playing);
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_TRUE(log.sink.Contains("demo ended"));
}

// A visitor with a gamepad ends the showcase as one with a keyboard does.
TEST_F(DemoWorld, APadButtonOrAStickPushBringsTheTitle) {
    // The sticks are pushed once to the negative side and once to the positive, so both directions
    // have to count, whichever axis moves.
    const std::vector<std::pair<const char*, std::function<void(engine::Input&)>>> visitors = {
        {"A", [](engine::Input& in) { in.SetPadButton(engine::PadButton::A, true); }},
        {"Start", [](engine::Input& in) { in.SetPadButton(engine::PadButton::Start, true); }},
        {"left stick", [](engine::Input& in) { in.SetPadAxis(engine::PadAxis::LeftY, -1); }},
        {"right stick", [](engine::Input& in) { in.SetPadAxis(engine::PadAxis::RightX, 0.8f); }},
    };
    engine::GameObject& object = rt.CreateObject("DemoManager");
    topout::PersistentDemoManager* manager = nullptr;
    {
        engine::Runtime::Batch batch(rt);
        manager = &object.AddComponent<topout::PersistentDemoManager>();
        manager->climbingData = &climbing;
        manager->demoData = &demo;
    }
    for (const auto& [name, press] : visitors) {
        demo.playing = true;
        // A stick resting past the push from the last case is no new push: back to rest first.
        device.next.push_back([](engine::Input& in) {
            in.SetPadButton(engine::PadButton::A, false);
            in.SetPadButton(engine::PadButton::Start, false);
            in.SetPadAxis(engine::PadAxis::LeftY, 0);
            in.SetPadAxis(engine::PadAxis::RightX, 0);
        });
        // The first frame applies the release and the second runs with nothing new, so leftover
        // input from the last case would show up here.
        Seconds(2.0 / 60);
        // Without this check a case could pass because the demo had already stopped before its own
        // input arrived.
        ASSERT_TRUE(demo.playing) << name << ": nothing pressed yet";
        device.next.push_back(press);
        Seconds(1.0 / 60);
        EXPECT_FALSE(demo.playing) << name;
    }
    // A trigger resting half pulled is no visitor.
    demo.playing = true;
    // Triggers are axes like the sticks, so this fails if every axis were treated alike.
    device.next.push_back([](engine::Input& in) { in.SetPadAxis(engine::PadAxis::LeftTrigger, 0.6f); });
    Seconds(2.0 / 60);
    EXPECT_TRUE(demo.playing);
}

TEST(DemoSequence, RefusesASequenceThatCannotBePlayedNamingTheStop) {
    topout::Metadata catalogue;
    // Route a belongs to Alpine and b to AutumnLake; the cases play on these pairs. The closing
    // scene, "T", is handed to the parser separately.
    catalogue.routes = {{"a", "Alpine", "A", 1, 0, {}}, {"b", "AutumnLake", "B", 1, 0, {}}};
    struct Case {
        const char* text;
        const char* problem;
    };
    // Each text breaks one rule, so the message can name a single cause. "[1]" is valid JSON but
    // an array, and a lone closing stop is refused because the round would hold no route.
    const Case cases[] = {
        {"[1]", "not a JSON object"},
        {R"({"routeSequence": [{"routeName": "EndDemo", "sceneName": "T"}]})", "routeSequence: expected"},
        {R"({"routeSequence": [{"routeName": "a", "sceneName": "Alpine"}, {"routeName": "b", "sceneName": "AutumnLake"}]})",
         "routeSequence[1]: the last stop must be \"EndDemo\""},
        {R"({"routeSequence": [{"routeName": "EndDemo", "sceneName": "T"}, {"routeName": "EndDemo", "sceneName": "T"}]})",
         "routeSequence[0]: \"EndDemo\" may only close"},
        {R"({"routeSequence": [{"routeName": "c", "sceneName": "Alpine"}, {"routeName": "EndDemo", "sceneName": "T"}]})",
         "routeSequence[0]: no route 'c' in the catalogue"},
        {R"({"routeSequence": [{"routeName": "a", "sceneName": "AutumnLake"}, {"routeName": "EndDemo", "sceneName": "T"}]})",
         "routeSequence[0]: route 'a' is climbed in Alpine, not AutumnLake"},
        {R"({"routeSequence": [{"routeName": "a"}, {"routeName": "EndDemo", "sceneName": "T"}]})",
         "routeSequence[0]: expected a routeName and a sceneName"},
        {R"({"routeSequence": [{"routeName": "a", "sceneName": "Alpine"}, {"routeName": "EndDemo", "sceneName": "X"}]})",
         "routeSequence[1]: \"EndDemo\" closes in \"T\""},
    };
    for (const Case& c : cases) {
        // The entry put in beforehand shows whether a failed parse has touched the caller's list.
        std::vector<RouteNavData> sequence{{"kept", "kept"}};
        std::string problem;
        EXPECT_FALSE(topout::ParseDemoSequence(c.text, catalogue, "T", sequence, problem)) << c.text;
        // `rfind` with position 0 can only match at the very start, so this compares the beginning
        // of the message and leaves its tail free.
        EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << problem;
        EXPECT_EQ(sequence.size(), 1u) << "a refused sequence changes nothing";
    }
}

TEST(DemoSequence, TheShippedRoundVisitsEveryAreaWithSixRoutesTheBuiltInClimberCanTop) {
    const engine::Resources resources("", TOPOUT_ASSETS_DIR);
    std::vector<RouteNavData> sequence;
    std::string problem;
    ASSERT_TRUE(topout::LoadDemoSequence(resources, "Island_Scene", sequence, problem)) << problem;
    // Seven is six routes and the closing stop.
    EXPECT_GE(sequence.size(), 7u);
    topout::Metadata catalogue;
    ASSERT_TRUE(topout::ContentManager::ReadCatalogue(resources, catalogue, problem)) << problem;
    std::set<std::string> areas;
    topout::SolverRules rules;
    // Every area is open in the showcase, and with them the jumps.
    ASSERT_TRUE(topout::LoadSolverRules(resources, true, rules, problem)) << problem;
    // The last stop closes the round and has no route file, so the loop ends before it. Writing `i
    // + 1 <` also avoids the wrap that `size() - 1` would give on an empty list.
    for (size_t i = 0; i + 1 < sequence.size(); ++i) {
        areas.insert(sequence[i].sceneName);
        topout::RouteContent route;
        ASSERT_TRUE(topout::ContentManager::ReadRouteFile(resources, sequence[i].routeName, route, problem))
            << problem;
        EXPECT_TRUE(topout::SolveRoute(route, rules).solvable) << sequence[i].routeName;
    }
    // The set drops repeated scenes, so equal counts mean that the stops cover as many different
    // scenes as the catalogue has areas.
    EXPECT_EQ(areas.size(), catalogue.areas.size());
}

} // namespace
} // namespace demo_test

/*
 * Runs a written timeline through a runtime that the caller owns, and supplies the options and the
 * event journal for such runs. PlayInProcess parses the timeline, attaches a headless platform
 * that plays it, loads the start scene and then steps frames until the quit event or the time
 * limit. KeepJournal can be called from the `started` hook, when the scene is loaded but no frame
 * has run.
 */
#include "tests/scenario/ScenarioKit.h"

#include "app/Shell.h"
#include "engine/scene/GameObject.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"
#include "tests/game/BusJournal.h"

namespace scenario_test {

void PlayInProcess(engine::Runtime& rt, const Timeline& input, const InProcessRun& run) {
    const headless::TimelineParse script = headless::ParseTimeline(input.Text(), run.timelineName);
    // A timeline that does not parse returns here, before the runtime is touched.
    ASSERT_TRUE(script.ok()) << script.error->ToString();
    bool quit = false;
    headless::HeadlessPlatform platform(script.events);
    platform.onCommand = [&](const headless::TimelineEvent& e) {
        if (e.kind == headless::EventKind::Press) app::PressControl(rt, e.text);
        quit = quit || e.kind == headless::EventKind::Quit;
    };
    rt.input.screenSize = run.screen;
    rt.input.deviceKind = run.device;
    rt.input.mouseAsTouch = run.device == engine::DeviceKind::Handheld;
    // The platform is a local variable, so both ways out below detach it before it is destroyed.
    rt.SetPlatform(&platform);
    scenes::RegisterScenes(rt);
    if (!run.route.empty()) scenes::RequestRoute(rt, run.route);
    if (run.skipTutorial) scenes::SkipTutorial(rt);
    rt.LoadSceneNow(scenes::kStartScene);
    if (run.started) run.started(rt);
    // A run that could not be watched is not played.
    if (::testing::Test::HasFatalFailure()) {
        rt.SetPlatform(nullptr);
        return;
    }
    while (!quit && rt.time().unscaledTime < run.limit) {
        rt.Frame(1.0 / 60);
        if (run.watch) run.watch(rt);
    }
    rt.SetPlatform(nullptr);
    // Reaching the limit without a quit event is a failure, not a normal end.
    ASSERT_TRUE(quit);
}

flow_test::BusJournal& KeepJournal(engine::Runtime& rt, const std::vector<flow_test::BusKey>& events) {
    engine::GameObject& watcher = rt.CreateObject("Journal");
    rt.DontDestroyOnLoad(watcher);
    auto& journal = watcher.AddComponent<flow_test::BusJournal>();
    journal.Follow(events);
    return journal;
}

engine::RuntimeOptions RunOptions(const fs::path& data, const fs::path& content) {
    engine::RuntimeOptions options;
    options.dataDir = data.string();
    options.contentDir = content.string();
    options.assetsDir = TOPOUT_ASSETS_DIR;
    options.deterministicFiles = true;
    return options;
}

} // namespace scenario_test

/*
 * Checks which camera cue goes out on CAMERA_TRANSITION for each bus event, and that the manager's
 * own log lines come before the cue. A listener component turns every cue into a log line, so one
 * captured log holds both kinds in order and a table can compare whole lists. The fixture adds the
 * listener and runs a frame before an event is sent. The last test builds its own runtime so that
 * it can send an event ahead of that first frame.
 */
#include "game/camera/CameraManager.h"
#include "tests/game/camera/CameraWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace camera_test {
namespace {

using topout::EventManager;

// Writes each camera cue to the log, so the cues and the manager's own lines show in one order.
class CueLog : public engine::Component {
public:
    void OnCue(const std::string& cue) { engine::Log::Info("cue " + cue); }

protected:
    void Awake() override { EventManager::Subscribe(EventManager::CAMERA_TRANSITION, this, &CueLog::OnCue); }
};

class CameraManagerTest : public CameraWorld {
protected:
    CameraManagerTest() {
        rt.CreateObject("Cues").AddComponent<CueLog>();
        // The manager gives cues only once a frame has run, as the last test shows, so this must
        // come before the first Trigger.
        Frame();
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& line : log.sink.Lines())
            lines.push_back(line.text);
        return lines;
    }
};

TEST_F(CameraManagerTest, EachFlowEventGivesItsCue) {
    struct Case {
        const char* event;
        const char* payload;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {EventManager::SCENE_CHANGE_STARTED.key, "GAME", {"cue SCENE_END"}},
        {EventManager::SCENE_CHANGE_COMPLETE.key, "Alpine", {"camera scene_load", "cue SCENE_LOAD"}},
        {EventManager::START_CLIMB.key, "START_CLIMB", {"camera climb_start", "cue CLIMB_START"}},
        {EventManager::ROUTE_COMPLETE.key, "right_left_right", {"cue ROUTE_END"}},
        {EventManager::ROUTE_ABORTED.key, "", {"cue ROUTE_END"}},
        {EventManager::TOGGLE_VISTA_VIEW.key, "True", {"cue VISTA_START"}},
        {EventManager::TOGGLE_VISTA_VIEW.key, "False", {"cue VISTA_END"}},
        // Only the exact text "True" turns the vista on.
        {EventManager::TOGGLE_VISTA_VIEW.key, "true", {"cue VISTA_END"}},
        {EventManager::MENU_TRANSITION_STARTED.key, "GAME", {}},
        {EventManager::MENU_TRANSITION_COMPLETE.key, "GAME", {}},
    };
    for (const Case& c : cases) {
        // Drops the start-up lines and those of the row before. The lists are compared whole, so
        // an extra line fails too, and an empty list means the event logs nothing.
        log.sink.Clear();
        Trigger(c.event, c.payload);
        EXPECT_EQ(Lines(), c.lines) << c.event << " " << c.payload;
    }
}

TEST(CameraManagerStart, GivesNoCueBeforeItHasStarted) {
    engine::ScopedLogCapture log;
    engine::Runtime rt;
    engine::GameObject& bus = rt.CreateObject("Bus");
    bus.AddComponent<EventManager>();
    bus.AddComponent<topout::CameraManager>();
    rt.CreateObject("Cues").AddComponent<CueLog>();
    EventManager::TriggerEvent(EventManager::START_CLIMB);
    EXPECT_FALSE(log.sink.Contains("cue CLIMB_START"));
    rt.Frame(1.0 / 60);
    EventManager::TriggerEvent(EventManager::START_CLIMB);
    // The log is not cleared in between, so a count of 1 also shows that the early event was
    // dropped and not replayed after the start.
    EXPECT_EQ(log.sink.Count("cue CLIMB_START"), 1);
}

} // namespace
} // namespace camera_test

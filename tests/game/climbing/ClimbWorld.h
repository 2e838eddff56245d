#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "game/climbing/ClimbingTuning.h"
#include "game/climbing/grid/HoldMappingTable.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/climbing/MoveController.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/StartingPosition.h"
#include "game/climbing/grid/RouteToGridCreator.h"
#include "game/content/ClimbingData.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"
#include "game/core/GameEventListener.h"
#include "tests/game/BusKey.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Its own namespace: the tests of other folders may have helpers with the same names.
namespace climb_test {

using engine::Vector3;

// One journal for log lines ("log:..."), channel raises ("ch:...") and bus events
// ("bus:EVENT:payload"), in the order they happen.
using Journal = std::vector<std::string>;

class JournalSink : public engine::LogSink {
public:
    explicit JournalSink(Journal& j) : journal(j) {}
    void Write(engine::LogLevel, std::string_view text) override {
        journal.push_back("log:" + std::string(text));
    }

private:
    Journal& journal;
};

// Follows up to eight bus events and writes them into the journal.
class BusRecorder : public engine::Component {
public:
    Journal* journal = nullptr;

    void Follow(const std::vector<flow_test::BusKey>& events) {
        for (const flow_test::BusKey& key : events) {
            const std::string& name = key.text;
            if (names.size() >= kSlots) return;
            topout::EventManager::SubscribeKey(name, this, kHandlers[names.size()]);
            names.push_back(name);
        }
    }

private:
    static constexpr size_t kSlots = 8;
    template <size_t I> void On(const std::string& payload) {
        journal->push_back("bus:" + names[I] + ":" + payload);
    }
    using Handler = void (BusRecorder::*)(const std::string&);
    static constexpr Handler kHandlers[kSlots] = {
        &BusRecorder::On<0>, &BusRecorder::On<1>, &BusRecorder::On<2>, &BusRecorder::On<3>,
        &BusRecorder::On<4>, &BusRecorder::On<5>, &BusRecorder::On<6>, &BusRecorder::On<7>};
    std::vector<std::string> names;
};

// The hold mapping the game ships with (assets/holdMapping.json): 0 bare wall, 1 tiny (0.3),
// 2 small (0.5), 3 medium (0.8), 4 large, 5 save, 6 top, 7 start.
inline std::vector<topout::ColorToPoint> StandardMapping() {
    using topout::PointType;
    const struct {
        PointType type;
        float difficulty;
        bool climbable;
    } rows[] = {{PointType::boulderPoint, 1.0f, false}, {PointType::boulderPoint, 0.3f, true},
                {PointType::boulderPoint, 0.5f, true},  {PointType::boulderPoint, 0.8f, true},
                {PointType::boulderPoint, 1.0f, true},  {PointType::savePoint, 1.0f, true},
                {PointType::endPoint, 1.0f, true},      {PointType::savePoint, 1.0f, true}};
    std::vector<topout::ColorToPoint> mapping;
    for (int code = 0; code < 8; ++code) {
        topout::ColorToPoint row;
        row.type = rows[code].type;
        row.difficulty = rows[code].difficulty;
        row.isClimbable = rows[code].climbable;
        row.holdID = code;
        mapping.push_back(row);
    }
    return mapping;
}

// A route from an inline grid. `rows` lists the rows from the top down, so the text looks like
// the wall; "." is bare wall (0) and a digit a hold code. Locks are given by cell.
struct LockAt {
    int x, y;
    std::string lock;
};
inline topout::RouteRuntime MakeRoute(const std::vector<std::string>& rows,
                                      const std::vector<LockAt>& locks = {},
                                      const std::string& id = "test_route") {
    topout::RouteRuntime route;
    route.routeID = id;
    const int height = static_cast<int>(rows.size());
    const int width = height ? static_cast<int>((rows[0].size() + 1) / 2) : 0;
    route.dimensions = {static_cast<float>(width), static_cast<float>(height)};
    route.holds.routeID = id;
    route.holds.dimensions = route.dimensions;
    route.holds.holdArrayFlat.assign(static_cast<size_t>(width * height), 0);
    for (int i = 0; i < height; ++i)
        for (int x = 0; x < width; ++x) {
            const char c = rows[static_cast<size_t>(i)][static_cast<size_t>(2 * x)];
            const int y = height - 1 - i;
            route.holds.holdArrayFlat[static_cast<size_t>(y * width + x)] = c == '.' ? 0 : c - '0';
        }
    if (!locks.empty()) {
        route.holds.lockArrayFlat.assign(static_cast<size_t>(width * height), "0000");
        for (const LockAt& l : locks)
            route.holds.lockArrayFlat[static_cast<size_t>(l.y * width + l.x)] = l.lock;
    }
    return route;
}

// A climbing scene without animation: the move controller on its own object, its channels
// journalled, the command and animation-over channels wired to it, and the bus events the
// rules trigger recorded.
class ClimbWorld : public ::testing::Test {
protected:
    engine::Runtime rt;
    Journal journal;
    JournalSink sink{journal};

    topout::MoveData& move = rt.Asset<topout::MoveData>("moveData");
    topout::PositionData& pos = rt.Asset<topout::PositionData>("positionData");
    topout::StartingPosition& start = rt.Asset<topout::StartingPosition>("startingPosition");
    topout::GridData& grid = rt.Asset<topout::GridData>("gridData");
    topout::HoldTimerData& timers = rt.Asset<topout::HoldTimerData>("holdTimerData");
    topout::HoldMappingTable& editor = rt.Asset<topout::HoldMappingTable>("editorData");
    topout::RouteToGridCreator& creator = rt.Asset<topout::RouteToGridCreator>("routeToGrid");
    topout::ClimbingData& climbing = rt.Asset<topout::ClimbingData>("climbingData");

    topout::GameEvent& command = rt.Asset<topout::GameEvent>("command");
    topout::GameEvent& animationOver = rt.Asset<topout::GameEvent>("animationOver");
    topout::GameEvent& beginAnimation = rt.Asset<topout::GameEvent>("beginAnimation");
    topout::GameEvent& saveHold = rt.Asset<topout::GameEvent>("saveHold");
    topout::GameEvent& complete = rt.Asset<topout::GameEvent>("complete");
    topout::GameEvent& flashHoldRed = rt.Asset<topout::GameEvent>("flashHoldRed");
    topout::GameEvent& flashLock = rt.Asset<topout::GameEvent>("flashLock");
    topout::GameEvent& reject = rt.Asset<topout::GameEvent>("reject");

    topout::MoveController* mc = nullptr;
    BusRecorder* bus = nullptr;

    ClimbWorld() { engine::Log::AddSink(&sink); }
    ~ClimbWorld() override { engine::Log::RemoveSink(&sink); }

    void SetUp() override {
        engine::GameObject& managers = rt.CreateObject("Managers");
        managers.AddComponent<topout::EventManager>();
        rt.DontDestroyOnLoad(managers);

        editor.colorMappings = StandardMapping();
        creator.holdMapping = &editor;
        grid.gridCreator = &creator;
        move.positionData = &pos;
        timers.climbingData = &climbing;
        topout::ApplyTuning(topout::ClimbingTuning{}, move, pos, timers);

        engine::Runtime::Batch batch(rt);
        engine::GameObject& climber = rt.CreateObject("Climber");
        mc = &climber.AddComponent<topout::MoveController>();
        mc->moveData = &move;
        mc->positionData = &pos;
        mc->startPositionData = &start;
        mc->gridData = &grid;
        mc->timerData = &timers;
        mc->beginAnimationEvent = &beginAnimation;
        mc->saveHoldEvent = &saveHold;
        mc->completeEvent = &complete;
        mc->flashHoldRed = &flashHoldRed;
        mc->flashLockEvent = &flashLock;
        mc->rejectEvent = &reject;
        Answer(climber, command, [this] { mc->InitiateMove(); });
        Answer(climber, animationOver, [this] { mc->OnAnimationOver(); });
        for (auto [channel, label] :
             {std::pair{&beginAnimation, "beginAnimation"}, std::pair{&saveHold, "saveHold"},
              std::pair{&complete, "complete"}, std::pair{&flashHoldRed, "flashHoldRed"},
              std::pair{&flashLock, "flashLock"}, std::pair{&reject, "reject"}})
            Answer(climber, *channel, [this, name = std::string(label)] { journal.push_back("ch:" + name); });

        bus = &rt.CreateObject("Recorder").AddComponent<BusRecorder>();
        bus->journal = &journal;
    }

    static void Answer(engine::GameObject& object, topout::GameEvent& channel,
                       std::function<void()> response) {
        auto& listener = object.AddComponent<topout::GameEventListener>();
        listener.gameEvent = &channel;
        listener.response.push_back(std::move(response));
    }

    // The bus events are followed from here on (after the batch has woken everything).
    void Follow(const std::vector<flow_test::BusKey>& events = {
                    topout::EventManager::PLAY_SOUND, topout::EventManager::PLAYER_MOVE,
                    topout::EventManager::ENABLE_VISTA, topout::EventManager::DISABLE_VISTA,
                    topout::EventManager::PLAYER_RESET_TO_LAST_SAVEHOLD,
                    topout::EventManager::TIMER_PENALTY}) {
        bus->Follow(events);
    }

    void Load(const topout::RouteRuntime& route) { grid.CreatePointsFromGymData(route); }

    // The climber ready to move at the given cells.
    void Place(Vector3 hands, Vector3 feet) {
        pos.primaryPosition = hands;
        pos.secondaryPosition = feet;
        using enum topout::MoveBlock;
        for (const topout::MoveBlock reason : {Intro, Falling, Replay, Complete, Paused, Lesson, Card})
            move.Unblock(reason);
        move.isMoving = false;
        move.jumpSize = 1;
        mc->routeComplete = false;
    }

    // What an input source does: write the command, raise the command channel.
    void Command(int bodyPart, Vector3 direction, int jumpSize = 1) {
        move.activeBodyPart = bodyPart;
        move.moveDirection = direction;
        move.playerInput = true;
        if (jumpSize > 1) move.jumpSize = jumpSize;
        command.Raise();
    }

    void Frame(double seconds = 1.0 / 60) { rt.Frame(seconds); }

    // The frame of the command ends (the animation starts), then the animation is over.
    void FinishMove() {
        Frame();
        animationOver.Raise();
    }

    // The journal since the last call.
    Journal Take() {
        Journal taken;
        taken.swap(journal);
        return taken;
    }
};

} // namespace climb_test

/*
 * Tests the route controller by itself first, then wired to the move controller and the climber's
 * animation driver. Bus events load a route and start the climb, and channels carry the climber's
 * saves, falls and finish between the components, which share their state through data assets of
 * one runtime. The route must be in the climbing data before ROUTE_STARTED, and ROUTE_STARTED
 * comes before START_CLIMB. A journal records events and channels in the order they are raised,
 * and time passes in frames of 0.05 s so that the delayed restart after a fall can be observed.
 */
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/animation/driver/AnimationData.h"
#include "game/animation/driver/AnimationLogic_SO.h"
#include "game/animation/driver/AnimatorClips.h"
#include "game/animation/figure/ClimberClips.h"
#include "game/animation/driver/CustomAnimator.h"
#include "game/animation/driver/MoveAnimation.h"
#include "game/climbing/DemoRouteController.h"
#include "game/climbing/grid/HoldMappingTable.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/timers/HoldTimerController.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/climbing/MoveController.h"
#include "game/climbing/MoveCounterUI.h"
#include "game/climbing/MoveCounterData.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/StartingPosition.h"
#include "game/climbing/RouteControllerBase.h"
#include "game/climbing/grid/RouteToGridCreator.h"
#include "game/content/ContentManager.h"
#include "game/content/ClimbingData.h"
#include "game/content/ProgressManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"
#include "game/core/GameEventListener.h"
#include "tests/game/BusJournal.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace topout {
namespace {

using engine::Vector3;
using flow_test::BusJournal;

// A 3 x 6 route up the middle column: start (1, 1), a small hold, a save hold (1, 3), a small
// hold, the top (1, 5).
std::shared_ptr<RouteRuntime> MiddleColumnRoute(const std::string& id) {
    auto route = std::make_shared<RouteRuntime>();
    route->routeID = id;
    route->dimensions = {3, 6};
    route->holds.routeID = id;
    route->holds.dimensions = {3, 6};
    // Stored row by row from the bottom, so a cell's index is y * 3 + x. The start hold (1, 1) is
    // index 4, the save hold (1, 3) index 10 and the top (1, 5) index 16. The order is the one
    // seen on the page turned upside down.
    route->holds.holdArrayFlat = {0, 0, 0, //
                                  0, 7, 0, //
                                  0, 3, 0, //
                                  0, 5, 0, //
                                  0, 3, 0, //
                                  0, 6, 0};
    return route;
}

// The asset references below are bound from rt as the members are initialised, so rt has to stay
// declared before them. The raw pointers refer to components that belong to the runtime and are
// null until SetUp or MakeController fills them.
class RouteControllerTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    engine::ScopedLogCapture log;
    PositionData& positions = rt.Asset<PositionData>("positions");
    StartingPosition& start = rt.Asset<StartingPosition>("start");
    ClimbingData& climbing = rt.Asset<ClimbingData>("climbing");
    GridData& grid = rt.Asset<GridData>("grid");
    RouteToGridCreator& creator = rt.Asset<RouteToGridCreator>("creator");
    HoldMappingTable& mapping = rt.Asset<HoldMappingTable>("holdMapping");
    MoveData& move = rt.Asset<MoveData>("move");
    MoveCounterData& counter = rt.Asset<MoveCounterData>("counter");
    HoldTimerData& timers = rt.Asset<HoldTimerData>("timers");
    GameEvent& startRoute = rt.Asset<GameEvent>("startRoute");
    GameEvent& restartRoute = rt.Asset<GameEvent>("restartRoute");
    GameEvent& spawnVisuals = rt.Asset<GameEvent>("spawnVisuals");
    GameEvent& counterUpdate = rt.Asset<GameEvent>("counterUpdate");
    GameEvent& unblock = rt.Asset<GameEvent>("unblock");
    BusJournal* journal = nullptr;
    engine::Text* counterText = nullptr;
    RouteControllerBase* controller = nullptr;
    HoldTimerController* timerController = nullptr;

    void SetUp() override {
        engine::GameObject& persistent = rt.CreateObject("Persistent");
        persistent.AddComponent<EventManager>();
        persistent.AddComponent<ContentManager>();
        persistent.AddComponent<ProgressManager>();
        rt.DontDestroyOnLoad(persistent);
        // Codes 1 to 7 get a climbable row. Code 0, which fills the rest of the route, gets none.
        for (int code = 1; code <= 7; ++code) {
            ColorToPoint row;
            row.holdID = code;
            row.isClimbable = true;
            mapping.colorMappings.push_back(row);
        }
        creator.holdMapping = &mapping;
        grid.gridCreator = &creator;
        timers.climbingData = &climbing;

        journal = &rt.CreateObject("Journal").AddComponent<BusJournal>();
        // The journal holds just the events and channels named here. ROUTE_STARTED and START_CLIMB
        // are left out, so expected lists do not contain the triggers themselves.
        journal->Follow({EventManager::ROUTE_COMPLETE, EventManager::MENU_TRANSITION_STARTED,
                         EventManager::PLAY_SOUND, EventManager::ENABLE_VISTA, EventManager::PAUSE_GAME});
        journal->FollowChannel(startRoute, "startRoute");
        journal->FollowChannel(restartRoute, "restartRoute");
        journal->FollowChannel(spawnVisuals, "spawnVisuals");
        journal->FollowChannel(unblock, "unblock");
    }

    // Builds the controller under test, or a variant of it, together with the hold timers and the
    // counter display. Call it after SetUp, and before triggering the events the controller should
    // answer.
    template <class Controller = RouteControllerBase> Controller& MakeController() {
        // Components are added before their fields are assigned, yet moves must already be blocked
        // when this method returns without a frame. The batch spans both steps, so start-up work
        // finds moveData and the other fields set.
        engine::Runtime::Batch batch(rt);
        engine::GameObject& timerObject = rt.CreateObject("HoldTimers");
        timerObject.SetActive(false); // the climb start switches it on
        timerController = &timerObject.AddComponent<HoldTimerController>();
        timerController->holdTimerData = &timers;
        timerController->gridData = &grid;
        timerController->positionData = &positions;
        timerController->moveData = &move;

        auto& c = rt.CreateObject("RouteController").AddComponent<Controller>();
        c.positionData = &positions;
        c.startPositionData = &start;
        c.climbingData = &climbing;
        c.gridData = &grid;
        c.moveData = &move;
        c.moveCounter = &counter;
        c.startRouteEvent = &startRoute;
        c.restartRouteEvent = &restartRoute;
        c.spawnVisualsEvent = &spawnVisuals;
        c.moveCounterUpdateEvent = &counterUpdate;
        c.unblockControlsEvent = &unblock;
        c.timerController = timerController;

        engine::GameObject& ui = rt.CreateObject("MoveCounter");
        counterText = &ui.AddComponent<engine::Text>();
        auto& counterUI = ui.AddComponent<MoveCounterUI>();
        counterUI.counterData = &counter;
        auto& listener = ui.AddComponent<GameEventListener>();
        listener.gameEvent = &counterUpdate;
        // The lambda outlives this method, but what it refers to is the component in the runtime,
        // not a local copy.
        listener.response.push_back([&counterUI] { counterUI.OnMoveCounterUpdate(); });
        controller = &c;
        return c;
    }

    // Runs whole frames of 0.05 s: 0.9 gives 18 frames and 0.15 gives 3. The small margin keeps
    // rounding in the repeated sum from adding one more frame, which would blur the tests around
    // the one-second mark.
    void Advance(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05)
            rt.Frame(0.05);
    }

    // Loaded and climbing, as the route loader and the shell leave it.
    void LoadAndStart(const std::string& id = "A") {
        rt.Frame(0.05); // the counter display starts
        // Set before the event because the controller picks the route up from here while handling
        // ROUTE_STARTED; with none present it just logs a line.
        climbing.routeRuntime = MiddleColumnRoute(id);
        EventManager::TriggerEvent(EventManager::ROUTE_STARTED, id);
        EventManager::TriggerEvent(EventManager::START_CLIMB);
        move.Unblock(topout::MoveBlock::Intro); // what the move controller's answer to startRoute does
    }

    // An id with no entry reads as 0, so this cannot tell "none recorded" from "zero recorded";
    // the demo test asks Contains for that reason.
    int Attempts(const std::string& id) { return ProgressManager::instance()->levelAttempts.Get(id, 0); }
};

TEST_F(RouteControllerTest, CreationBlocksMovesAndLoadPlacesTheClimberAndClearsTheCount) {
    // Clears the block first, so the one seen after MakeController must come from the controller's
    // creation.
    move.Unblock(topout::MoveBlock::Intro);
    MakeController();
    EXPECT_FALSE(move.CanMove());
    rt.Frame(0.05);
    EXPECT_EQ(counterText->text, "Moves: 0");

    controller->RegisterMove();
    controller->RegisterMove();
    EXPECT_EQ(counterText->text, "Moves: 2");

    // A charge left from an earlier climb, which loading must put back to 1. The two registered
    // moves above serve the same purpose for the count.
    move.jumpSize = 3;
    climbing.routeRuntime = MiddleColumnRoute("A");
    EventManager::TriggerEvent(EventManager::ROUTE_STARTED, "A");
    EXPECT_EQ(counterText->text, "Moves: 0");
    EXPECT_EQ(counter.moves, 0);
    EXPECT_EQ(controller->movesDone, 0);
    EXPECT_TRUE(controller->isStartMove);
    EXPECT_EQ(controller->routeRuntime, climbing.routeRuntime);
    EXPECT_EQ(start.primaryStartingPosition, Vector3(1, 1, 0));
    // The hands go onto the start hold at (1, 1) and the feet one cell below, at (1, 0), though
    // that cell holds no hold.
    EXPECT_EQ(start.secondaryStartingPosition, Vector3(1, 0, 0));
    EXPECT_EQ(positions.primaryPosition, Vector3(1, 1, 0));
    EXPECT_EQ(positions.secondaryPosition, Vector3(1, 0, 0));
    // The start doubles as the first save, so a fall before any save hold has somewhere to return
    // to.
    EXPECT_EQ(positions.latestSavePosition, Vector3(1, 1, 0));
    EXPECT_EQ(move.jumpSize, 1);
    // The grid is built before the hold dressing is told to spawn.
    ASSERT_NE(grid.GetPointAt({1, 5, 0}), nullptr);
    EXPECT_EQ(grid.GetPointAt({1, 5, 0})->pointTypeID, 6);
    EXPECT_EQ(journal->entries, (std::vector<std::string>{"spawnVisuals"}));
    // Loading is not climbing: moves stay blocked until START_CLIMB.
    EXPECT_FALSE(move.CanMove());
}

TEST_F(RouteControllerTest, ClimbStartRaisesChannelsThenEventsAndCopiesThePracticeMode) {
    MakeController();
    // The two flags are set to opposite values, which shows the direction of the copy: from the
    // timer data into the climbing data, at START_CLIMB.
    timers.PracticeMode(true);
    climbing.practiceRun = false;
    climbing.routeRuntime = MiddleColumnRoute("A");
    EventManager::TriggerEvent(EventManager::ROUTE_STARTED, "A");
    // Drops the spawnVisuals entry made by loading, so the list below is the climb start alone.
    journal->entries.clear();
    EventManager::TriggerEvent(EventManager::START_CLIMB);
    EXPECT_EQ(journal->entries, (std::vector<std::string>{"startRoute", "unblock", "ENABLE_VISTA:True",
                                                          "PAUSE_GAME:UNPAUSE_GAME"}));
    EXPECT_TRUE(timerController->gameObject().activeSelf());
    EXPECT_TRUE(climbing.practiceRun);

    timers.PracticeMode(false);
    // A second start without loading again must copy the mode once more, now back to false.
    EventManager::TriggerEvent(EventManager::START_CLIMB);
    EXPECT_FALSE(climbing.practiceRun);
}

TEST_F(RouteControllerTest, FallBeforeAnySaveHoldReturnsTheCountToZeroAfterOneSecond) {
    MakeController();
    LoadAndStart();
    for (int i = 0; i < 3; ++i)
        controller->RegisterMove();
    EXPECT_EQ(counterText->text, "Moves: 3");
    EXPECT_FALSE(controller->isStartMove);
    journal->entries.clear();

    // The charge is cleared in the fall itself, not with the restart a second later. The attempt
    // is recorded at that moment as well.
    move.jumpSize = 2;
    controller->OnHoldTimerOver();
    EXPECT_EQ(move.jumpSize, 1);
    EXPECT_TRUE(controller->isStartMove);
    EXPECT_EQ(Attempts("A"), 1);
    EXPECT_FALSE(ProgressManager::IsSend("A"));

    // Checked on both sides of the delay: 18 frames reach 0.9 s, with the old count still shown,
    // and 3 more reach 1.05 s, by which time the restart has been raised once.
    Advance(0.9);
    EXPECT_EQ(counterText->text, "Moves: 3");
    EXPECT_FALSE(journal->Has("restartRoute"));

    Advance(0.15);
    EXPECT_EQ(journal->Count("restartRoute"), 1);
    EXPECT_EQ(counterText->text, "Moves: 0");
    EXPECT_EQ(controller->movesDone, 0);
}

TEST_F(RouteControllerTest, FallAfterASaveHoldKeepsTheCount) {
    MakeController();
    LoadAndStart();
    controller->RegisterMove();
    controller->RegisterMove();
    // OnSaveHold takes the cell to save from the move's target, so the test sets it as a finished
    // hand move would have left it.
    move.newPosition = {1, 3, 0};
    controller->OnSaveHold();
    EXPECT_EQ(positions.latestSavePosition, Vector3(1, 3, 0));
    controller->RegisterMove();
    controller->RegisterMove();

    controller->OnHoldTimerOver();
    Advance(1.05);
    EXPECT_TRUE(move.CanMove());
    EXPECT_EQ(journal->Count("restartRoute"), 1);
    // All four moves stay in the count, including the two made after the save; a restart does not
    // go back to the 2 that stood when the save hold was reached.
    EXPECT_EQ(counterText->text, "Moves: 4");
    EXPECT_EQ(controller->movesDone, 4);
    EXPECT_EQ(positions.latestSavePosition, Vector3(1, 3, 0));

    // The count goes on from there.
    controller->RegisterMove();
    EXPECT_EQ(counterText->text, "Moves: 5");
}

// Four registered moves must arrive in the progress record as the move count of the send, and the
// attempt counter goes from 0 to 1.
TEST_F(RouteControllerTest, TopOutRecordsTheAttemptThenAnnouncesTheSuccessPage) {
    MakeController();
    LoadAndStart("A");
    for (int i = 0; i < 4; ++i)
        controller->RegisterMove();
    journal->entries.clear();
    controller->OnCompleteRoute();
    EXPECT_EQ(journal->entries,
              (std::vector<std::string>{"ROUTE_COMPLETE:A", "MENU_TRANSITION_STARTED:SUCCESS_MENU",
                                        "SOUND:SUCCESS"}));
    EXPECT_EQ(Attempts("A"), 1);
    EXPECT_TRUE(ProgressManager::IsSend("A"));
    EXPECT_EQ(ProgressManager::GetMoves("A"), 4);
}

TEST_F(RouteControllerTest, PracticeRunTopOutIsNotRecordedButItsFallsAre) {
    MakeController();
    // Set before the climb starts, because START_CLIMB overwrites practiceRun with the timer
    // data's mode.
    timers.PracticeMode(true);
    LoadAndStart("A");
    ASSERT_TRUE(climbing.practiceRun);

    controller->OnHoldTimerOver();
    EXPECT_EQ(Attempts("A"), 1);
    Advance(1.05);

    journal->entries.clear();
    controller->OnCompleteRoute();
    // The fall made it 1 and topping out in practice adds nothing, yet the success page is
    // announced just as in a real climb.
    EXPECT_EQ(Attempts("A"), 1);
    EXPECT_FALSE(ProgressManager::IsSend("A"));
    EXPECT_EQ(journal->entries,
              (std::vector<std::string>{"ROUTE_COMPLETE:A", "MENU_TRANSITION_STARTED:SUCCESS_MENU",
                                        "SOUND:SUCCESS"}));
}

TEST_F(RouteControllerTest, DemoVariantRestartsAtOnceAndRecordsNothing) {
    MakeController<DemoRouteController>();
    LoadAndStart("A");
    controller->RegisterMove();
    journal->entries.clear();

    controller->OnHoldTimerOver();
    // No time has passed since the fall, so the restart was raised inside the call rather than
    // after the usual second.
    EXPECT_EQ(journal->entries, (std::vector<std::string>{"restartRoute"}));
    EXPECT_TRUE(move.CanMove());
    controller->OnCompleteRoute();
    // Waits past the usual delay to show that no second restart is pending and that completing the
    // route announced nothing.
    Advance(1.05);
    EXPECT_EQ(journal->entries, (std::vector<std::string>{"restartRoute"}));
    EXPECT_FALSE(ProgressManager::instance()->levelAttempts.Contains("A"));
    // Counting is the base controller's.
    EXPECT_EQ(counterText->text, "Moves: 1");
}

TEST_F(RouteControllerTest, RouteStartedWithoutARouteIsOneLogLine) {
    MakeController();
    // Leaves a null route, which the controller must survive: one log line, and no signal to spawn
    // holds for a grid that was not built.
    climbing.routeRuntime.reset();
    EventManager::TriggerEvent(EventManager::ROUTE_STARTED, "A");
    EXPECT_EQ(log.sink.Count("RouteController: no route to load"), 1);
    EXPECT_FALSE(journal->Has("spawnVisuals"));
}

// ---------------------------------------------------------------- the channels together

// The route controller, the move controller and the climber's driver wired as a climbing scene
// wires them; moves are commands written into MoveData as an input source does.
class ClimbWiringTest : public RouteControllerTest {
protected:
    // An accepted command raises beginAnimation, the end of the clip raises clipEnd, the climber
    // answers with animationOver, and the move controller then commits the move and raises
    // saveHold or complete where the hold calls for it.
    GameEvent& beginAnimation = rt.Asset<GameEvent>("beginAnimation");
    GameEvent& animationOver = rt.Asset<GameEvent>("animationOver");
    GameEvent& saveHold = rt.Asset<GameEvent>("saveHold");
    GameEvent& complete = rt.Asset<GameEvent>("complete");
    GameEvent& reject = rt.Asset<GameEvent>("reject");
    GameEvent& timeOver = rt.Asset<GameEvent>("timeOver");
    GameEvent& clipEnd = rt.Asset<GameEvent>("clipEnd");
    MoveController* moves = nullptr;
    MoveAnimation* climber = nullptr;

    // Adds one listener per call, so an object can follow several channels. The responses are
    // moved in and live as long as the listener does.
    void Listen(engine::GameObject& o, GameEvent& channel, std::vector<std::function<void()>> response) {
        auto& l = o.AddComponent<GameEventListener>();
        l.gameEvent = &channel;
        l.response = std::move(response);
    }

    void SetUp() override {
        RouteControllerTest::SetUp();
        // The feet may be one or two cells straight below the hands. Hands and feet therefore have
        // to take turns up the column: a second hand move in a row would leave the feet three
        // below.
        positions.validSecondaryRelatives = {{0, -1}, {0, -2}};
        move.positionData = &positions;
        RouteControllerBase& route = MakeController();
        engine::Runtime::Batch batch(rt);
        engine::GameObject& o = rt.CreateObject("MoveController");
        moves = &o.AddComponent<MoveController>();
        moves->moveData = &move;
        moves->positionData = &positions;
        moves->startPositionData = &start;
        moves->gridData = &grid;
        moves->timerData = &timers;
        moves->beginAnimationEvent = &beginAnimation;
        moves->saveHoldEvent = &saveHold;
        moves->completeEvent = &complete;
        moves->rejectEvent = &reject;
        engine::GameObject& model = rt.CreateObject("Model");
        auto& anim = model.AddComponent<engine::Animator>();
        anim.controller = BuildClimberController({});
        auto& clips = model.AddComponent<AnimatorClips>();
        clips.animationOver = &clipEnd;
        // Reads the clips out of the controller, so the animator must have been given its
        // controller by then.
        clips.allClips = ClimberMoveClips(*anim.controller);
        auto& logic = rt.Asset<AnimationLogic_SO>("AnimationLogic");
        logic.move = &move;
        logic.position = &positions;
        auto& timing = rt.Asset<AnimationData>("AnimationData");
        // Shorter than the 0.3 s that Command waits, so a move has ended and been committed before
        // the next one is issued.
        timing.moveTime = 0.2f;
        auto& player = rt.Asset<CustomAnimator>("CustomAnimator");
        player.animationData = &timing;
        player.animationLogic = &logic;
        climber = &o.AddComponent<MoveAnimation>();
        climber->moveData = &move;
        climber->positionData = &positions;
        climber->animationData = &timing;
        climber->objectToAnimate = &o;
        climber->playerMesh = &model;
        climber->animationLogic = &logic;
        climber->anim = &anim;
        climber->animator = &player;
        climber->animationOverEvent = &animationOver;
        // Plain pointer copies for the lambdas to capture by value, since the lambdas are called
        // long after SetUp has returned.
        MoveController* m = moves;
        MoveAnimation* c = climber;
        RouteControllerBase* r = &route;
        // The route counts a move when its animation begins, so a refused command, which raises no
        // beginAnimation, leaves the count alone.
        Listen(o, beginAnimation, {[c] { c->AnimateMovement(); }, [r] { r->RegisterMove(); }});
        Listen(o, clipEnd, {[c] { c->OnAnimClipEnd(); }});
        Listen(o, animationOver, {[m] { m->OnAnimationOver(); }});
        Listen(o, saveHold, {[r] { r->OnSaveHold(); }});
        Listen(o, complete, {[c] { c->OnCompleteRoute(); }, [r] { r->OnCompleteRoute(); }});
        Listen(o, reject, {[c] { c->OnReject(); }});
        // Running out of time reaches all three: the move controller blocks further moves, the
        // climber's driver reacts, and the route controller records the attempt and schedules the
        // restart.
        Listen(o, timeOver,
               {[m] { m->OnHoldTimerOver(); }, [c] { c->OnHoldTimerOver(""); }, [r] { r->OnHoldTimerOver(); }});
        Listen(o, startRoute, {[m] { m->OnStartRoute(); }, [c] { c->OnStartRoute(); }});
        Listen(o, restartRoute, {[m] { m->OnRestartRoute(); }, [c] { c->OnRestartRoute(); }});
    }

    // Writes the body part and direction first, because InitiateMove takes no arguments and works
    // from the move data. It then runs six frames, enough for the whole move.
    void Command(int bodyPart, Vector3 direction) {
        move.activeBodyPart = bodyPart;
        move.moveDirection = direction;
        moves->InitiateMove();
        Advance(0.3);
    }
};

TEST_F(ClimbWiringTest, AFallAfterTheSaveHoldThenTheTop) {
    rt.Frame(0.05);
    // LoadAndStart is not used here because it lifts the intro block by hand. In this wiring the
    // move controller does so in answer to startRoute, and the assertion below depends on it.
    climbing.routeRuntime = MiddleColumnRoute("A");
    EventManager::TriggerEvent(EventManager::ROUTE_STARTED, "A");
    EventManager::TriggerEvent(EventManager::START_CLIMB);
    ASSERT_TRUE(move.CanMove());

    // Hands (1, 1) to (1, 2), feet (1, 0) to (1, 1), hands to (1, 3), feet to (1, 2): four moves,
    // with the save taken on the third.
    Command(MoveData::kHands, Vector3::Up());
    Command(MoveData::kFeet, Vector3::Up());
    Command(MoveData::kHands, Vector3::Up()); // onto the save hold (1, 3)
    Command(MoveData::kFeet, Vector3::Up());
    EXPECT_EQ(counterText->text, "Moves: 4");
    EXPECT_EQ(positions.latestSavePosition, Vector3(1, 3, 0));

    // Raised by hand in place of a timer running out. The block lasts until the restart a second
    // later puts the hands on (1, 3) and the feet one below.
    timeOver.Raise();
    EXPECT_FALSE(move.CanMove());
    EXPECT_EQ(Attempts("A"), 1);
    Advance(1.05);
    EXPECT_TRUE(move.CanMove());
    EXPECT_EQ(positions.primaryPosition, Vector3(1, 3, 0));
    EXPECT_EQ(positions.secondaryPosition, Vector3(1, 2, 0));
    EXPECT_EQ(counterText->text, "Moves: 4");

    journal->entries.clear();
    // Hands to (1, 4), feet to (1, 3), hands to (1, 5): three moves on top of the four kept
    // through the fall make 7.
    Command(MoveData::kHands, Vector3::Up());
    Command(MoveData::kFeet, Vector3::Up());
    Command(MoveData::kHands, Vector3::Up()); // the top (1, 5)
    EXPECT_EQ(counterText->text, "Moves: 7");
    // The top is also stored as a save, since reaching it raises saveHold before complete.
    EXPECT_EQ(positions.latestSavePosition, Vector3(1, 5, 0));
    EXPECT_FALSE(move.CanMove());
    EXPECT_TRUE(move.isMoving);
    // The fall was the first attempt and the send is the second, which is why the route counts as
    // sent but not as a flash.
    EXPECT_EQ(Attempts("A"), 2);
    EXPECT_EQ(ProgressManager::GetMoves("A"), 7);
    EXPECT_TRUE(ProgressManager::IsSend("A"));
    EXPECT_FALSE(ProgressManager::IsFlash("A"));
    EXPECT_EQ(journal->Count("ROUTE_COMPLETE:A"), 1);
    EXPECT_EQ(journal->Count("MENU_TRANSITION_STARTED:SUCCESS_MENU"), 1);

    // Nothing moves after the top.
    Command(MoveData::kFeet, Vector3::Up());
    EXPECT_EQ(counterText->text, "Moves: 7");
}

} // namespace
} // namespace topout

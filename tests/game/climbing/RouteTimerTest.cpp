/*
 * Drives RouteTimer through its route events and through frames, and checks the shared timer
 * record, the displayed text and the best time. The fixture wires one component to the mode, timer
 * and route assets. The tests write those assets directly between calls, then run a frame before
 * reading the text.
 */
#include "game/climbing/RouteTimer.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"
#include "game/climbing/legacy/GameModeData.h"
#include "game/climbing/legacy/RouteData.h"
#include "game/climbing/legacy/TimerData.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace topout {
namespace {

// An exact half goes to the even neighbour, so 1.5 and 2.5 both give 2, while 2.51 is past the tie
// and gives 3.
TEST(RouteTimerFormat, WholeSecondsWithHalvesToTheEvenNeighbour) {
    const std::vector<std::pair<float, const char*>> cases = {
        {0.f, "0"},   {0.49f, "0"}, {0.5f, "0"}, {1.5f, "2"},   {2.5f, "2"},
        {2.51f, "3"}, {3.5f, "4"},  {4.5f, "4"}, {59.4f, "59"}, {60.5f, "60"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(RouteTimer::FormatSeconds(seconds), text) << seconds;
}

class RouteTimerTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    engine::ScopedLogCapture log;
    // Bound through rt, so rt must stay declared above: members are initialised in declaration
    // order.
    TimerData& timer = rt.Asset<TimerData>("timer");
    GameModeData& mode = rt.Asset<GameModeData>("mode");
    RouteData& route = rt.Asset<RouteData>("route");
    engine::Text* text = nullptr;
    RouteTimer* routeTimer = nullptr;

    void SetUp() override {
        engine::Runtime::Batch batch(rt);
        engine::GameObject& o = rt.CreateObject("Timer");
        text = &o.AddComponent<engine::Text>();
        routeTimer = &o.AddComponent<RouteTimer>();
        routeTimer->timerData = &timer;
        routeTimer->timerUIText = text;
        routeTimer->currentRoute = &route;
        routeTimer->gameModeData = &mode;
    }
};

TEST_F(RouteTimerTest, TimedModeShowsTheClimbTimeAndRecordsABestTime) {
    mode.currentGameMode = GameMode::timed;
    // A leftover value, so the zero below has to come from OnStartRoute.
    timer.currentTimer = 7;
    routeTimer->OnStartRoute();
    EXPECT_TRUE(timer.timerIsOn);
    EXPECT_EQ(timer.currentTimer, 0);

    timer.currentTimer = 2.5f;
    // A frame of zero seconds redraws without adding time; a real step would push 2.5 past the tie
    // and show 3.
    rt.Frame(0);
    EXPECT_EQ(text->text, "2");
    timer.currentTimer = 3.5f;
    rt.Frame(0);
    EXPECT_EQ(text->text, "4");
    // 3.5 plus a tenth is about 3.6, which is above 3.55 and still rounds to 4.
    rt.Frame(0.1);
    EXPECT_GT(timer.currentTimer, 3.55f);
    EXPECT_EQ(text->text, "4");

    timer.currentTimer = 12.25f;
    routeTimer->OnRouteFinish();
    EXPECT_FALSE(timer.timerIsOn);
    EXPECT_TRUE(log.sink.Contains("NEW RECORD: 12.25"));
    rt.Frame(0.1);
    EXPECT_EQ(text->text, "");

    // A slower climb is no record.
    routeTimer->OnResumeTimer();
    timer.currentTimer = 20;
    routeTimer->OnRouteFinish();
    EXPECT_FALSE(log.sink.Contains("NEW RECORD: 20"));
    EXPECT_FLOAT_EQ(route.fastestPlaythrough, 12.25f);
}

TEST_F(RouteTimerTest, OtherModesShowNothingAndIgnoreTheFinish) {
    mode.currentGameMode = GameMode::normal;
    routeTimer->OnStartRoute();
    EXPECT_FALSE(timer.timerIsOn);
    text->text = "stale";
    rt.Frame(0.1);
    EXPECT_EQ(text->text, "");
    EXPECT_EQ(timer.currentTimer, 0);

    // Forced on by hand: if it stays on, a finish outside timed mode neither stops the clock nor
    // logs a record.
    timer.timerIsOn = true;
    timer.currentTimer = 1;
    routeTimer->OnRouteFinish();
    EXPECT_TRUE(timer.timerIsOn);
    EXPECT_TRUE(log.sink.Lines().empty());
}

} // namespace
} // namespace topout

#include "platform/headless/HeadlessPlatform.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace headless {
namespace {

std::vector<TimelineEvent> Script(const std::string& text) {
    TimelineParse parse = ParseTimeline(text, "test");
    EXPECT_TRUE(parse.ok()) << parse.error->ToString();
    return parse.events;
}

// A runtime stepping 1/60 s frames on the headless platform with the given script.
class HeadlessPlatformTest : public ::testing::Test {
protected:
    void Use(const std::string& script) {
        platform = std::make_unique<HeadlessPlatform>(rt, Script(script));
        platform->onCommand = [this](const TimelineEvent& e) {
            commands.push_back(e.text + "@" + std::to_string(rt.time().frameCount));
        };
        rt.SetPlatform(platform.get());
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            rt.Frame(1.0 / 60);
    }

    engine::Runtime rt;
    std::unique_ptr<HeadlessPlatform> platform;
    std::vector<std::string> commands;
};

TEST_F(HeadlessPlatformTest, EventLandsInTheFirstFrameThatReachesItsTime) {
    Use("0 key up down\n0.5 key space down\n0.5 key space up\n0.51 key space down");
    Step();
    EXPECT_TRUE(rt.input.GetKeyDown(engine::Key::Up));
    Step(28);
    EXPECT_FALSE(rt.input.GetKey(engine::Key::Space));
    EXPECT_EQ(rt.time().frameCount, 29);
    Step(); // frame 30 ends at 0.5 s
    // Down and up in one frame: pressed and released, not held.
    EXPECT_TRUE(rt.input.GetKeyDown(engine::Key::Space));
    EXPECT_TRUE(rt.input.GetKeyUp(engine::Key::Space));
    EXPECT_FALSE(rt.input.GetKey(engine::Key::Space));
    EXPECT_EQ(platform->pendingEvents(), 1u);
    Step();
    EXPECT_TRUE(rt.input.GetKey(engine::Key::Space));
    EXPECT_EQ(platform->pendingEvents(), 0u);
}

TEST_F(HeadlessPlatformTest, TouchesAndMouseArriveFlippedToYUp) {
    rt.input.screenSize = {540, 960};
    Use("0 touch 1 down 100 200\n0 mouse down 10 960\n0.02 touch 1 move 100 300\n0.02 mouse move 20 0");
    Step();
    ASSERT_EQ(rt.input.touchCount(), 1);
    EXPECT_EQ(rt.input.touches()[0].fingerId, 1);
    EXPECT_EQ(rt.input.touches()[0].position, engine::Vector2(100, 760));
    EXPECT_TRUE(rt.input.GetMouseButtonDown());
    EXPECT_EQ(rt.input.mousePosition(), engine::Vector2(10, 0));
    Step();
    EXPECT_EQ(rt.input.touches()[0].phase, engine::TouchPhase::Moved);
    // Moving down the screen is moving down in the engine.
    EXPECT_EQ(rt.input.touches()[0].deltaPosition, engine::Vector2(0, -100));
    EXPECT_EQ(rt.input.mousePosition(), engine::Vector2(20, 960));
}

TEST_F(HeadlessPlatformTest, HandheldMouseIsFingerZero) {
    rt.input.mouseAsTouch = true;
    Use("0 mouse down 10 10\n0.02 mouse up 10 10");
    Step();
    ASSERT_EQ(rt.input.touchCount(), 1);
    EXPECT_EQ(rt.input.touches()[0].fingerId, 0);
    EXPECT_EQ(rt.input.touches()[0].phase, engine::TouchPhase::Began);
    Step();
    EXPECT_EQ(rt.input.touches()[0].phase, engine::TouchPhase::Ended);
}

TEST_F(HeadlessPlatformTest, CommandsGoToTheShellInOrderAndInTheirFrame) {
    Use("0 press A\n0 shot a.png\n0.1 press B\n0.1 quit");
    Step(5);
    EXPECT_EQ(commands, (std::vector<std::string>{"A@1", "a.png@1"}));
    Step();
    EXPECT_EQ(commands, (std::vector<std::string>{"A@1", "a.png@1", "B@6", "@6"}));
}

TEST_F(HeadlessPlatformTest, ScreenshotIsTakenWhenTheFrameIsPresented) {
    Use("");
    engine::ScopedLogCapture log;
    platform->RequestScreenshot("menu.png");
    EXPECT_TRUE(log.sink.Lines().empty());
    Step();
    EXPECT_EQ(log.sink.Count("shot: drawing is not available yet (menu.png)"), 1);
    Step();
    EXPECT_EQ(log.sink.Lines().size(), 1u);
}

} // namespace
} // namespace headless

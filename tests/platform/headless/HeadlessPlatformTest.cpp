/*
 * Runs a headless platform under a runtime and checks that a timed script reaches the input state
 * and the shell, and that pictures and sound can be read back. The fixture parses a script,
 * attaches the platform and steps the clock in fixed 1/60 s frames, so a time in the script maps
 * to a frame number that a test can predict. Input shows up in rt.input, commands come back
 * through onCommand, and screenshots are written while a frame runs. Screen size, drawing and
 * sound are set up before the first frame where a test needs them.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/MemoryAudioOutput.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/render/Graphic.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/scene/Runtime.h"
#include "tests/engine/render/PngReader.h"
#include "tests/engine/store/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace headless {
namespace {

// Uses EXPECT because gtest's ASSERT macros return without a value and cannot stand in a function
// that returns one; a bad script still marks the test as failed.
std::vector<TimelineEvent> Script(const std::string& text) {
    TimelineParse parse = ParseTimeline(text, "test");
    EXPECT_TRUE(parse.ok()) << parse.error->ToString();
    return parse.events;
}

// A runtime stepping 1/60 s frames on the headless platform with the given script.
class HeadlessPlatformTest : public ::testing::Test {
protected:
    // Attaches a new platform to rt, which only borrows the pointer. The callback is set before a
    // frame runs, so commands at time 0 are recorded too.
    void Use(const std::string& script) {
        platform = std::make_unique<HeadlessPlatform>(Script(script));
        platform->onCommand = [this](const TimelineEvent& e) {
            // frameCount already includes the running frame, so a command at time 0 is recorded as
            // "A@1". A quit has no text and becomes "@6".
            commands.push_back(e.text + "@" + std::to_string(rt.time().frameCount));
        };
        rt.SetPlatform(platform.get());
    }
    // On a fresh runtime, frame n ends at n/60 s, whatever the real time taken.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            rt.Frame(1.0 / 60);
    }

    engine::Runtime rt;
    std::unique_ptr<HeadlessPlatform> platform;
    std::vector<std::string> commands;
};

TEST_F(HeadlessPlatformTest, EventLandsInTheFirstFrameThatReachesItsTime) {
    // The space events at 0.5 and 0.51 fall into neighbouring frames: frame 30 ends at 0.5 s,
    // frame 31 at about 0.517 s.
    Use("0 key up down\n0.5 key space down\n0.5 key space up\n0.51 key space down");
    Step();
    EXPECT_TRUE(rt.input.GetKeyDown(engine::Key::Up));
    // 1 + 28 = 29 frames end at about 0.483 s, just short of the space events.
    Step(28);
    EXPECT_FALSE(rt.input.GetKey(engine::Key::Space));
    EXPECT_EQ(rt.time().frameCount, 29);
    Step(); // frame 30 ends at 0.5 s
    // Down and up in one frame: pressed and released, not held.
    EXPECT_TRUE(rt.input.GetKeyDown(engine::Key::Space));
    EXPECT_TRUE(rt.input.GetKeyUp(engine::Key::Space));
    EXPECT_FALSE(rt.input.GetKey(engine::Key::Space));
    // The press at 0.51 is still waiting, as it lies past the end of frame 30.
    EXPECT_EQ(platform->pendingEvents(), 1u);
    Step();
    EXPECT_TRUE(rt.input.GetKey(engine::Key::Space));
    EXPECT_EQ(platform->pendingEvents(), 0u);
}

// The script counts y down from the top and the engine counts it up from the bottom, so y becomes
// height - y: 960 - 200 = 760 for the touch and 960 - 960 = 0 for the mouse. The events at 0.02 s
// wait for frame 2, which ends at about 0.033 s.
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
    // With this set, the mouse also appears as a touch. The ended touch is still listed in the
    // frame of its release, so its phase can be read there.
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
    // 0.1 s is the end of frame 6, so five frames run only the two commands at time 0; the sixth
    // adds B and then quit.
    Use("0 press A\n0 shot a.png\n0.1 press B\n0.1 quit");
    Step(5);
    EXPECT_EQ(commands, (std::vector<std::string>{"A@1", "a.png@1"}));
    Step();
    EXPECT_EQ(commands, (std::vector<std::string>{"A@1", "a.png@1", "B@6", "@6"}));
}

// Paints the left half of the screen red: something to look for in a screenshot.
class LeftHalf : public engine::Graphic {
public:
    // On the 40 x 30 screen used below this covers x from 0 to 20, so pixel 5 turns red and pixel
    // 35 does not.
    void Draw(engine::DrawContext& context) override {
        context.shapes.Rect({0, 0}, {context.screenSize.x / 2, context.screenSize.y}, {1, 0, 0, 1});
    }
};

// A request writes nothing until the next frame runs. Adding the painter between the two requests
// makes the pictures differ, which shows that each file holds its own frame.
TEST_F(HeadlessPlatformTest, ScreenshotIsTheFrameItWasRequestedIn) {
    store_test::TempDir dir;
    rt.input.screenSize = {40, 30};
    rt.EnableDrawing();
    // Built by hand because the second argument turns drawing on, which Use leaves off.
    platform = std::make_unique<HeadlessPlatform>(std::vector<TimelineEvent>{}, true);
    rt.SetPlatform(platform.get());
    engine::ScopedLogCapture log;
    platform->RequestScreenshot(dir / "empty.png");
    EXPECT_TRUE(log.sink.Lines().empty());
    Step();
    rt.CreateObject("paint").AddComponent<LeftHalf>();
    platform->RequestScreenshot(dir / "painted.png");
    Step();
    EXPECT_EQ(log.sink.Count("shot " + (dir / "empty.png")), 1);
    EXPECT_EQ(log.sink.Count("shot " + (dir / "painted.png")), 1);

    engine::Picture empty, painted;
    ASSERT_TRUE(render_test::ReadPng(dir / "empty.png", empty));
    ASSERT_TRUE(render_test::ReadPng(dir / "painted.png", painted));
    EXPECT_EQ(empty.width, 40);
    EXPECT_EQ(empty.height, 30);
    EXPECT_NE(empty.At(5, 15), engine::PackRgba(255, 0, 0, 255));
    EXPECT_EQ(painted.At(5, 15), engine::PackRgba(255, 0, 0, 255));
    EXPECT_NE(painted.At(35, 15), engine::PackRgba(255, 0, 0, 255));

    // The last frame stays in memory for the screenshot at exit.
    ASSERT_NE(platform->lastFrame(), nullptr);
    EXPECT_EQ(platform->lastFrame()->rgba, painted.rgba);
    EXPECT_TRUE(platform->SaveLastFrame(dir / "last.png"));
    // empty.png is a regular file by now, so no file can be created beneath it and the write must
    // fail.
    platform->RequestScreenshot(dir / "empty.png/cannot.png");
    Step();
    ASSERT_EQ(log.sink.Lines().size(), 4u);
    EXPECT_EQ(log.sink.Lines()[3].level, engine::LogLevel::Error);
    // rfind from position 0 tests for a prefix, which leaves the wording of the reason after it
    // open.
    EXPECT_EQ(log.sink.Lines()[3].text.rfind("shot " + (dir / "empty.png/cannot.png") + " not written: ", 0),
              0u)
        << log.sink.Lines()[3].text;
}

TEST_F(HeadlessPlatformTest, WithoutDrawingAScreenshotIsAWarning) {
    Use("");
    EXPECT_FALSE(platform->drawing());
    engine::ScopedLogCapture log;
    platform->RequestScreenshot("menu.png");
    Step();
    ASSERT_EQ(log.sink.Lines().size(), 1u);
    EXPECT_EQ(log.sink.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.sink.Lines()[0].text, "shot menu.png: nothing is drawn (--no-draw)");
    EXPECT_FALSE(platform->SaveLastFrame("last.png"));
    EXPECT_FALSE(std::filesystem::exists("menu.png"));
}

} // namespace
} // namespace headless

namespace headless {
namespace {

// A sound played in a headless run reaches the in-memory output, 1/60 s of stream a frame.
TEST(HeadlessSoundTest, KeepsTheRunsSoundInMemoryEveryFrame) {
    engine::Runtime rt;
    HeadlessPlatform platform;
    platform.EnableSound();
    rt.SetPlatform(&platform);
    // A constant level of 0.25 makes the peak predictable; the check against 0.2 below leaves room
    // for a small loss.
    const engine::ClipRef clip = engine::AudioClip::FromSamples("", std::vector<float>(2 * 4800, 0.25f));
    rt.EnableSound().PlayOneShot(clip, 1, 0, 0);
    for (int i = 0; i < 6; ++i) rt.Frame(1.0 / 60);
    // platform is declared after rt and so destroyed before it; detaching it keeps rt from holding
    // a dangling pointer.
    rt.SetPlatform(nullptr);
    engine::MemoryAudioOutput& sound = *platform.sound();
    // 800 sample frames in 1/60 s is 48000 a second, so six frames give 4800.
    EXPECT_EQ(sound.EndFrame(), 6u * 800u);
    EXPECT_TRUE(sound.PlayedSince(0));
    EXPECT_GT(sound.Peak(), 0.2f);
}

} // namespace
} // namespace headless

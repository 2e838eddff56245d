/*
 * Runs the window backend inside an engine Runtime, feeds it through SDL's own event queue and
 * reads the results from the engine's input, log, mixer and saved images. The fixture picks the
 * drivers through environment variables, which must be set before SdlPlatform::Create starts SDL.
 * A test calls Open, pushes events or requests, and then calls Frame, which is when they take
 * effect. On the way out the platform is detached from the runtime and destroyed before it. The
 * last test skips the fixture, since there Create is meant to fail.
 */
#include "platform/sdl/SdlPlatform.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceCaps.h"
#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/scene/Runtime.h"
#include "tests/engine/store/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// The real window backend on SDL's dummy video and audio drivers: every path but the screen
// itself, with no display and no sound card, so these run in CI like any other test.

namespace sdl {
namespace {

// Sets an environment variable for the lifetime of the object, then puts back what was there. It
// keeps the name as a pointer, so the name must outlive the object; the string literals used here
// do.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : key(name) {
        // The old value is copied before setenv runs, because setenv may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv(name)) before = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // A variable that was unset is removed again, not left as an empty string; the optional
        // keeps the two cases apart.
        if (before)
            setenv(key, before->c_str(), 1);
        else
            unsetenv(key);
    }
    // A copy would restore the variable a second time, possibly after someone else had set it.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* key;
    std::optional<std::string> before;
};

// The top-left quarter of the screen in red, the rest left to the backdrop.
class Swatch : public engine::Graphic {
public:
    void Draw(engine::DrawContext& context) override {
        // No feather means hard edges, so the pixels sampled later are plain red and not a blend.
        // On the 540 x 960 screen the rectangle covers 270 x 480.
        context.shapes.SetFeather(0);
        context.shapes.Rect({0, 0}, context.screenSize * 0.5f, {1, 0, 0, 1});
    }
};

struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels{nullptr, stbi_image_free};
    // Four bytes per pixel, row by row from the top. In a 540 wide image, At(10, 10) is at byte
    // (10 * 540 + 10) * 4 = 21640. There is no bounds check, so x and y must lie inside the
    // picture.
    const stbi_uc* At(int x, int y) const { return pixels.get() + (static_cast<size_t>(y) * width + x) * 4; }
};

// The final 4 asks for RGBA whatever the file holds, which At relies on; channels receives the
// file's own count and is not used. If loading fails the pixels stay null, so callers must test
// them first.
Picture LoadPng(const std::string& path) {
    Picture picture;
    int channels = 0;
    picture.pixels.reset(stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4));
    return picture;
}

class SdlPlatformTest : public ::testing::Test {
protected:
    // A fatal assertion in here leaves this function but not the test that called it. That is why
    // each test wraps the call in ASSERT_NO_FATAL_FAILURE.
    void Open(const char* audioDriver = "dummy") {
        audio.emplace("SDL_AUDIODRIVER", audioDriver);
        engine::RuntimeOptions options;
        options.dataDir = dir.path().string();
        options.deterministicFiles = true;
        rt = std::make_unique<engine::Runtime>(options);
        std::string error;
        platform = SdlPlatform::Create(rt->input, {}, error);
        ASSERT_TRUE(platform) << error;
        // What the shell's window backend does: the run draws and mixes, the window shows.
        rt->EnableDrawing();
        rt->EnableSound();
        rt->SetPlatform(platform.get());
    }
    // The order matters: the runtime lets go of the platform first, then the platform goes while
    // the runtime's input, which it was created with, still exists. The environment variables are
    // members declared earlier, so they are restored after both are gone.
    ~SdlPlatformTest() override {
        if (rt) rt->SetPlatform(nullptr);
        platform.reset();
        rt.reset();
    }

    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on error, so just 1 will do.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void PushKey(SDL_Keycode code, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = code;
        Push(event);
    }
    static void PushMouseButton(bool down, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.which = which;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }
    // Finger positions are fractions of the window from its top left, unlike the mouse, which is
    // given in window points.
    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Push(event);
    }
    void Frame() { rt->Frame(1.0 / 60); }

    store_test::TempDir dir;
    ScopedEnv video{"SDL_VIDEODRIVER", "dummy"};
    // Optional because the driver name is known only once Open is called.
    std::optional<ScopedEnv> audio;
    engine::ScopedLogCapture log;
    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<SdlPlatform> platform;
};

TEST_F(SdlPlatformTest, TakesOverTheScreenSizeCapsAndRumbleAndGivesRumbleBack) {
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(rt->input.screenSize, engine::Vector2(540, 960));
    // The dummy driver draws in software, which rates the graphics low.
    EXPECT_FALSE(platform->RendererName().empty());
    EXPECT_EQ(rt->device().geometryShaders, platform->Caps().geometryShaders);
    EXPECT_EQ(rt->device().processorCount, platform->Caps().processorCount);
    ASSERT_TRUE(rt->input.rumble);
    rt->input.Vibrate();
    EXPECT_EQ(log.sink.Count("vibrate"), 1) << "without a gamepad the vibration is a log line";

    // The same two steps as in the destructor, which later finds the platform already gone;
    // detaching and resetting twice does no harm.
    rt->SetPlatform(nullptr);
    platform.reset();
    EXPECT_FALSE(rt->input.rumble);
}

TEST_F(SdlPlatformTest, KeysMouseAndFingersArriveInTheEnginesTerms) {
    ASSERT_NO_FATAL_FAILURE(Open());
    PushKey(SDLK_SPACE, true);
    PushKey(SDLK_q, true);
    PushMouseButton(true, 100, 200);
    PushFinger(SDL_FINGERDOWN, 987654321, 0.5f, 0.25f);
    // The mouse event a touch screen makes up for the same finger is not a second, mouse press.
    PushMouseButton(false, 270, 240, SDL_TOUCH_MOUSEID);
    Frame();
    const engine::Input& input = rt->input;
    EXPECT_TRUE(input.GetKeyDown(engine::Key::Space));
    EXPECT_TRUE(input.GetMouseButtonDown());
    // The made-up event pushed above is a release. Had it counted as the real mouse, the button
    // would no longer be held here.
    EXPECT_TRUE(input.GetMouseButton());
    EXPECT_EQ(input.mousePosition(), engine::Vector2(100, 760));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].fingerId, 0);
    EXPECT_EQ(input.touches()[0].phase, engine::TouchPhase::Began);
    // 0.5 * 540 = 270 across, and 960 - 0.25 * 960 = 720 up from the bottom.
    EXPECT_EQ(input.touches()[0].position, engine::Vector2(270, 720));

    PushFinger(SDL_FINGERMOTION, 987654321, 0.5f, 0.5f);
    PushFinger(SDL_FINGERUP, 42, 0, 0); // never went down
    PushKey(SDLK_SPACE, false);
    Frame();
    EXPECT_TRUE(input.GetKeyUp(engine::Key::Space));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, engine::TouchPhase::Moved);
    // The finger moved from y 720 to 480, so down the screen is negative. The stray lift of finger
    // 42 must neither add a touch nor end this one.
    EXPECT_EQ(input.touches()[0].deltaPosition, engine::Vector2(0, -240));

    PushFinger(SDL_FINGERUP, 987654321, 0.5f, 0.5f);
    Frame();
    // A lifted finger is still listed in the frame that sees it end.
    EXPECT_EQ(input.touches()[0].phase, engine::TouchPhase::Ended);

    EXPECT_FALSE(platform->CloseRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Frame();
    EXPECT_TRUE(platform->CloseRequested());
}

TEST_F(SdlPlatformTest, ScreenshotsShowTheDrawnFrameTopSideUp) {
    ASSERT_NO_FATAL_FAILURE(Open());
    rt->CreateObject("swatch").AddComponent<Swatch>();
    const std::string requested = dir / "shots/requested.png";
    platform->RequestScreenshot(requested);
    const std::string f12 = dir / "screenshot-1.png";
    // The second argument is the word that starts the log line; without it the line starts with
    // "shot". Both requests are served by the same frame.
    platform->RequestScreenshot(f12, "screenshot");
    Frame();
    EXPECT_EQ(log.sink.Count("shot " + requested), 1);
    EXPECT_EQ(log.sink.Count("screenshot " + f12), 1);
    const std::string last = dir / "last.png";
    // Needs no further Frame call: the file is read back below without one.
    platform->SaveLastFrame(last);
    EXPECT_EQ(log.sink.Count("shot " + last), 1);

    for (const std::string& path : {requested, f12, last}) {
        SCOPED_TRACE(path);
        const Picture picture = LoadPng(path);
        ASSERT_TRUE(picture.pixels);
        ASSERT_EQ(picture.width, 540);
        ASSERT_EQ(picture.height, 960);
        // This point is inside the red quarter. In an image saved upside down it would show the
        // backdrop instead.
        const stbi_uc* topLeft = picture.At(10, 10);
        EXPECT_EQ(topLeft[0], 255);
        EXPECT_EQ(topLeft[1], 0);
        EXPECT_EQ(topLeft[2], 0);
        EXPECT_EQ(topLeft[3], 255);
        const stbi_uc* bottomRight = picture.At(500, 900);
        EXPECT_LT(bottomRight[0], 250) << "the backdrop, not the swatch";
        EXPECT_EQ(bottomRight[3], 255);
    }
}

TEST_F(SdlPlatformTest, SoundIsQueuedAheadOfTheDevice) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Frame();
    const uint64_t first = rt->mixer()->Position();
    // One frame of 1/60 s is just 800 samples at 48 kHz, so reaching 2400 shows that the queue was
    // filled ahead.
    EXPECT_GE(first, 2400u) << "the first frame fills the queue to its low mark (50 ms)";
    EXPECT_LE(first, 3840u) << "and never past its high mark (80 ms)";
}

TEST_F(SdlPlatformTest, WithoutASoundDeviceTheMixerStillKeepsTime) {
    ASSERT_NO_FATAL_FAILURE(Open("no-such-audio-driver"));
    EXPECT_EQ(log.sink.Count("no sound"), 0) << "start-up notes wait for the first frame";
    Frame();
    Frame();
    // 2 * 800 samples: with no device queue to fill, the mixer moves by the frame time alone.
    EXPECT_EQ(rt->mixer()->Position(), 1600u) << "two frames of 1/60 s at 48 kHz";
    // One line for the player; SDL's reason only in the full log.
    int warnings = 0;
    for (const auto& line : log.sink.Lines())
        warnings += line.level == engine::LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(log.sink.Count("no sound device: playing silently"), 1);
}

TEST(SdlPlatformNoDisplayTest, AMissingVideoDriverIsAReasonNotACrash) {
    ScopedEnv video("SDL_VIDEODRIVER", "no-such-video-driver");
    engine::Runtime rt;
    std::string error;
    EXPECT_FALSE(SdlPlatform::Create(rt.input, {}, error));
    EXPECT_FALSE(error.empty());
    // A failed Create must leave no rumble callback behind in the input.
    EXPECT_FALSE(rt.input.rumble);
}

} // namespace
} // namespace sdl

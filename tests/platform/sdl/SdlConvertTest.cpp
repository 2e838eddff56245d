#include "platform/sdl/SdlConvert.h"

#include <SDL_gamecontroller.h>
#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include <set>

namespace sdl {
namespace {

TEST(SdlKeysTest, EveryGameKeyHasAnSdlKeyAndOthersAreIgnored) {
    struct Case {
        SDL_Keycode code;
        engine::Key key;
    };
    std::set<engine::Key> reached;
    const Case cases[] = {
        {SDLK_UP, engine::Key::Up},
        {SDLK_DOWN, engine::Key::Down},
        {SDLK_LEFT, engine::Key::Left},
        {SDLK_RIGHT, engine::Key::Right},
        {SDLK_w, engine::Key::W},
        {SDLK_a, engine::Key::A},
        {SDLK_s, engine::Key::S},
        {SDLK_d, engine::Key::D},
        {SDLK_SPACE, engine::Key::Space},
        {SDLK_RETURN, engine::Key::Return},
        {SDLK_KP_ENTER, engine::Key::Return},
        {SDLK_ESCAPE, engine::Key::Escape},
        {SDLK_PAGEUP, engine::Key::PageUp},
        {SDLK_PAGEDOWN, engine::Key::PageDown},
        {SDLK_1, engine::Key::Num1},
        {SDLK_2, engine::Key::Num2},
        {SDLK_3, engine::Key::Num3},
        {SDLK_KP_3, engine::Key::Num3},
        {SDLK_F11, engine::Key::F11},
        {SDLK_F12, engine::Key::F12},
        {SDLK_0, engine::Key::Num0},
        {SDLK_4, engine::Key::Num4},
        {SDLK_KP_5, engine::Key::Num5},
        {SDLK_6, engine::Key::Num6},
        {SDLK_7, engine::Key::Num7},
        {SDLK_l, engine::Key::L},
        {SDLK_BACKSPACE, engine::Key::Backspace},
        {SDLK_h, engine::Key::H},
        {SDLK_q, engine::Key::Q},
        {SDLK_KP_8, engine::Key::Num8},
        {SDLK_z, engine::Key::Z},
        {SDLK_LCTRL, engine::Key::Ctrl},
        {SDLK_RCTRL, engine::Key::Ctrl},
        {SDLK_LSHIFT, engine::Key::Shift},
        {SDLK_RSHIFT, engine::Key::Shift},
    };
    // Every letter and digit the key bindings can name.
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        engine::Key key = engine::Key::Count;
        ASSERT_TRUE(KeyFromSdl(static_cast<SDL_Keycode>(letter), key)) << letter;
        EXPECT_EQ(engine::KeyName(key), std::string(1, letter));
        reached.insert(key);
    }
    for (SDL_Keycode digit : {SDLK_8, SDLK_9}) {
        engine::Key key = engine::Key::Count;
        ASSERT_TRUE(KeyFromSdl(digit, key)) << SDL_GetKeyName(digit);
        reached.insert(key);
    }
    for (const Case& c : cases) {
        engine::Key key = engine::Key::Count;
        ASSERT_TRUE(KeyFromSdl(c.code, key)) << SDL_GetKeyName(c.code);
        EXPECT_EQ(key, c.key) << SDL_GetKeyName(c.code);
        reached.insert(key);
    }
    EXPECT_EQ(reached.size(), static_cast<size_t>(engine::Key::Count));

    for (SDL_Keycode other : {SDLK_F10, SDLK_LALT, SDLK_MINUS, SDLK_UNKNOWN}) {
        engine::Key key = engine::Key::Up;
        EXPECT_FALSE(KeyFromSdl(other, key)) << SDL_GetKeyName(other);
        EXPECT_EQ(key, engine::Key::Up);
    }
}

// A 540 x 960 point window; on a HiDPI screen its drawable is twice that in pixels.
TEST(SdlGamepadTest, SdlsNamesForTheButtonsAndAxesAreTheGamesOwn) {
    // The backend passes SDL's names through: every button and axis the game knows must be one.
    for (int b = SDL_CONTROLLER_BUTTON_A; b <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT; ++b) {
        const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(b));
        engine::PadButton button;
        ASSERT_TRUE(name && engine::PadButtonFromName(name, button)) << b;
        EXPECT_EQ(static_cast<int>(button), b) << name;
    }
    for (int a = SDL_CONTROLLER_AXIS_LEFTX; a < SDL_CONTROLLER_AXIS_MAX; ++a) {
        const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(a));
        engine::PadAxis axis;
        ASSERT_TRUE(name && engine::PadAxisFromName(name, axis)) << a;
        EXPECT_EQ(static_cast<int>(axis), a) << name;
    }
}

TEST(SdlCoordinatesTest, WindowPointsBecomeBottomLeftPixelsAtEveryScale) {
    const engine::Vector2 points{540, 960};
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        const engine::Vector2 pixels = points * scale;
        EXPECT_EQ(PointToInput(0, 0, points, pixels), engine::Vector2(0, 960 * scale));
        EXPECT_EQ(PointToInput(540, 960, points, pixels), engine::Vector2(540 * scale, 0));
        EXPECT_EQ(PointToInput(100, 200, points, pixels), engine::Vector2(100 * scale, 760 * scale));
    }
    // A window that is not there yet (zero points) leaves positions unscaled rather than dividing by zero.
    EXPECT_EQ(PointToInput(10, 20, {0, 0}, {100, 100}), engine::Vector2(10, 80));
}

TEST(SdlCoordinatesTest, FingersAreNormalisedToTheWindow) {
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        const engine::Vector2 pixels{540 * scale, 960 * scale};
        EXPECT_EQ(FingerToInput(0, 0, pixels), engine::Vector2(0, 960 * scale));
        EXPECT_EQ(FingerToInput(1, 1, pixels), engine::Vector2(540 * scale, 0));
        EXPECT_EQ(FingerToInput(0.5f, 0.25f, pixels), engine::Vector2(270 * scale, 720 * scale));
    }
}

TEST(SdlVertexTest, ColoursBecomeRoundedClampedBytesAndTextureCoordinatesStayOnTheTexture) {
    const engine::Vertex from{{12.5f, 700.25f}, {0.25f, 1}, {1, 0.5f, 0, 0.2f}};
    const SDL_Vertex to = ToSdlVertex(from);
    EXPECT_FLOAT_EQ(to.position.x, 12.5f);
    EXPECT_FLOAT_EQ(to.position.y, 700.25f);
    EXPECT_FLOAT_EQ(to.tex_coord.x, 0.25f);
    EXPECT_FLOAT_EQ(to.tex_coord.y, 1);
    EXPECT_EQ(to.color.r, 255);
    EXPECT_EQ(to.color.g, 128);
    EXPECT_EQ(to.color.b, 0);
    EXPECT_EQ(to.color.a, 51);

    // Colours a tint pushed out of range must not wrap around, and the feathered rim's texture
    // coordinates just past the edge stay on it (SDL would refuse the whole draw).
    const SDL_Vertex out = ToSdlVertex({{-0.5f, -1}, {-0.00125f, 1.002f}, {1.5f, -0.25f, 2, -1}});
    EXPECT_FLOAT_EQ(out.position.x, -0.5f);
    EXPECT_FLOAT_EQ(out.tex_coord.x, 0);
    EXPECT_FLOAT_EQ(out.tex_coord.y, 1);
    EXPECT_EQ(out.color.r, 255);
    EXPECT_EQ(out.color.g, 0);
    EXPECT_EQ(out.color.b, 255);
    EXPECT_EQ(out.color.a, 0);

    std::vector<SDL_Vertex> list(5);
    ToSdlVertices({from, from}, list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].color.a, 51);
}

TEST(SdlAudioQueueTest, MixesTheFrameTopsUpToTheLowMarkAndNeverPassesTheHighMark) {
    const AudioQueue queue; // 48 kHz, 50 ms low (2400 frames), 80 ms high (3840 frames)
    struct Case {
        size_t queued;
        double frameSeconds;
        size_t expected;
    };
    const Case cases[] = {
        {0, 1.0 / 60, 2400},    // start-up: straight to the low mark
        {2400, 1.0 / 60, 800},  // steady state: one frame's worth
        {2000, 1.0 / 60, 800},  // a frame's worth already reaches the low mark
        {1000, 1.0 / 60, 1400}, // the device ran faster than the frames: top up
        {3500, 1.0 / 60, 340},  // only up to the high mark
        {3840, 1.0 / 60, 0},    // full
        {9000, 1.0 / 60, 0},    // more than full (a stall of the device)
        {0, 0.1, 3840},         // a long frame after a stall is cut at the high mark
        {2400, 0, 0},           // a zero-length frame mixes nothing while the queue is healthy
        {100, -1, 2300},        // a clock going backwards mixes no negative amount
    };
    for (const Case& c : cases)
        EXPECT_EQ(queue.FramesToMix(c.queued, c.frameSeconds), c.expected)
            << "queued " << c.queued << " frame " << c.frameSeconds;
}

TEST(SdlFramePacerTest, FramesKeepToTheGridAndAStallStartsItAfresh) {
    FramePacer pacer(0.02);
    EXPECT_DOUBLE_EQ(pacer.Wait(10.0), 0) << "the first frame starts at once";
    EXPECT_NEAR(pacer.Wait(10.005), 0.015, 1e-9);
    // Woke late (10.021): the next deadline stays at 10.04, so the late wake-up is made up.
    EXPECT_NEAR(pacer.Wait(10.021), 0.019, 1e-9);
    EXPECT_NEAR(pacer.Wait(10.065), 0, 1e-9) << "a frame that overran its step (due 10.06) waits for nothing";
    EXPECT_NEAR(pacer.Wait(10.07), 0.01, 1e-9) << "and the grid holds: the next is due at 10.08";
    // A stall of half a second: no burst of catch-up frames, the grid restarts at the stall's end.
    EXPECT_DOUBLE_EQ(pacer.Wait(10.6), 0);
    EXPECT_NEAR(pacer.Wait(10.601), 0.019, 1e-9);
}

TEST(SdlFingerIdsTest, EachFingerGetsTheLowestFreeSmallId) {
    FingerIds ids;
    const int64_t a = 0x7fff0001, b = 42, c = -5;
    EXPECT_EQ(ids.Down(a, false), 0);
    EXPECT_EQ(ids.Down(b, false), 1);
    EXPECT_EQ(ids.Down(a, false), 0) << "a repeated down keeps the finger's id";
    EXPECT_EQ(ids.Find(b), 1);
    EXPECT_EQ(ids.Up(a), 0);
    EXPECT_EQ(ids.Find(a), -1);
    EXPECT_EQ(ids.Up(a), -1) << "an unknown finger lifting is ignored";
    EXPECT_EQ(ids.Down(c, false), 0) << "the freed id is reused";

    // With the mouse acting as finger 0, real fingers start at 1.
    FingerIds handheld;
    EXPECT_EQ(handheld.Down(a, true), 1);
    EXPECT_EQ(handheld.Down(b, true), 2);

    FingerIds full;
    for (int i = 0; i < FingerIds::kMaxFingers; ++i)
        ASSERT_EQ(full.Down(1000 + i, false), i);
    EXPECT_EQ(full.Down(5, false), -1);
    EXPECT_EQ(full.Find(5), -1);
}

TEST(SdlCapsTest, ProcessorsAndRendererDecideTheDevice) {
    const engine::DeviceCaps gpu = CapsFromMachine(true, 12);
    EXPECT_TRUE(gpu.instancing && gpu.shadows && gpu.motionVectors && gpu.computeShaders &&
                gpu.geometryShaders);
    EXPECT_FALSE(gpu.rayTracing);
    EXPECT_EQ(gpu.processorCount, 12);
    EXPECT_EQ(gpu.workerThreads, 11);

    const engine::DeviceCaps software = CapsFromMachine(false, 1);
    EXPECT_TRUE(software.instancing && software.shadows);
    EXPECT_FALSE(software.motionVectors || software.computeShaders || software.geometryShaders);
    EXPECT_EQ(software.processorCount, 1);
    EXPECT_EQ(software.workerThreads, 1);
    EXPECT_EQ(CapsFromMachine(true, 0).processorCount, 1);
}

TEST(SdlWindowTest, TheWindowKeepsItsShapeAndFitsTheScreen) {
    EXPECT_EQ(FitWindow({540, 960}, {1920, 1080}), engine::Vector2(540, 960));
    EXPECT_EQ(FitWindow({540, 960}, {1366, 738}), engine::Vector2(415, 738));
    EXPECT_EQ(FitWindow({540, 960}, {300, 2000}), engine::Vector2(300, 533));
    EXPECT_EQ(FitWindow({540, 960}, {0, 0}), engine::Vector2(540, 960)) << "unknown screen: as asked";
}

// F11 on a 540 x 960 window of a 1920 x 1080 screen: SDL reports the screen's size at once. The
// watch gives up on the request only when the server's window never changed and SDL still
// reports another size at the end.
TEST(SdlWindowTest, AFullscreenRequestNobodyCarriesOutIsNoticedOnceAtTheEndOfTheWatch) {
    const engine::Vector2 window{540, 960}, screen{1920, 1080};
    struct Case {
        const char* name;
        int resizedAtFrame; // the frame the server's window takes the screen's size; -1 never
        engine::Vector2 reported;
        int unansweredAtFrame; // -1: never
    };
    const Case cases[] = {
        {"no window manager", -1, screen, FullscreenWatch::kFrames},
        {"a window manager at once", 1, screen, -1},
        {"a slow window manager", FullscreenWatch::kFrames - 1, screen, -1},
        {"the window already fills the screen", -1, window, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FullscreenWatch watch;
        watch.Asked(window);
        int unansweredAt = -1;
        for (int frame = 1; frame <= 2 * FullscreenWatch::kFrames; ++frame) {
            const bool resized = c.resizedAtFrame >= 0 && frame >= c.resizedAtFrame;
            if (watch.Unanswered(resized ? screen : window, c.reported)) {
                EXPECT_EQ(unansweredAt, -1) << "once only";
                unansweredAt = frame;
            }
        }
        EXPECT_EQ(unansweredAt, c.unansweredAtFrame);
        EXPECT_FALSE(watch.watching());
    }
}

TEST(SdlWindowTest, AnInvisibleWindowOnlyWhenAskedForByName) {
    EXPECT_TRUE(RefusesInvisibleDriver("offscreen", nullptr));
    EXPECT_TRUE(RefusesInvisibleDriver("dummy", ""));
    EXPECT_FALSE(RefusesInvisibleDriver("dummy", "dummy"));
    EXPECT_FALSE(RefusesInvisibleDriver("x11", nullptr));
    EXPECT_FALSE(RefusesInvisibleDriver("wayland", nullptr));
    EXPECT_FALSE(RefusesInvisibleDriver(nullptr, nullptr));
}

TEST(SdlWindowTest, AGlDriverThatDrawsOnTheProcessorIsToldFromAGpu) {
    for (const char* soft : {"llvmpipe (LLVM 15.0.6, 256 bits)", "Gallium 0.4 on softpipe", "Software Rasterizer",
                             "Mesa swrast", "Google SwiftShader"})
        EXPECT_TRUE(IsSoftwareGl(soft)) << soft;
    for (const char* gpu : std::initializer_list<const char*>{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600 (radeonsi, navi23)",
                            "NVIDIA GeForce GTX 1060/PCIe/SSE2", "", nullptr})
        EXPECT_FALSE(IsSoftwareGl(gpu)) << (gpu ? gpu : "null");
}

} // namespace
} // namespace sdl

#pragma once

#include "engine/core/Vector.h"
#include "engine/input/Input.h"
#include "engine/platform/DeviceCaps.h"
#include "engine/render/DrawList.h"

#include <SDL_keycode.h>
#include <SDL_render.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// The pure half of the window backend: how SDL's keys, coordinates and queues translate into the
// engine's terms. Nothing here touches the video or audio device, so it is tested without a display.

namespace sdl {

// The engine key for an SDL key; false for a key the game does not read.
bool KeyFromSdl(SDL_Keycode code, engine::Key& key);

// SDL reports the mouse in window points; the engine wants drawable pixels with the origin at the
// bottom-left. On a HiDPI screen one point is several pixels.
engine::Vector2 PointToInput(float x, float y, engine::Vector2 windowPoints, engine::Vector2 drawablePixels);

// Touch positions arrive normalised to the window (0..1 from the top-left corner).
engine::Vector2 FingerToInput(float x, float y, engine::Vector2 drawablePixels);

// Colours become bytes; texture coordinates are kept within the texture, as SDL demands.
SDL_Vertex ToSdlVertex(const engine::Vertex& vertex);
void ToSdlVertices(const std::vector<engine::Vertex>& from, std::vector<SDL_Vertex>& to);

// How many sample frames to mix this frame. The mixer advances by the frame's length, topped up
// when the device's queue runs below the low mark, and never pushes the queue past the high mark:
// a long stall leaves a short gap instead of a growing delay between a move and its sound.
struct AudioQueue {
    int sampleRate = 48000;
    double lowSeconds = 0.05;
    double highSeconds = 0.08;
    size_t FramesToMix(size_t queuedFrames, double frameSeconds) const;
};

// Holds the loop to at most one frame per `step` when nothing else (vsync) does. Frames are kept on
// a grid of deadlines, so sleeping's overshoot does not add up into a slower rate; after a stall
// the grid starts again from now instead of racing through frames to catch up.
class FramePacer {
public:
    explicit FramePacer(double stepSeconds) : step(stepSeconds) {}
    // Seconds to sleep before the frame that is due at `now` starts.
    double Wait(double now);

private:
    double step;
    double deadline = 0;
    bool started = false;
};

// SDL's finger ids are large and device-specific; the game sees small ids, the lowest free one for
// each new finger, like a phone gives them. With the mouse acting as finger 0, real fingers start
// at 1 so the two never collide.
class FingerIds {
public:
    // -1 when the finger is unknown (for Move and Up) or too many fingers are down.
    int Down(int64_t sdlFinger, bool reserveZero);
    int Find(int64_t sdlFinger) const;
    int Up(int64_t sdlFinger);

    static constexpr int kMaxFingers = 10;

private:
    int64_t finger[kMaxFingers] = {};
    bool used[kMaxFingers] = {};
};

// What the device can do, from the renderer and the processor count. A software renderer draws every
// triangle on the processor, so it rates low and the game draws less detail.
engine::DeviceCaps CapsFromMachine(bool acceleratedRenderer, int processorCount);

// SDL falls back to an invisible window (the offscreen or dummy video driver) when there is no
// display. That is only wanted when someone asked for it by name (SDL_VIDEODRIVER, for tests); a
// player without a display is told so instead of getting a game nobody can see.
bool IsInvisibleDriver(const char* driver);
bool RefusesInvisibleDriver(const char* driver, const char* requested);

// An OpenGL driver that draws on the processor (Mesa's llvmpipe, softpipe or swrast, and the like),
// told by its GL_RENDERER string: SDL's own software renderer then costs less a frame, as the game
// hands SDL one finished picture a frame.
bool IsSoftwareGl(const char* glRenderer);

// The window size in points for the requested size on a screen with this much usable room: the same
// shape, shrunk to fit when the screen is smaller.
engine::Vector2 FitWindow(engine::Vector2 requested, engine::Vector2 usable);

// Whether a fullscreen request was carried out. SDL takes the request as done at once and reports
// the screen's size, but it is the window manager that resizes the window; without one the window
// keeps its old size and a screen-sized frame would be drawn into it. After a request the watch
// compares, once a frame, the window's size as the display server has it with the size SDL
// reports: a server size that moves at all means someone acted on the request; one that has not
// moved when the watch ends, yet differs from SDL's, means nobody will.
class FullscreenWatch {
public:
    static constexpr int kFrames = 60;
    // `server`: the window's size on the display server now, before the request.
    void Asked(engine::Vector2 server);
    void Stop() { framesLeft = 0; }
    bool watching() const { return framesLeft > 0; }
    // One frame of the watch; true once, at its end, when the request was left undone.
    bool Unanswered(engine::Vector2 server, engine::Vector2 reported);

private:
    int framesLeft = 0;
    engine::Vector2 before;
};

} // namespace sdl

/*
 * Converts between what SDL reports and what the engine expects: key codes, pointer positions,
 * vertices, finger numbers and machine abilities. It also holds small decisions about audio
 * queueing, frame pacing, video drivers and window size. Most functions depend on their arguments
 * alone; FramePacer, FingerIds and FullscreenWatch keep state between calls. Input positions come
 * out in drawable pixels with y up from the bottom.
 */
#include "platform/sdl/SdlConvert.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

namespace sdl {

namespace {

struct KeyPair {
    SDL_Keycode code;
    engine::Key key;
};

// The keypad's Enter and digits count as their main-keyboard twins.
constexpr KeyPair kKeys[] = {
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
    {SDLK_KP_1, engine::Key::Num1},
    {SDLK_2, engine::Key::Num2},
    {SDLK_KP_2, engine::Key::Num2},
    {SDLK_3, engine::Key::Num3},
    {SDLK_KP_3, engine::Key::Num3},
    {SDLK_F11, engine::Key::F11},
    {SDLK_F12, engine::Key::F12},
    {SDLK_0, engine::Key::Num0},
    {SDLK_KP_0, engine::Key::Num0},
    {SDLK_4, engine::Key::Num4},
    {SDLK_KP_4, engine::Key::Num4},
    {SDLK_5, engine::Key::Num5},
    {SDLK_KP_5, engine::Key::Num5},
    {SDLK_6, engine::Key::Num6},
    {SDLK_KP_6, engine::Key::Num6},
    {SDLK_7, engine::Key::Num7},
    {SDLK_KP_7, engine::Key::Num7},
    {SDLK_l, engine::Key::L},
    {SDLK_BACKSPACE, engine::Key::Backspace},
    {SDLK_h, engine::Key::H},
    {SDLK_z, engine::Key::Z},
    {SDLK_LCTRL, engine::Key::Ctrl},
    {SDLK_RCTRL, engine::Key::Ctrl},
    {SDLK_LSHIFT, engine::Key::Shift},
    {SDLK_RSHIFT, engine::Key::Shift},
    {SDLK_b, engine::Key::B},
    {SDLK_c, engine::Key::C},
    {SDLK_e, engine::Key::E},
    {SDLK_f, engine::Key::F},
    {SDLK_g, engine::Key::G},
    {SDLK_i, engine::Key::I},
    {SDLK_j, engine::Key::J},
    {SDLK_k, engine::Key::K},
    {SDLK_m, engine::Key::M},
    {SDLK_n, engine::Key::N},
    {SDLK_o, engine::Key::O},
    {SDLK_p, engine::Key::P},
    {SDLK_q, engine::Key::Q},
    {SDLK_r, engine::Key::R},
    {SDLK_t, engine::Key::T},
    {SDLK_u, engine::Key::U},
    {SDLK_v, engine::Key::V},
    {SDLK_x, engine::Key::X},
    {SDLK_y, engine::Key::Y},
    {SDLK_8, engine::Key::Num8},
    {SDLK_KP_8, engine::Key::Num8},
    {SDLK_9, engine::Key::Num9},
    {SDLK_KP_9, engine::Key::Num9},
};

// Clamping comes first because a channel above 1 would wrap in a byte: 1.2 gives 306, which would
// be stored as 50.
Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

// Leaves `key` untouched and returns false for a code that is not in the table.
bool KeyFromSdl(SDL_Keycode code, engine::Key& key) {
    for (const KeyPair& pair : kKeys)
        if (pair.code == code) {
            key = pair.key;
            return true;
        }
    return false;
}

// Window points and drawable pixels differ on high-density screens. With a window of 400 by 300
// and a drawable of 800 by 600, the point (100, 50) becomes (200, 500). A window size of zero
// falls back to a scale of 1 and avoids a division by zero.
engine::Vector2 PointToInput(float x, float y, engine::Vector2 windowPoints, engine::Vector2 drawablePixels) {
    const float sx = windowPoints.x > 0 ? drawablePixels.x / windowPoints.x : 1;
    const float sy = windowPoints.y > 0 ? drawablePixels.y / windowPoints.y : 1;
    return {x * sx, drawablePixels.y - y * sy};
}

// SDL gives finger positions as fractions of the window, so they are scaled by the drawable
// directly: (0.25, 0.25) on 800 by 600 becomes (200, 450).
engine::Vector2 FingerToInput(float x, float y, engine::Vector2 drawablePixels) {
    return {x * drawablePixels.x, drawablePixels.y - y * drawablePixels.y};
}

SDL_Vertex ToSdlVertex(const engine::Vertex& vertex) {
    SDL_Vertex out;
    out.position = {vertex.position.x, vertex.position.y};
    out.color = {ToByte(vertex.color.r), ToByte(vertex.color.g), ToByte(vertex.color.b),
                 ToByte(vertex.color.a)};
    // SDL refuses a whole draw with any coordinate outside the texture, and the feathered rim of a
    // picture reaches a hair past its edge.
    out.tex_coord = {std::clamp(vertex.uv.x, 0.0f, 1.0f), std::clamp(vertex.uv.y, 0.0f, 1.0f)};
    return out;
}

// Keeps order and count, so indices into the source fit the result; reusing `to` between calls
// saves allocations.
void ToSdlVertices(const std::vector<engine::Vertex>& from, std::vector<SDL_Vertex>& to) {
    to.resize(from.size());
    std::transform(from.begin(), from.end(), to.begin(), ToSdlVertex);
}

// Mixes one frame's worth of sound, more if the queue would stay under the low mark, and less if
// it would pass the high one. With marks at 1920 and 4800 and 800 frames a step, a queue of 1000
// gets 920, and one of 4500 gets 300.
size_t AudioQueue::FramesToMix(size_t queuedFrames, double frameSeconds) const {
    const auto frames = [&](double seconds) {
        return static_cast<size_t>(std::lround(seconds * sampleRate));
    };
    const size_t low = frames(lowSeconds);
    const size_t high = frames(highSeconds);
    // Also keeps the unsigned subtraction at the end from wrapping.
    if (queuedFrames >= high) return 0;
    size_t mix = frames(std::max(frameSeconds, 0.0));
    if (queuedFrames + mix < low) mix = low - queuedFrames;
    return std::min(mix, high - queuedFrames);
}

// Returns the seconds to wait before the next frame. Deadlines advance by a fixed step, not from
// `now`, so small delays do not add up.
double FramePacer::Wait(double now) {
    if (!started) {
        started = true;
        deadline = now;
        return 0;
    }
    deadline += step;
    if (now < deadline) return deadline - now;
    // Up to one step of lateness is made up by shorter waits later; beyond that the schedule
    // restarts from now, so a long stall is not followed by a burst of frames.
    if (now - deadline > step) deadline = now;
    return 0;
}

// Gives a finger the lowest free id, and a finger already down keeps the one it has. With
// `reserveZero`, id 0 is not handed out. Returns -1 when no id is free.
int FingerIds::Down(int64_t sdlFinger, bool reserveZero) {
    if (const int known = Find(sdlFinger); known >= 0) return known;
    for (int id = reserveZero ? 1 : 0; id < kMaxFingers; ++id)
        if (!used[id]) {
            used[id] = true;
            finger[id] = sdlFinger;
            return id;
        }
    return -1;
}

int FingerIds::Find(int64_t sdlFinger) const {
    for (int id = 0; id < kMaxFingers; ++id)
        if (used[id] && finger[id] == sdlFinger) return id;
    return -1;
}

// Frees the id for the next finger and returns it, or -1 for a finger that was not down.
int FingerIds::Up(int64_t sdlFinger) {
    const int id = Find(sdlFinger);
    if (id >= 0) used[id] = false;
    return id;
}

engine::DeviceCaps CapsFromMachine(bool acceleratedRenderer, int processorCount) {
    engine::DeviceCaps caps;
    if (!acceleratedRenderer) {
        caps.motionVectors = false;
        caps.computeShaders = false;
        caps.geometryShaders = false;
    }
    caps.processorCount = std::max(processorCount, 1);
    // One core stays with the main thread.
    caps.workerThreads = std::max(caps.processorCount - 1, 1);
    return caps;
}

bool IsInvisibleDriver(const char* driver) {
    // A null pointer becomes an empty name, since a string_view must not be built from null.
    const std::string_view name = driver ? driver : "";
    return name == "offscreen" || name == "dummy";
}

// Searches for a part of the name, in lower case, because drivers add versions and other details
// around it.
bool IsSoftwareGl(const char* glRenderer) {
    std::string name = glRenderer ? glRenderer : "";
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}

// An invisible driver is accepted only if one was asked for by name; null and an empty string both
// count as not asked.
bool RefusesInvisibleDriver(const char* driver, const char* requested) {
    return IsInvisibleDriver(driver) && (!requested || !*requested);
}

// Shrinks to fit with the proportions kept, and never enlarges. A request of 1600 by 1200 in 800
// by 900 has a scale of 0.5 and gives 800 by 600. If either size is not positive, the request is
// returned as it is.
engine::Vector2 FitWindow(engine::Vector2 requested, engine::Vector2 usable) {
    if (requested.x <= 0 || requested.y <= 0) return requested;
    if (usable.x <= 0 || usable.y <= 0) return requested;
    const float scale = std::min({1.0f, usable.x / requested.x, usable.y / requested.y});
    return {std::floor(requested.x * scale), std::floor(requested.y * scale)};
}

void FullscreenWatch::Asked(engine::Vector2 server) {
    framesLeft = kFrames;
    before = server;
}

// Meant to be called repeatedly after Asked, as each call uses up one of the kFrames tries. Any
// change of the server's size ends the watch as answered. Only the last try can return true, and
// only if the server's size still differs from the reported one.
bool FullscreenWatch::Unanswered(engine::Vector2 server, engine::Vector2 reported) {
    if (framesLeft <= 0) return false;
    if (server != before) {
        framesLeft = 0;
        return false;
    }
    return --framesLeft == 0 && server != reported;
}

} // namespace sdl

/*
 * Turns raw device events into the state the game reads each frame. The setters keep two kinds of
 * state: levels that last (held keys, axes, touch positions) and one-frame marks (pressed,
 * released, pushed, wheel, typed text). BeginFrame clears only the marks, so it has to run before
 * the frame's events are fed in, and the game reads after them. The mouse can also drive the touch
 * list as finger 0.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Indexed by the Key value, so the order must follow the enum: "1" sits at 13, as Num1 does. The
// assert below catches a wrong count, not two swapped names.
constexpr const char* kKeyNames[] = {"up",     "down",     "left", "right", "w", "a", "s", "d",   "space",
                                     "return", "escape", "pageup", "pagedown", "1", "2", "3", "f11", "f12",
                                     "0",      "4",      "5",      "6",        "7", "l", "backspace", "h",
                                     "z",      "ctrl",   "shift",
                                     "b",      "c",      "e",      "f",        "g", "i", "j",   "k",   "m",
                                     "n",      "o",      "p",      "q",        "r", "t", "u",   "v",   "x",
                                     "y",      "8",      "9"};
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == static_cast<int>(Key::Count));
} // namespace

bool KeyFromName(const std::string& name, Key& key) {
    for (int i = 0; i < static_cast<int>(Key::Count); ++i)
        if (name == kKeyNames[i]) {
            key = static_cast<Key>(i);
            return true;
        }
    return false;
}

const char* KeyName(Key key) { return kKeyNames[static_cast<int>(key)]; }

void Input::BeginFrame() {
    std::fill(std::begin(pressed), std::end(pressed), false);
    std::fill(std::begin(released), std::end(released), false);
    mousePressed = mouseReleased = false;
    wheel = 0;
    typed.clear();
    std::fill(std::begin(padPressed), std::end(padPressed), false);
    std::fill(std::begin(padReleased), std::end(padReleased), false);
    // stickLatched is left alone, so a stick still held over does not count as a new push.
    std::fill(std::begin(stickPushed), std::end(stickPushed), 0);
    // Ended touches stay listed until here so the game can see the lift. They must go before the
    // loop below, which would turn them into Stationary ones.
    touchList.erase(std::remove_if(touchList.begin(), touchList.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                   }),
                    touchList.end());
    for (Touch& t : touchList) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::SetKey(Key key, bool down) {
    const int i = static_cast<int>(key);
    // Compared with the old level, so a repeated down event marks nothing. Down and up within one
    // frame leave both marks set and held false.
    if (down && !held[i]) pressed[i] = true;
    if (!down && held[i]) released[i] = true;
    held[i] = down;
}

void Input::SetPadButton(PadButton button, bool down) {
    const int i = static_cast<int>(button);
    if (down && !padHeld[i]) padPressed[i] = true;
    if (!down && padHeld[i]) padReleased[i] = true;
    padHeld[i] = down;
}

void Input::SetPadAxis(PadAxis axis, float value) {
    const int i = static_cast<int>(axis);
    if (!(value >= -1.f)) value = -1.f; // NaN lands here too
    if (value > 1.f) value = 1.f;
    axes[i] = value;
    const bool stick = axis != PadAxis::LeftTrigger && axis != PadAxis::RightTrigger;
    if (!stick) return;
    // Two thresholds keep a trembling stick from counting twice: 0.6 counts, 0.4 and 0.6 again do
    // not, 0.2 unlatches, and the next 0.5 counts. A jump straight from 1 to -1 stays latched and
    // adds no push.
    if (stickLatched[i] == 0 && std::fabs(value) >= kStickPush) {
        stickLatched[i] = value > 0 ? 1 : -1;
        stickPushed[i] = stickLatched[i];
    } else if (stickLatched[i] != 0 && std::fabs(value) < kStickRelease) {
        stickLatched[i] = 0;
    }
}

// Gives one direction at most: horizontal wins over vertical when both arrive in the same frame.
Vector2 Input::PadDirectionDown() const {
    if (GetPadButtonDown(PadButton::DpLeft) || GetStickPush(PadAxis::LeftX) < 0) return {-1, 0};
    if (GetPadButtonDown(PadButton::DpRight) || GetStickPush(PadAxis::LeftX) > 0) return {1, 0};
    if (GetPadButtonDown(PadButton::DpUp) || GetStickPush(PadAxis::LeftY) < 0) return {0, -1};
    if (GetPadButtonDown(PadButton::DpDown) || GetStickPush(PadAxis::LeftY) > 0) return {0, 1};
    return {};
}

// The pointer leads into touchList, so it is good only until the list next changes.
Touch* Input::FindTouch(int finger) {
    for (Touch& t : touchList)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

void Input::TouchDown(int finger, Vector2 position) {
    // A finger already listed restarts in its own entry, which keeps each id in the list once.
    if (Touch* t = FindTouch(finger)) {
        t->phase = TouchPhase::Began;
        t->position = position;
        t->deltaPosition = {};
        return;
    }
    // Touches that ended this frame still take a place until BeginFrame removes them.
    if (touchList.size() >= kMaxTouches) {
        Log::Info("touch: finger " + std::to_string(finger) + " ignored, " + std::to_string(kMaxTouches) +
                  " are down already");
        return;
    }
    touchList.push_back({finger, TouchPhase::Began, position, {}});
}

void Input::TouchMove(int finger, Vector2 position) {
    Touch* t = FindTouch(finger);
    if (!t) return;
    // Adds up over the frame: moves from 100 to 104 to 110 report 10.
    t->deltaPosition += position - t->position;
    t->position = position;
    // A touch that began this frame reports Began until the next frame.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::TouchUp(int finger, Vector2 position) {
    Touch* t = FindTouch(finger);
    if (!t) return;
    t->deltaPosition += position - t->position;
    t->position = position;
    t->phase = TouchPhase::Ended;
}

void Input::MouseMove(Vector2 position) {
    mousePos = position;
    if (mouseAsTouch && mouseHeld) TouchMove(0, position);
}

void Input::MouseButton(bool down, Vector2 position) {
    mousePos = position;
    if (down && !mouseHeld) mousePressed = true;
    if (!down && mouseHeld) mouseReleased = true;
    mouseHeld = down;
    if (!mouseAsTouch) return;
    if (down) TouchDown(0, position);
    else TouchUp(0, position);
}

void Input::RumblePad() {
    ++padRumbleCount;
    if (rumble) rumble();
}

void Input::Vibrate() {
    ++vibrationCount;
    // An empty rumble is tested first because calling an empty std::function throws; a false
    // result also falls back to the log line.
    if (!rumble || !rumble()) Log::Info("vibrate");
}

} // namespace engine

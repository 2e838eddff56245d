#pragma once

#include "engine/core/Vector.h"
#include "engine/input/Gamepad.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The input state the game reads each frame. Positions are screen pixels with the origin at the
// bottom-left corner and y pointing up (a person's top-left view is converted on the way in).

namespace engine {

enum class Key {
    Up, Down, Left, Right, W, A, S, D, Space, Return, Escape, PageUp, PageDown, Num1, Num2, Num3, F11, F12,
    Num0, Num4, Num5, Num6, Num7, L, Backspace, H, Z,
    // Either Ctrl and either Shift key.
    Ctrl, Shift,
    B, C, E, F, G, I, J, K, M, N, O, P, Q, R, T, U, V, X, Y, Num8, Num9,
    Count
};

// "up", "pageup", "1", "f11", "q", ... (every letter and digit); false for an unknown name.
bool KeyFromName(const std::string& name, Key& key);
const char* KeyName(Key key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;
};

enum class DeviceKind { Desktop, Handheld };

class Input {
public:
    static constexpr size_t kMaxTouches = 10;

    // Frame start: pressed and released flags clear, ended touches leave, moved ones settle.
    void BeginFrame();

    // Backend side.
    void SetKey(Key key, bool down);
    // At most kMaxTouches fingers at once: a further finger is ignored until one lifts.
    void TouchDown(int finger, Vector2 position);
    void TouchMove(int finger, Vector2 position);
    void TouchUp(int finger, Vector2 position);
    void MouseMove(Vector2 position);
    void MouseButton(bool down, Vector2 position);
    // Notches the wheel turned this frame: positive away from the player (up), negative towards.
    void MouseWheel(float notches) { wheel += notches; }
    // Text the keyboard typed (UTF-8), as the platform's text input composes it.
    void TypeText(std::string_view text) { typed += text; }

    // A game controller's button or axis (sticks -1..1 with y down as SDL reports it, triggers
    // 0..1). A stick pushed past half its travel counts once, until it is back near the centre.
    void SetPadButton(PadButton button, bool down);
    void SetPadAxis(PadAxis axis, float value);

    // Game side.
    bool GetKey(Key key) const { return held[static_cast<int>(key)]; }
    bool GetKeyDown(Key key) const { return pressed[static_cast<int>(key)]; }
    bool GetKeyUp(Key key) const { return released[static_cast<int>(key)]; }
    const std::vector<Touch>& touches() const { return touchList; }
    int touchCount() const { return static_cast<int>(touchList.size()); }
    bool GetMouseButton() const { return mouseHeld; }
    bool GetMouseButtonDown() const { return mousePressed; }
    bool GetMouseButtonUp() const { return mouseReleased; }
    Vector2 mousePosition() const { return mousePos; }
    float mouseWheel() const { return wheel; }
    bool GetPadButton(PadButton b) const { return padHeld[static_cast<int>(b)]; }
    bool GetPadButtonDown(PadButton b) const { return padPressed[static_cast<int>(b)]; }
    bool GetPadButtonUp(PadButton b) const { return padReleased[static_cast<int>(b)]; }
    float padAxis(PadAxis axis) const { return axes[static_cast<int>(axis)]; }
    // -1 or +1 in the frame a stick axis was pushed past half its travel, else 0.
    int GetStickPush(PadAxis axis) const { return stickPushed[static_cast<int>(axis)]; }
    // The frame's direction pushed on the D-pad or the left stick (menus, y down), or zero.
    Vector2 PadDirectionDown() const;
    // What was typed this frame.
    const std::string& typedText() const { return typed; }

    Vector2 screenSize{540, 960};
    DeviceKind deviceKind = DeviceKind::Desktop;
    // When set, the mouse also acts as finger 0 (trying swipes on a desktop).
    bool mouseAsTouch = false;

    // One-shot vibration: the backend's rumble when it has one, otherwise a log line.
    void Vibrate();
    std::function<bool()> rumble;
    // A shake of the gamepad alone, where there is one (a phone does not buzz for it).
    void RumblePad();
    int padRumbles() const { return padRumbleCount; }
    int vibrations() const { return vibrationCount; }

private:
    Touch* FindTouch(int finger);

    bool held[static_cast<int>(Key::Count)] = {};
    bool pressed[static_cast<int>(Key::Count)] = {};
    bool released[static_cast<int>(Key::Count)] = {};
    std::vector<Touch> touchList;
    bool mouseHeld = false, mousePressed = false, mouseReleased = false;
    Vector2 mousePos;
    float wheel = 0;
    std::string typed;
    bool padHeld[static_cast<int>(PadButton::Count)] = {};
    bool padPressed[static_cast<int>(PadButton::Count)] = {};
    bool padReleased[static_cast<int>(PadButton::Count)] = {};
    float axes[static_cast<int>(PadAxis::Count)] = {};
    int stickLatched[static_cast<int>(PadAxis::Count)] = {};
    int stickPushed[static_cast<int>(PadAxis::Count)] = {};
    int vibrationCount = 0;
    int padRumbleCount = 0;
};

} // namespace engine

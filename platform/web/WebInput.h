#pragma once

#include "engine/core/Vector.h"
#include "engine/input/Input.h"

#include <string>

// The pure half of the browser backend: how the page's keys, fingers and coordinates translate
// into the engine's terms. Nothing here touches the page, so it builds and reads on its own.

namespace web {

// The engine key for a keyboard event's `code` ("ArrowUp", "KeyW", "Digit1", ...); false for a
// key the game does not read (the browser keeps those: F5, F11, F12, ...).
bool KeyFromCode(const std::string& code, engine::Key& key);

// The page reports positions in CSS pixels from the canvas's top-left corner; the engine wants
// drawing-buffer pixels with the origin at the bottom-left.
engine::Vector2 PageToInput(double x, double y, double pixelRatio, engine::Vector2 drawablePixels);

// The browser's touch identifiers are arbitrary numbers; the game sees small ids, the lowest free
// one for each new finger, as a phone gives them.
class FingerIds {
public:
    // -1 when the finger is unknown (for Find and Up) or too many fingers are down.
    int Down(long identifier);
    int Find(long identifier) const;
    int Up(long identifier);

    static constexpr int kMaxFingers = 10;

private:
    long finger[kMaxFingers] = {};
    bool used[kMaxFingers] = {};
};

} // namespace web

#pragma once

#include "engine/core/Vector.h"

#include <string>

namespace engine {
struct UiBox;
struct UiPaint;
} // namespace engine

namespace topout {

class KeyBindings;

// How the player steers, which decides what the lessons draw: swipes on a touch screen, the
// on-screen buttons, or the keys of a desktop.
enum class Controls { Swipes, Buttons, Keys };
// The player's controls now: the on-screen buttons when they are switched on, else the keys on a
// desktop and swipes on a handheld.
Controls CurrentControls();

// The lessons' pictures and hint animations, drawn from shapes into `box` (screen pixels, y
// down) at `alpha` (the caller's share times the paint's). `t` runs from 0 to 1 over one loop of an animation.
namespace tutorial_drawings {

constexpr float kLoopSeconds = 1.4f;

// A finger swiping up the box, its trail behind it.
void Swipe(engine::UiPaint& paint, const engine::UiBox& box, float t, float alpha);
// A finger resting, a ring pulsing out of it.
void RestingFinger(engine::UiPaint& paint, engine::Vector2 center, float radius, float t, float alpha);
// The hands' or the feet's four keys as bound (by default the arrows and W A S D) in their
// cross, each pressed in turn.
void KeyCross(engine::UiPaint& paint, const engine::UiBox& box, bool feet, const KeyBindings& keys, float t,
              float alpha);
// The jump key (by default the Space bar), held down, charging: a bar fills along it.
void SpaceBar(engine::UiPaint& paint, const engine::UiBox& box, const KeyBindings& keys, float t, float alpha);
// The four on-screen buttons of one side (feet left, hands right), each pressed in turn.
void ButtonCross(engine::UiPaint& paint, const engine::UiBox& box, bool feet, float t, float alpha);
// The stance a jump starts from: the hands straight above the feet.
void RestStance(engine::UiPaint& paint, const engine::UiBox& box, float alpha);

// A picture prompt by name ("swipeLeft", "swipeRight", "jumpCharge", "jumpTrigger",
// "jumpCondition") in the player's controls; false for a name it does not know.
bool Picture(engine::UiPaint& paint, const engine::UiBox& box, const std::string& name, Controls controls,
             const KeyBindings& keys, float t, float alpha);

} // namespace tutorial_drawings

} // namespace topout

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Button;
class Component;
class GameObject;
class Runtime;
class Slider;

// What a player could press right now, for the keys and for scripts: a control is usable when
// its object is active, something of it shows (the canvas groups above leave it some alpha),
// every canvas group above it is interactable and blocks rays, nothing drawn over it (a page or
// a card open above) takes the pointer at its centre, and the control itself (its Button, and a
// switch on the same object; or its Slider) is interactable.

// Active, and not faded out to nothing by the canvas groups above.
bool IsShown(const GameObject& object);
bool IsUsable(const Button& button);
bool IsUsable(const Slider& slider);

// The first usable control (in the order the controls were made) at `path`: "NAME", or
// "PAGE/NAME" for one under the object named PAGE (further segments name objects further up,
// outermost first). nullptr when there is none; `why` then says why in one line ("no control
// named NAME", "NAME cannot be pressed now ...").
Button* FindUsableControl(Runtime& runtime, std::string_view path, std::string* why = nullptr);

// The usable controls (Buttons, and Sliders on objects without one) below `root` (itself
// included), parents before children, siblings in order: the order they are drawn in.
std::vector<Component*> UsableControlsUnder(GameObject& root);

// The names from the outermost object down to this one, joined by "/": "UI/TITLE_MENU/playButton".
std::string ObjectPath(const GameObject& object);

} // namespace engine

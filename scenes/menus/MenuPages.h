#pragma once

#include "scenes/menus/MenuKit.h"

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

namespace topout {
class StatsMenu;
}

namespace scenes {

// The title, location, route and route-detail pages, under the menu root.
void BuildChoicePages(engine::Runtime& rt, MenuRoots& roots);
// The in-climb page (the in-climb root itself), the pause page and the settings page.
void BuildClimbPages(engine::Runtime& rt, MenuRoots& roots);
// The success page, the player-selection page, the modal backdrop and the popup.
void BuildResultPages(engine::Runtime& rt, MenuRoots& roots);

// The settings page's list of the routes climbed so far (the StatsMenu and its row template),
// filling `parent`.
topout::StatsMenu& BuildStatsList(engine::Runtime& rt, engine::GameObject& parent);

// All of them, with the UIManager that switches the roots: built once, in the start scene.
void BuildMenus(engine::Runtime& rt);

} // namespace scenes

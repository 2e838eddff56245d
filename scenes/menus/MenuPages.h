#pragma once

#include "game/menus/MenuKit.h"

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

namespace scenes {

// The three roots of the interface, all in the persistent scene: "UI", the canvas of every menu
// page (the menu root); "GAME", the canvas of the in-climb page (the in-climb root); "OVERLAY",
// always on and drawn over both, for what opens over any page (settings, modal, popup).
struct MenuRoots {
    engine::GameObject& menus;
    engine::GameObject& game;
    engine::GameObject& overlay;
};


// The title, location, route and route-detail pages, under the menu root.
void BuildChoicePages(engine::Runtime& rt, MenuRoots& roots);
// The in-climb page (the in-climb root itself), the pause page and the settings page.
void BuildClimbPages(engine::Runtime& rt, MenuRoots& roots);
// The success page, the player-selection page, the modal backdrop and the popup.
void BuildResultPages(engine::Runtime& rt, MenuRoots& roots);

// All of them, with the UIManager that switches the roots: built once, in the start scene.
void BuildMenus(engine::Runtime& rt);

} // namespace scenes

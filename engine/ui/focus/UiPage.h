#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace engine {

class Button;

// A page of the interface: a screen of the menus, a page opened over another (pause, settings),
// a card or a message. Every one answers the same four calls, whoever opens it: it is shown, it
// is left, it is cancelled (Escape, B or Start on a pad), and its controls are found by name.
// The keys act on the innermost page around the focused control.
class UiPage : public Component {
public:
    // The climb's own page: the arrows and the mouse stay with the climber, and only Return and
    // Escape (Start on a pad) reach it.
    bool arrowsToClimber = false;

    virtual void Shown() {}
    virtual void Left() {}
    // Escape: presses the page's cancelling control; a page with another way back says so
    // itself.
    virtual void Cancel();
    // The page's own first usable cancelling control (as drawn), not one of a page inside it;
    // nullptr when there is none.
    Button* CancelControl();
    // The usable control of that name on this page; nullptr when there is none.
    Button* Control(std::string_view name);

    // The innermost page around `object` (itself included); nullptr when none is.
    static UiPage* Of(const GameObject& object);
};

} // namespace engine

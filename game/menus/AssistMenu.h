#pragma once

#include "game/menus/OverlayPage.h"

namespace engine {
class Button;
class GameObject;
class Runtime;
class Toggle;
} // namespace engine

namespace topout {

class KeyBindingsMenu;

// The assists, opened from the settings page: slower hold timers (a press steps x1, x1.5, x2),
// reduced motion, larger text and the page that moves the keys. Every change is stored at once.
class AssistMenu : public OverlayPage {
public:
    engine::Button* assistTimersBtn = nullptr;
    engine::Toggle* reducedMotionToggle = nullptr;
    engine::Toggle* largeTextToggle = nullptr;
    engine::Button* bindKeysBtn = nullptr;
    engine::Button* assistCloseBtn = nullptr;

    // The page, hidden, under the overlay root, with the key page it opens.
    static AssistMenu& Build(engine::Runtime& rt, engine::GameObject& overlay);

    // "Hold timers: x1.5": the label of the timers' button for the stored choice.
    static std::string TimersText();

protected:
    void OnEnable() override;
    void Refresh() override;

private:
    void StepTimers();
    bool wired = false;
};

} // namespace topout

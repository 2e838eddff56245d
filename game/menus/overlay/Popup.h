#pragma once

#include "engine/core/Vector.h"
#include "engine/ui/focus/UiPage.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Runtime;
class Text;
} // namespace engine

namespace topout {

// The message box over every page: unlocked areas, a route that cannot be played. The panel
// rises into place as it fades in; closing it takes it away at once.
class Popup : public engine::UiPage {
public:
    static constexpr float kFadeTime = 0.5f;
    // The entrance: the card rises this far (reference pixels) into place.
    static constexpr float kRise = 90;
    static constexpr float kRiseTime = 0.4f;

    // The panel, carrying a canvas group.
    engine::GameObject* modal = nullptr;
    engine::Text* messageTxt = nullptr;
    engine::Button* closeBtn = nullptr;
    // The part of the panel that rises.
    engine::GameObject* card = nullptr;

    // The message box under the overlay root, hidden.
    static void Build(engine::Runtime& rt, engine::GameObject& overlay);

    // The message, then the panel is shown.
    void OnPopup(const std::string& message);
    void Shown() override;
    // Away at once.
    void Left() override;

protected:
    // Subscribed once: the overlay it lives in is never switched off.
    void Awake() override;

private:
    void Entrance();
    engine::Vector2 restingPosition;
    bool restingKnown = false;
};

} // namespace topout

#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace topout {

// Swaps the vista start and end buttons. Each button fades in and out as its "fadeIn" and
// "fadeOut" animations would: the canvas group on the button's object fades, and a faded-out
// button cannot be pressed.
class VistaUIController : public engine::Component {
public:
    engine::Button* vistaStartBtn = nullptr;
    engine::Button* vistaEndBtn = nullptr;

    static constexpr float kFadeTime = 0.25f;

    void EnableVista();
    void DisableVista();
    void OnVistaStart();
    void OnVistaEnd();

    // The button animation's triggers: "fadeIn" or "fadeOut"; any other name does nothing.
    static void SetTrigger(engine::Button* button, const char* trigger);

protected:
    void Start() override;
};

} // namespace topout

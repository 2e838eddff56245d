#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace topout {

// Swaps the vista start and end buttons: each button's state machine (on the button's object)
// fades it in and out on the triggers "fadeIn" and "fadeOut".
class VistaUIController : public engine::Component {
public:
    engine::Button* vistaStartBtn = nullptr;
    engine::Button* vistaEndBtn = nullptr;

    static constexpr float kFadeTime = 0.25f;
    static constexpr const char* kFadeIn = "fadeIn";
    static constexpr const char* kFadeOut = "fadeOut";

    void EnableVista();
    void DisableVista();
    void OnVistaStart();
    void OnVistaEnd();

    // Sets `trigger` on the state machine of the button's object; one log line when it has none.
    static void SetTrigger(engine::Button* button, const char* trigger);

protected:
    void Start() override;
};

} // namespace topout

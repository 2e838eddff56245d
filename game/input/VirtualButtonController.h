#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Co;
class GameObject;
} // namespace engine

namespace topout {

class Steering;

// The on-screen button panel (four buttons for the feet, four for the hands, one held for a
// jump). It is live whenever the player switched it on in the settings, on any device; the
// panel's canvas group shows and hides it. Its presses go to the steering, which holds a
// direction for `timerTime` while the climber is busy.
class VirtualButtonController : public engine::Component {
public:
    int UpdateOrder() const override { return engine::update_order::kInput; }
    static constexpr int kJumpButton = 8;
    // How long a jump press outlives letting go of the jump button.
    static constexpr float kJumpResetDelay = 0.2f;

    Steering* steering = nullptr;
    engine::GameObject* vbPanel = nullptr;
    engine::GameObject* jumpButton = nullptr;
    bool virtualButtonsActive = false;
    float timerTime = 0.5f;
    bool jumpHeld = false; // the jump button is down: the jump charges

    // downUp 0: pressed, 1: released.
    void GetVBInput(int buttonID, int downUp);
    void Setup(const std::string& val);
    void HandleToggle(const std::string& val);
    void TurnOff(const std::string& message);
    engine::Co ResetJumpSize();

protected:
    void Awake() override;
    void Update() override;

private:
    // Shows or hides the panel and switches its input on or off.
    void ApplyActive(bool on);
};

} // namespace topout

#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "game/input/InputBlock.h"

#include <string>

namespace engine {
class Co;
class GameObject;
} // namespace engine

namespace topout {

class GameEvent;
class MoveData;

// The on-screen button panel (four buttons for the feet, four for the hands, one held for a
// jump). It is live whenever the player switched it on in the settings, on any device; the
// panel's canvas group shows and hides it. Like touch, a command that comes while the climber
// is busy is held for `timerTime`.
class VirtualButtonController : public engine::Component {
public:
    int UpdateOrder() const override { return engine::update_order::kInput; }
    static constexpr int kJumpButton = 8;
    // How long a jump press outlives letting go of the jump button.
    static constexpr float kJumpResetDelay = 0.2f;

    MoveData* moveData = nullptr;
    GameEvent* moveEvent = nullptr;
    engine::GameObject* vbPanel = nullptr;
    engine::GameObject* jumpButton = nullptr;
    bool virtualButtonsActive = false;
    engine::Vector3 directionCache;
    int bodyPartCache = 0;
    float timerTime = 0.5f;
    float timer = 0;
    InputBlock inputBlocked = InputBlock::None;
    bool gamePaused = false;
    bool vistaOn = false;
    bool jumpHeld = false; // the jump button is down: the jump charges

    // downUp 0: pressed, 1: released.
    void GetVBInput(int buttonID, int downUp);
    void Setup(const std::string& val);
    void HandleToggle(const std::string& val);
    void TurnOff(const std::string& message);
    void OnPauseGame(const std::string& pause);
    void OnVista(const std::string& vista);
    void BlockInput(InputBlock type) { inputBlocked = type; }
    engine::Co ResetJumpSize();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    // Shows or hides the panel and switches its input on or off.
    void ApplyActive(bool on);
};

} // namespace topout

#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "game/input/InputBlock.h"

#include <string>

namespace topout {

class GameEvent;
class MoveData;

// Desktop steering: arrows move the hands, W A S D the feet, each on release; Space held asks
// for a jump and Return catches one. Works alongside the on-screen buttons.
class KeyboardController : public engine::Component {
public:
    int UpdateOrder() const override { return engine::update_order::kInput; }
    MoveData* moveData = nullptr;
    GameEvent* moveEvent = nullptr;
    GameEvent* jumpCancelEvent = nullptr;
    GameEvent* jumpCatchEvent = nullptr;
    engine::Vector3 directionCache;
    int bodyPartCache = 0;
    float timerTime = 0.3f;
    float timer = 0;
    InputBlock inputBlocked = InputBlock::None;
    bool gamePaused = false;
    bool vistaOn = false;

    void OnPauseGame(const std::string& pause);
    void OnVista(const std::string& vista);
    void BlockInput(InputBlock type) { inputBlocked = type; }
    void GetKeyInput();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
};

} // namespace topout

#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "game/input/InputBlock.h"

#include <string>

namespace topout {

class GameEvent;
class MoveData;

// Steering with a game controller: the D-pad or the left stick moves the hands, the face
// buttons (Y up, X left, A down, B right) or the right stick the feet, each on the push; a
// shoulder button held asks for a jump. Start pauses through the pages' own navigation.
class GamepadController : public engine::Component {
public:
    int UpdateOrder() const override { return engine::update_order::kInput; }
    MoveData* moveData = nullptr;
    GameEvent* moveEvent = nullptr;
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
    void GetPadInput();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
};

} // namespace topout

#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "game/input/InputBlock.h"

#include <string>

namespace topout {

class GameEvent;
class MoveData;

// What the keys and the gamepad share: a command given while the climber is busy is held for
// a short while and delivered once the climber is free; nothing is read while the game is
// paused, the vista is open, a lesson blocks everything, or a card over the climb has the
// controls.
class SteeringSource : public engine::Component {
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

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // Whether this source is read on this device at all.
    virtual bool Listening() const { return true; }
    // Reads the frame's input into the held command (and the jump marker).
    virtual void ReadInput() = 0;
    // Holds a command for the climber's next free moment.
    void Hold(int bodyPart, engine::Vector3 direction);
    // A jump button held asks for a jump (and charges the jump display); let go, it stops.
    void HoldJump(bool held, bool letGo);
};

} // namespace topout

#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "game/input/HeldCommand.h"
#include "game/input/InputBlock.h"

#include <string>

namespace topout {

class GameEvent;
class MoveData;
class TouchDebugger;

// Swipes on a handheld screen become move commands: the swipe runs from where the finger went
// down to where it came up, its direction snaps to left, up, right or down, and the half of the
// screen it began on picks the body part (left: feet, right: hands). A swipe by a second finger
// while the first one rests is a jump request. A command that comes while the climber is busy
// is held for `timerTime` and delivered as soon as the climber is free.
class TouchController : public engine::Component {
public:
    int UpdateOrder() const override { return engine::update_order::kInput; }
    // A swipe must be longer than this fraction of the screen width to count.
    static constexpr float kMinSwipeRatio = 50;

    engine::Vector3 swipeDirection;
    engine::Vector3 touchStartPos;
    engine::Vector3 touchEndPos;
    int bodyPart = 0;
    engine::Vector3 touchStartStationary;
    TouchDebugger* debugger = nullptr;
    MoveData* moveData = nullptr;
    GameEvent* inputEvent = nullptr;
    GameEvent* jumpCatchEvent = nullptr;
    GameEvent* jumpCancelEvent = nullptr;
    engine::Vector3 directionCache;
    int bodyPartCache = 0;
    float timerTime = 0.3f;
    float timer = 0;
    InputBlock inputBlocked = InputBlock::None;
    bool gamePaused = false;
    bool vistaOn = false;

    void BlockInput(InputBlock type) { inputBlocked = type; }
    void OnPauseGame(const std::string& pause);
    void OnVista(const std::string& vista);

    bool IsPressing() const;
    bool StopsPressing();
    void UpdateTouchPos();
    engine::Vector3 GetSwipeDirection() const;
    static engine::Vector3 ConvertDirectionTo90(engine::Vector3 inputDir);
    void UpdateBodyPart(engine::Vector2 touchPos);
    static bool IsPointerOverUIObject(engine::Vector2 pos);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    RestingFinger restingFinger;
    bool charging = false;
    // Handheld, and the on-screen buttons are not switched on.
    static bool TouchIsLive();
};

} // namespace topout

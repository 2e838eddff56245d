#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Animator;
class Co;
} // namespace engine

namespace topout {

class GameEvent;
class GridData;
class HoldTimerData;
class HoldTimerUI;
class MoveData;
class PositionData;

// Runs the countdown of the hands' hold every frame and starts the fall when it runs out.
class HoldTimerController : public engine::Component {
public:
    // Between running out and raising the fall, so the climber visibly lets go.
    static constexpr float kFallDelay = 0.1f;

    HoldTimerUI* ui = nullptr;
    HoldTimerData* holdTimerData = nullptr;
    GameEvent* timeOverEvent = nullptr;
    GridData* gridData = nullptr;
    PositionData* positionData = nullptr;
    MoveData* moveData = nullptr;
    // Ignores triggers from the run-out until the climber is back on the latest save.
    bool freezeTimer = false;
    // The timer widget's state machine on this object, taken when first started: it plays
    // "TimerPenaltyAnim" when a jump costs time.
    engine::Animator* anim = nullptr;

    static constexpr const char* kPenaltyState = "TimerPenaltyAnim";

    // Climb start: the hands' start hold becomes current.
    void OnRouteStart();
    // Each move: the hands' hold (new for a hand move, kept for a feet move) becomes current.
    void OnTimerTrigger();
    void OnPauseGame(const std::string& pause);
    void OnTimerPenalty(const std::string& message);
    void UnfreezeTimer(const std::string& message);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    engine::Co TimerOver();
};

} // namespace topout

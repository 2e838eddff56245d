#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "game/climbing/rules/ClimbRules.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace topout {

class GameEvent;
class GridData;
class HoldTimerData;
class MoveData;
class PositionData;
class StartingPosition;

// The referee of the climb: asks the rules for their verdict on the command in MoveData, turns
// it into the log lines and channels of a refusal or an accepted move, starts the animation of a legal move after all per-frame updates, and commits
// the move when its animation is over (saves, scenic view, top, jump landings).
class MoveController : public engine::Component {
public:
    int UpdateOrder() const override { return engine::update_order::kRules; }
    MoveData* moveData = nullptr;
    PositionData* positionData = nullptr;
    StartingPosition* startPositionData = nullptr;
    GridData* gridData = nullptr;
    HoldTimerData* timerData = nullptr;
    GameEvent* animateEvent = nullptr;
    GameEvent* saveHoldEvent = nullptr;
    GameEvent* completeEvent = nullptr;
    GameEvent* animationOver = nullptr;
    GameEvent* beginAnimationEvent = nullptr;
    GameEvent* endMoveEvent = nullptr;
    GameEvent* flashHoldRed = nullptr;
    GameEvent* flashLockEvent = nullptr;
    GameEvent* moveSoundEvent = nullptr;
    GameEvent* rejectEvent = nullptr;
    engine::GameObject* objectToMove = nullptr;
    // Tells the player in words why a move was refused, at the cell it aimed at; optional.
    std::function<void(const std::string& words, engine::Vector3 cell)> explain;
    GameEvent* enableVista = nullptr;
    GameEvent* disableVista = nullptr;
    bool routeComplete = false;
    bool moveCommand = false;

    // Answer to the input sources' command channel.
    void InitiateMove();
    // Answer to the animation-over channel.
    void OnAnimationOver();
    // Answer to the hold timers' run-out (also a failed jump landing).
    void OnHoldTimerOver();
    void OnStartRoute();
    void OnRestartRoute();
    void CancelMove();
    // On START_CLIMB: jumps are open once the player's stars open them.
    void SetJumping(const std::string& gameMode);

    // The rules' verdict on the command in the move record from where the climber hangs; moves
    // are held back while a reason in the move record holds them or the route is done.
    climb_rules::Verdict JudgeCommand() const;

    engine::Vector3 GetTargetPosition(engine::Vector3 currentPos, bool isJump) const;
    bool MoveIsAllowed(engine::Vector3 currentPos, engine::Vector3 targetPos) const;
    engine::Vector3 GetCurrentPosition() const;

    // "(x, y, z)" with one decimal each, as the refusal log lines print a cell.
    static std::string CellText(engine::Vector3 v);

protected:
    void Awake() override;
    void Start() override;
    // The animation of a move accepted in this frame starts after every listener of the
    // command has seen the validated move.
    void LateUpdate() override;

private:
    bool Wired() const;
    void UpdatePositions();
    void ExecuteMove();
    void SetPlayerToStart();
    void MoveToLastSavePoint();
    climb_rules::Body CurrentBody() const;
    void Refuse(const std::string& line);
    // Shows why the verdict refused the command, at the cell it aimed at.
    void Explain(const climb_rules::Verdict& verdict) const;
    // Stops the climber where it is: no move in flight, none taken.
    void Halt();
};

} // namespace topout

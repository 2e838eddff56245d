#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class GameObject;
}

namespace topout {

class GameEvent;
class HoldTimerData;
class MoveData;
class PositionData;
class TutorialControlsManager;
class TutorialTextPrompt;
class TutorialUIManager;

// The jump lesson: when the hands first reach `jumpTrigger` the prompt explains the charge; the
// second jump from then on ends the hints.
class TutorialJumpManager : public engine::Component {
public:
    engine::Vector2 jumpTrigger;
    GameEvent* jumpTutorialTriggerEvent = nullptr;
    MoveData* moveData = nullptr;
    PositionData* position = nullptr;
    int jumpsDone = 0;
    bool triggered = false;
    bool hintShown = false;
    TutorialControlsManager* controlsManager = nullptr;
    TutorialTextPrompt* textManager = nullptr;
    TutorialUIManager* uiManager = nullptr;

    void OnMove();     // after each move
    void TriggerHint(); // once the charge is held
    void OnJump();     // at each jump
    // A held charge lit the jump's targets: once the lesson has begun, and until the hints
    // end, the hint shows (once) how to let it go.
    void OnJumpCharged();

protected:
    void OnEnable() override;
};

// The lock lesson: a move refused by a lock explains locks, at most once per 5 s.
class TutorialLockManager : public engine::Component {
public:
    bool triggered = false;
    TutorialTextPrompt* textManager = nullptr;

    void OnLock();
    engine::Co ResetTrigger();

protected:
    void OnEnable() override;
};

// The hold-timer lesson: with `timersOff` the countdown stays hidden until the climber reaches
// `timerTrigger`; then input stops, the countdown runs out, and the restart says to hurry.
class TutorialTimerManager : public engine::Component {
public:
    HoldTimerData* holdTimerData = nullptr;
    engine::Ref<engine::GameObject> timerObject;
    engine::Vector2 timerTrigger;
    MoveData* moveData = nullptr;
    bool timersOff = false;
    bool triggered = false;
    bool finished = false; // the hold ran out and the climber was back at the start
    TutorialControlsManager* controlsManager = nullptr;
    TutorialTextPrompt* textManager = nullptr;

    void StartTutorial();
    void OnMove();    // after each move
    void OnRestart(); // when the route restarts after a fall
    void OnClimbStart(const std::string&);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace topout

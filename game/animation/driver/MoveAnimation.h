#pragma once

#include "engine/scene/Component.h"
#include "engine/sequence/Sequence.h"

#include <string>

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace topout {

class AnimationData;
class AnimationLogic_SO;
class ClimbingData;
class CustomAnimator;
class GameEvent;
class MoveData;
class PositionData;

// Plays the climber: the rest of the stance when it is placed, a move or a jump per accepted
// move (whose clip end commits the move), a shake for a refused one, the finish of a route and
// the falls. The root stands on the hands' cell.
class MoveAnimation : public engine::Component {
public:
    static constexpr const char* kVibrateKey = "Vibrate";
    // How far down the ground is looked for, and what "no ground" reads as.
    static constexpr float kRayLength = 100;
    static constexpr float kNoGround = 999;

    MoveData* moveData = nullptr;
    PositionData* positionData = nullptr;
    AnimationData* animationData = nullptr;
    ClimbingData* climbingData = nullptr;
    engine::GameObject* objectToAnimate = nullptr;
    engine::GameObject* playerMesh = nullptr;
    AnimationLogic_SO* animationLogic = nullptr;
    engine::Animator* anim = nullptr;
    CustomAnimator* animator = nullptr;
    GameEvent* animationOverEvent = nullptr;
    GameEvent* animateEvent = nullptr;
    GameEvent* landSoundEvent = nullptr;
    // A drop longer than this, in cells, is a fall to the ground rather than a hop down.
    float landThreshold = 2;
    // The last state this driver started.
    std::string currentAnimation;

    // The route is built: stand on its start holds in the rest pose, so the intro shows the
    // climber where the climb begins.
    void PlaceAtStart();
    void OnStartRoute();
    void OnRestartRoute();
    void OnCompleteRoute();
    void AnimateMovement();
    void OnReject();
    void OnAnimClipEnd();
    void OnModelUpdate();
    void OnHoldTimerOver(const std::string& eventID);
    void FallEventHandler(const std::string& message);

    float GetFallDistance() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void HandOverAnimator();
    void SetPlayerToStart();
    void AnimateJump();
    void AnimateTop();
    void AnimateFall();
    void Play(const std::string& state);
    engine::Co DelayedReset();
    engine::Co MoveDownwards(float speed, float yTrigger);
    engine::Co TriggerRecording();
};

} // namespace topout

#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

#include <vector>

namespace topout {

class GameEvent;

// On the animated climber: turns the end of every move clip, the catch of a jump and the last
// reach of a route that cannot be topped into channel raises and bus events.
class AnimatorClips : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr const char* kClipEnd = "ClipEnd";
    static constexpr const char* kJumpLand = "JumpLand";
    static constexpr const char* kAltTop = "AltTop";

    engine::Animator* anim = nullptr;
    GameEvent* animationOver = nullptr;
    GameEvent* jumpLandEvent = nullptr;
    // The copy of the climber that replays a climb lands its jumps silently.
    bool isReplayer = false;
    // The clips whose end completes a move.
    std::vector<engine::ClipPtr> allClips;

    void ClipEnd();
    void JumpLand();
    void AltTop();

    void OnAnimationEvent(const std::string& function) override;

protected:
    void Awake() override;
    void Start() override;
};

} // namespace topout

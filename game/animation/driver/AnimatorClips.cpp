/*
 * Marks the end of each listed clip with an event, then turns clip events, told apart by name,
 * into channel raises or the START_FALL bus event; other names are ignored.
 */
#include "game/animation/driver/AnimatorClips.h"

#include "engine/scene/Require.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"

namespace topout {

void AnimatorClips::Awake() {
    engine::Require(*this, animationOver, "animationOver");
}

void AnimatorClips::Start() {
    // The event sits at the clip's full length, so a 0.9 s clip fires at 0.9 s.
    for (const engine::ClipPtr& clip : allClips)
        if (clip) clip->AddEvent(clip->length, kClipEnd);
}

void AnimatorClips::ClipEnd() {
    if (animationOver) animationOver->Raise();
}

void AnimatorClips::JumpLand() {
    if (!isReplayer && jumpLandEvent) jumpLandEvent->Raise();
}

void AnimatorClips::AltTop() { EventManager::TriggerEvent(EventManager::START_FALL); }

void AnimatorClips::OnAnimationEvent(const std::string& function) {
    if (function == kClipEnd)
        ClipEnd();
    else if (function == kJumpLand)
        JumpLand();
    else if (function == kAltTop)
        AltTop();
}

} // namespace topout

/*
 * Answers the game's channels by picking a state name, playing it through the shared
 * CustomAnimator and keeping it in currentAnimation. Moves, jumps, finishes and long falls also
 * start a sequence that raises animateEvent at the end of the frame. A clip's end comes back
 * through OnAnimClipEnd. HandOverAnimator has to run before a state is played, since the shared
 * assets outlive the scene whose state machine they drive.
 */
#include "game/animation/driver/MoveAnimation.h"

#include "engine/scene/Require.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/VectorText.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/store/SettingsStore.h"
#include "game/animation/driver/AnimationLogic_SO.h"
#include "game/animation/driver/AnimationNames.h"
#include "game/animation/driver/CustomAnimator.h"
#include "game/animation/driver/PlayerModelSwapper.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/content/ClimbingData.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"
#include "game/visuals/wall/LandingZoneGraphic.h"

#include <algorithm>
#include <sstream>

namespace topout {

namespace names = animation_names;

namespace {

std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The hit has to carry the landing zone's tag: a hit on anything else counts as no ground, and so
// does a null start object.
bool GroundBelow(const engine::GameObject* from, engine::RaycastHit& hit) {
    if (!from) return false;
    return engine::Raycast(from->transform().position(), {0, -1, 0}, MoveAnimation::kRayLength, hit) &&
           hit.object && hit.object->tag == LandingZoneGraphic::kTag;
}

} // namespace

void MoveAnimation::Awake() {
    engine::Require(*this, moveData, "moveData");
    engine::Require(*this, animationOverEvent, "animationOverEvent");
}

void MoveAnimation::OnEnable() {
    EventManager::Subscribe(EventManager::ROUTE_ABORTED, this, &MoveAnimation::OnHoldTimerOver);
    EventManager::Subscribe(EventManager::START_FALL, this, &MoveAnimation::FallEventHandler);
}

void MoveAnimation::HandOverAnimator() {
    if (animationLogic) animationLogic->anim = anim ? anim->refAs<engine::Animator>() : nullptr;
    if (animator) animator->SetAnimation(anim);
}

void MoveAnimation::PlaceAtStart() {
    HandOverAnimator();
    if (!positionData) return;
    if (objectToAnimate) objectToAnimate->transform().SetPosition(positionData->hands());
    // The move record may still tell of the last climb's final move: the rest follows the stance.
    const engine::Vector3 feet = positionData->GetRelativeFeetPos();
    currentAnimation = names::RestName({feet.x, feet.y});
    Play(currentAnimation);
}

void MoveAnimation::OnStartRoute() {
    HandOverAnimator();
    StartSequence(DelayedReset());
}

void MoveAnimation::OnRestartRoute() {
    // A slide from MoveDownwards still running would otherwise go on lowering the climber after it
    // is back at the start.
    StopAllSequences();
    StartSequence(DelayedReset());
}

void MoveAnimation::OnCompleteRoute() { AnimateTop(); }

void MoveAnimation::Play(const std::string& state) {
    if (animator) animator->PlayClip(state);
}

engine::Co MoveAnimation::DelayedReset() {
    co_await engine::EndOfFrame();
    SetPlayerToStart();
}

// The name comes from the logic asset, which reads the move record, so that record has to be reset
// before the frame ends; PlaceAtStart goes by the stance alone.
void MoveAnimation::SetPlayerToStart() {
    if (objectToAnimate && positionData) objectToAnimate->transform().SetPosition(positionData->hands());
    if (!animationLogic) return;
    const std::string name = animationLogic->GetAnimationID();
    Play(name);
    currentAnimation = name;
}

void MoveAnimation::AnimateMovement() {
    if (!anim || !moveData || !moveData->CanMove() || moveData->isCancelled) return;
    if (moveData->isJump) {
        AnimateJump();
        return;
    }
    if (!animationLogic) return;
    const std::string name = animationLogic->GetAnimationID();
    engine::Log::Info(name);
    Play(name);
    currentAnimation = name;
    StartSequence(TriggerRecording());
}

void MoveAnimation::AnimateJump() {
    engine::Log::Info("jump: " + std::to_string(moveData->jumpSize) + " " + engine::ToText(moveData->moveDirection));
    if (!anim) return;
    const std::string name = names::JumpName(moveData->jumpSize, moveData->moveDirection);
    engine::Log::Info(name);
    currentAnimation = name;
    Play(name);
    StartSequence(TriggerRecording());
}

void MoveAnimation::OnReject() {
    // An unset key reads as True, so refusals vibrate until the setting holds another value.
    if (engine::Runtime::Current().settings().GetString(kVibrateKey, "True") == "True")
        engine::Runtime::Current().input.Vibrate();
    engine::Vector2 stance;
    if (positionData) {
        const engine::Vector3 feet = positionData->GetRelativeFeetPos();
        stance = {feet.x, feet.y};
    }
    currentAnimation = names::RejectName(stance);
    Play(currentAnimation);
}

void MoveAnimation::AnimateTop() {
    if (!animationLogic) return;
    // Without a loaded route the finish is a top-out; the failed reach needs a route whose canTop
    // is false.
    const bool canTop = !climbingData || !climbingData->routeRuntime || climbingData->routeRuntime->canTop;
    currentAnimation = canTop ? animationLogic->GetTopAnimation() : animationLogic->GetAltTopAnimation();
    Play(currentAnimation);
    StartSequence(TriggerRecording());
}

engine::Co MoveAnimation::TriggerRecording() {
    co_await engine::EndOfFrame();
    if (animateEvent) animateEvent->Raise();
}

void MoveAnimation::OnAnimClipEnd() {
    if (animationOverEvent) animationOverEvent->Raise();
    // A hands clip ends with the body shifted one move away from the root, so the root steps onto
    // the new cell and the next state, drawn from the root, starts where the clip ended. A feet
    // move leaves the hands, and so the root, in place.
    if (moveData && moveData->activeBodyPart == MoveData::kHands && objectToAnimate)
        objectToAnimate->transform().SetPosition(moveData->newPosition);
}

void MoveAnimation::OnModelUpdate() {
    if (auto* swapper = gameObject().GetComponentInChildren<PlayerModelSwapper>()) playerMesh = swapper->GetActive();
}

// Drops a slide or an animateEvent still waiting, so that neither runs into the fall started here.
void MoveAnimation::OnHoldTimerOver(const std::string&) {
    StopAllSequences();
    AnimateFall();
}

void MoveAnimation::FallEventHandler(const std::string&) { AnimateFall(); }

// No ground reads as 999, above the default threshold of 2, so AnimateFall treats it as a long
// drop.
float MoveAnimation::GetFallDistance() const {
    engine::RaycastHit hit;
    return GroundBelow(playerMesh, hit) ? hit.distance : kNoGround;
}

void MoveAnimation::AnimateFall() {
    // A gamepad in the hands shakes on a fall too; a phone keeps its buzz for refusals.
    if (engine::Runtime::Current().settings().GetString(kVibrateKey, "True") == "True")
        engine::Runtime::Current().input.RumblePad();
    if (!anim) return;
    if (GetFallDistance() > landThreshold) {
        Play(names::kFalling);
        currentAnimation = names::kFalling;
        StartSequence(MoveDownwards(0.2f, -5));
        StartSequence(TriggerRecording());
        return;
    }
    engine::Log::Info("land");
    engine::RaycastHit hit;
    if (GroundBelow(playerMesh, hit)) {
        engine::Log::Info("hit " + Number(hit.point.y));
        if (objectToAnimate) {
            engine::Vector3 p = objectToAnimate->transform().position();
            // The landing clip has its ground two cells below the root: ground at y 1 puts the
            // root at 3.
            p.y = hit.point.y + 2;
            objectToAnimate->transform().SetPosition(p);
        }
    }
    anim->SetTrigger(names::kLandTrigger);
    EventManager::TriggerEvent(EventManager::PLAY_SOUND, GameSound::Land);
}

// Steps are per frame: with speed 0.2 the first is about 0.067 and each next one grows by about
// 0.013, reaching 0.2 after ten. The height is a countdown, not the climber's real position; it
// loses the full 0.2 each frame, so from y 3 to -5 the slide ends after about 40 frames even when
// no ground turns up.
engine::Co MoveAnimation::MoveDownwards(float speed, float yTrigger) {
    float current = speed / 3;
    float height = objectToAnimate ? objectToAnimate->transform().position().y : 0;
    while (height > yTrigger && GetFallDistance() > landThreshold) {
        if (objectToAnimate) objectToAnimate->transform().localPosition.y -= current;
        height -= speed;
        current = std::clamp(current + speed / 15, 0.0f, speed);
        co_await engine::EndOfFrame();
    }
    engine::Log::Info("land");
    // Started on the state machine itself, without CustomAnimator setting the speed again.
    if (anim) anim->Play(names::kLanding, 0, 0);
    if (landSoundEvent) landSoundEvent->Raise();
}

} // namespace topout

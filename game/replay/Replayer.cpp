/*
 * Records a climb as a list of steps, puts such a list into words, and shows it again on a
 * separate climber. Element 0 is the pose before the first move and carries a clock time; the
 * later elements carry seconds counted from it. StartReplay works out when each step is due and
 * shows step 1, then Update shows the next one when its time comes, while Next and Prev move by
 * hand. All of them go through ExecuteMove and share currentIndex and startTime, so each must
 * leave these two fit for the others.
 */
#include "game/replay/Replayer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/animation/driver/AnimationNames.h"
#include "game/animation/driver/MoveAnimation.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/StartingPosition.h"
#include "game/climbing/timers/HoldTimerData.h"

#include <algorithm>

namespace topout {

namespace {

bool IsTopOut(const std::string& animation) {
    // Ruled out first, since it would match any stance whose lookup gave this same name.
    if (animation == animation_names::kNotFound) return false;
    for (const engine::Vector2& stance : animation_names::kStances)
        if (animation == animation_names::TopName(stance) || animation == animation_names::AltTopName(stance))
            return true;
    return false;
}

} // namespace

// Step 0 is the starting pose and is not counted. With an empty list or a negative index the loop
// does not run and the result is 0.
int ReplayMovesAt(const std::vector<ReplayMove>& steps, int index) {
    int moves = 0;
    const int last = std::min(index, static_cast<int>(steps.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const ReplayMove& step = steps[static_cast<size_t>(i)];
        if (step.animation == animation_names::kFalling) {
            // A fall that ends back on the start (the next step sets off from there) begins
            // the count again, as the climb's counter did once the climber was put back.
            const size_t next = static_cast<size_t>(i) + 1;
            // This looks one step past `index`, so the count is already 0 while such a fall is
            // shown: move, move, fall, move from the start gives 1, 2, 0, 1. A fall with no step
            // after it leaves the count standing, which lets DescribeReplayEnd say how far the
            // climb got.
            if (next < steps.size() && steps[next].startPosHands == steps.front().startPosHands) moves = 0;
            continue;
        }
        if (!IsTopOut(step.animation)) ++moves;
    }
    return moves;
}

std::string DescribeReplayStep(const ReplayMove& step) {
    namespace names = animation_names;
    // In the order of kDirections, as one index serves both.
    const char* const words[names::kDirectionCount] = {"right", "left", "up", "down"};
    if (step.animation == names::kFalling) return "fall";
    if (IsTopOut(step.animation)) return "top out";
    // Names are not taken apart: each name the climber could have used is built and compared with
    // the recorded one. The body part goes into the move's name, so a step whose body part does
    // not fit its animation is not matched here.
    for (int d = 0; d < names::kDirectionCount; ++d) {
        for (int size : {2, 3})
            if (step.animation == names::JumpName(size, names::kDirections[d]))
                return "jump " + std::to_string(size) + " " + words[d];
        for (const engine::Vector2& stance : names::kStances)
            if (step.animation == names::MoveName(stance, step.activeBodyPart, names::kDirections[d]))
                return std::string(step.activeBodyPart == MoveData::kHands ? "hands " : "feet ") + words[d];
    }
    for (const engine::Vector2& stance : names::kStances)
        if (step.animation == names::RestName(stance)) return "rest";
    return step.animation;
}

std::string DescribeReplayEnd(const std::vector<ReplayMove>& steps) {
    const int moves = ReplayMovesAt(steps, static_cast<int>(steps.size()) - 1);
    const std::string count = std::to_string(moves) + (moves == 1 ? " move" : " moves");
    if (steps.empty()) return "stopped after " + count;
    if (IsTopOut(steps.back().animation)) return "topped in " + count;
    if (steps.back().animation == animation_names::kFalling) return "fell after " + count;
    return "stopped after " + count;
}

float Replayer::Clock() { return static_cast<float>(engine::Runtime::Current().time().time); }

engine::Vector3 Replayer::HandsCell() const { return positionData ? positionData->hands() : engine::Vector3{}; }

void Replayer::Place(engine::Vector3 cell) {
    if (player) player->transform().SetPosition(cell);
}

void Replayer::Start() {
    if (animator) animator->Play(kRest);
    if (startPosData) Place(startPosData->primaryStartingPosition);
}

// ---------------------------------------------------------------- recording

void Replayer::FirstMove() {
    // Direction stays zero and showTimer false, so going back to this element shows the rest pose
    // without the ring.
    ReplayMove first;
    first.timeDelta = Clock();
    first.startPosHands = first.endPosHands = HandsCell();
    first.activeBodyPart = moveData ? moveData->activeBodyPart : MoveData::kHands;
    first.animation = kRest;
    first.hasCommand = true;
    if (holdTimer) {
        first.holdTimerCurrent = holdTimer->currentTimer;
        first.holdTimerMax = holdTimer->currentTotalTime;
    }
    replayMoves.push_back(first);
}

void Replayer::OnMoveMade() {
    if (!recording) return;
    if (replayMoves.empty()) FirstMove();
    // The first move starts the replay's time line.
    if (replayMoves.size() == 1) replayMoves[0].timeDelta = Clock();
    ReplayMove step;
    step.timeDelta = (Clock() - replayMoves[0].timeDelta) * replaySpeed;
    // The step is reported once its animation has started, before the move is committed: the
    // hands are still on the cell the step began from.
    step.startPosHands = HandsCell();
    step.activeBodyPart = moveData ? moveData->activeBodyPart : MoveData::kHands;
    step.animation = playerMoveAnim ? playerMoveAnim->currentAnimation : std::string();
    // A feet move or a fall has no new cell for the hands, so its end is its start and
    // OnAnimationEnd will not shift the climber to a stale target.
    const bool hands = step.activeBodyPart == MoveData::kHands && step.animation != animation_names::kFalling;
    step.endPosHands = hands && moveData ? moveData->newPosition : step.startPosHands;
    step.hasCommand = true;
    if (moveData) {
        step.direction = moveData->moveDirection;
        step.jumpSize = moveData->isJump ? moveData->jumpSize : 1;
    }
    if (holdTimer) {
        step.holdTimerCurrent = holdTimer->currentTimer;
        step.holdTimerMax = holdTimer->currentTotalTime;
        step.showTimer = holdTimer->timerIsOn;
    }
    replayMoves.push_back(step);
}

void Replayer::ClearReplay() {
    currentIndex = 0;
    startTime = 0;
    replayMoves.clear();
}

// ---------------------------------------------------------------- playback

void Replayer::ExecuteMove(const ReplayMove& move, int progression) {
    // A fall still running would go on pulling the climber down from its new place.
    StopAllSequences();
    Place(move.startPosHands);
    holdTimerIsOn = move.showTimer;
    if (holdTimerIsOn) {
        // This empties the ring and sets it on the hold being reached, before the recorded times
        // are loaded.
        OnTimerTrigger(move.endPosHands);
        currentHoldTimer = move.holdTimerCurrent;
        maxHoldTimer = move.holdTimerMax;
    }
    if (animator) animator->Play(move.animation);
    if (move.animation == animation_names::kFalling) StartSequence(MoveDownwards(kFallSpeed, kFallFloor));
    // Update passes 1 to move on; callers that have already set currentIndex pass 0.
    currentIndex += progression;
}

std::vector<float> ReplayPace(const std::vector<ReplayMove>& steps,
                              const std::function<float(const std::string&)>& clipLength) {
    std::vector<float> at(steps.size(), 0);
    // Steps 0 and 1 both stay at 0, as playback opens on step 1. Say steps 1 to 3 were recorded at
    // 0, 5 and 5.3 s, with clips of 0.8 s: step 2 is due at 1.2 (0.8 plus the pause, not 5) and
    // step 3 at 1.5, its own gap of 0.3 being shorter.
    for (size_t i = 2; i < steps.size(); ++i) {
        const ReplayMove& before = steps[i - 1];
        // The floor at 0 keeps the due times from running backwards when the recorded times do.
        const float recorded = std::max(0.0f, steps[i].timeDelta - before.timeDelta);
        const float length = clipLength ? clipLength(before.animation) : -1;
        const float longest = (length >= 0 ? length : 1.0f) + Replayer::kMaxPause;
        at[i] = at[i - 1] + std::min(recorded, longest);
    }
    return at;
}

float Replayer::Elapsed() const { return (Clock() - startTime) * speedUp; }

void Replayer::ApplySpeed() {
    // While held the animator must stay at 0; Resume gives it the speed kept in heldSpeed.
    if (animator && !isHeld) animator->speed = speedUp;
}

void Replayer::SetPlaybackSpeed(float speed) {
    // Written this way it turns away NaN as well as zero and negatives; speedUp is a divisor
    // below.
    if (!(speed > 0)) return;
    // The step shown stays where it is in its time; only what follows comes sooner or later.
    const float elapsed = Elapsed();
    speedUp = speed;
    // With 6 s played, a change to x2 puts the start 3 s back, so Elapsed still gives 6.
    startTime = Clock() - elapsed / speedUp;
    // Resume works out startTime again from heldElapsed and the new speedUp, so a change made
    // during a hold is kept.
    if (isHeld) heldSpeed = speedUp;
    ApplySpeed();
}

bool Replayer::StartReplay() {
    if (replayMoves.size() < 2) {
        engine::Log::Info("nothing to replay");
        return false;
    }
    recording = false;
    // Must come before ApplySpeed, which leaves the animator alone while held. What Resume does to
    // replaying and startTime is overwritten below.
    Resume();
    paced = ReplayPace(replayMoves, [this](const std::string& name) {
        const engine::AnimatorState* state =
            animator && animator->controller ? animator->controller->FindState(name) : nullptr;
        return state && state->clip ? state->clip->length : -1.0f;
    });
    currentIndex = 1;
    startTime = Clock();
    replaying = true;
    ApplySpeed();
    ExecuteMove(replayMoves[1], 0);
    return true;
}

void Replayer::Play() {
    if (replaying || isHeld || currentIndex <= 0 || currentIndex >= static_cast<int>(replayMoves.size()) - 1) return;
    // Due times exist only once StartReplay has run, and a list of another length does not belong
    // to these steps.
    if (paced.size() != replayMoves.size()) return;
    replaying = true;
    // Sets the clock as if playback had just reached this step: due at 6 s and at x2, the start
    // lies 3 s back. The next step then comes after its usual gap, however long the viewer waited.
    startTime = Clock() - paced[static_cast<size_t>(currentIndex)] / speedUp;
    ApplySpeed();
}

void Replayer::Update() {
    const int count = static_cast<int>(replayMoves.size());
    // This is the step's index, falls and top-outs included, not the count ReplayMovesAt gives.
    if (moveCounterTxt) moveCounterTxt->text = std::to_string(currentIndex);
    if (replaying && currentIndex > 0 && currentIndex < count - 1) {
        const size_t next = static_cast<size_t>(currentIndex + 1);
        const ReplayMove& upcoming = replayMoves[next];
        const float due = next < paced.size() ? paced[next] : upcoming.timeDelta;
        // At most one step is shown per update, so after a long frame the overdue ones follow on
        // the next frames.
        if (due <= Elapsed()) {
            ExecuteMove(upcoming, 1);
            // ExecuteMove has already raised currentIndex, so this holds when the last step has
            // just been shown.
            if (currentIndex + 1 == count) {
                replaying = false;
                startTime = Clock();
            }
        }
    }
    if (!holdTimerIsOn)
        timerFill = 0;
    else if (!isHeld)
        UpdateTimer();
    if (holdTimerImage) holdTimerImage->fillAmount = timerFill;
}

void Replayer::UpdateTimer() {
    currentHoldTimer -= engine::Runtime::Current().time().deltaTime;
    // With 3 of 4 seconds left the fill is 0.25. A time below zero gives more than 1, which the
    // next line turns into an empty ring.
    timerFill = maxHoldTimer > 0 ? 1 - currentHoldTimer / maxHoldTimer : 0;
    if (timerFill > 0.99f) timerFill = 0;
}

void Replayer::OnTimerTrigger(engine::Vector3 pos) {
    if (holdTimerObject) holdTimerObject->transform().SetPosition({pos.x, pos.y, kTimerDepth});
    timerFill = 0;
}

void Replayer::Next() {
    recording = false;
    const int count = static_cast<int>(replayMoves.size());
    currentIndex += 1;
    if (currentIndex > count - 1) {
        // Past the end the last step stays as shown; an empty recording ends up at 0.
        currentIndex = std::max(count - 1, 0);
        engine::Log::Info("end of replay");
        return;
    }
    if (currentIndex < 0) {
        currentIndex = 0;
        return;
    }
    StopAllSequences();
    replaying = false;
    const ReplayMove& move = replayMoves[static_cast<size_t>(currentIndex)];
    // While stepping, startTime holds the step's recorded time, not a clock reading. Play and
    // StartReplay set it anew before timed playback goes on.
    startTime = move.timeDelta;
    ExecuteMove(move, 0);
}

void Replayer::Prev() {
    recording = false;
    if (currentIndex < 0 || replayMoves.empty()) {
        currentIndex = 0;
        engine::Log::Info("start of replay");
        return;
    }
    // At step 0 the index stays and the starting pose is shown again.
    if (currentIndex > 0) currentIndex -= 1;
    currentIndex = std::min(currentIndex, static_cast<int>(replayMoves.size()) - 1);
    replaying = false;
    const ReplayMove& move = replayMoves[static_cast<size_t>(currentIndex)];
    startTime = move.timeDelta;
    ExecuteMove(move, 0);
}

// Unlike Hold, this leaves the animator's speed alone and ends a running fall for good.
void Replayer::Pause() {
    replaying = false;
    if (currentIndex >= 0 && currentIndex < static_cast<int>(replayMoves.size()))
        startTime = replayMoves[static_cast<size_t>(currentIndex)].timeDelta;
    StopAllSequences();
}

void Replayer::Hold() {
    if (!replaying || isHeld) return;
    isHeld = true;
    replaying = false;
    // Kept in playback seconds, not clock seconds, so it still holds if the speed changes before
    // Resume.
    heldElapsed = (Clock() - startTime) * speedUp;
    if (animator) {
        heldSpeed = animator->speed;
        animator->speed = 0;
    }
}

void Replayer::Resume() {
    // Lets StartReplay and StopReplay call this whether or not playback is held.
    if (!isHeld) return;
    isHeld = false;
    replaying = true;
    startTime = Clock() - heldElapsed / speedUp;
    if (animator) animator->speed = heldSpeed;
}

void Replayer::StopReplay() {
    // Goes first, because it may set replaying to true; it also gives a frozen animator its speed
    // back.
    Resume();
    replaying = false;
    startTime = Clock();
}

void Replayer::OnAnimationEnd() {
    if (recording || replayMoves.empty()) return;
    const size_t last = replayMoves.size() - 1;
    const size_t index = currentIndex < 0 ? 0 : std::min(static_cast<size_t>(currentIndex), last);
    // ExecuteMove puts the climber on the cell where the step began, and the clip plays from
    // there. Only at its end does the climber take the cell the hands reached.
    Place(replayMoves[index].endPosHands);
}

// `height` drops by the full speed each frame and alone decides when the fall ends, while the
// climber is drawn falling by `step`, which grows. From height 5 to -1 at 0.3 that is about 20
// frames, the drawn step going 0.1, 0.12, 0.14 and so on up to 0.3.
engine::Co Replayer::MoveDownwards(float speed, float yTrigger) {
    float step = speed / 3;
    float height = player ? player->transform().position().y : 0;
    while (height > yTrigger) {
        // Waits without moving, so the fall goes on from the same height after Resume.
        if (isHeld) {
            co_await engine::EndOfFrame();
            continue;
        }
        if (player) player->transform().localPosition.y -= step;
        height -= speed;
        step = std::clamp(step + speed / 15, 0.0f, speed);
        co_await engine::EndOfFrame();
    }
    // Reached only when the fall runs to its end; one cut short by StopAllSequences sets no
    // trigger.
    if (animator) animator->SetTrigger(animation_names::kLandTrigger);
}

} // namespace topout

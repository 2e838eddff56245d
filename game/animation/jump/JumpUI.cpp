#include "game/animation/jump/JumpUI.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Sequence.h"
#include "game/animation/jump/JumpStyle.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/core/GameEvent.h"
#include "game/feedback/HoldSelectionUI.h"

namespace topout {

void JumpUI::OnEnable() {
    anim = gameObject().GetComponent<engine::Animator>();
    hiding = false;
    sectionSelectionListener = EventManager::MakeHandler(this, &JumpUI::HandSectionSelection);
    EventManager::Subscribe(EventManager::MENU_TRANSITION_STARTED, sectionSelectionListener);
}

void JumpUI::OnDisable() {
    EventManager::UnSubscribe(EventManager::MENU_TRANSITION_STARTED, sectionSelectionListener);
}

void JumpUI::Update() {
    if (!moveData || !moveData->CanMove()) return;
    const float t = moveData->JumpTimer();
    // A charge let go of (Space or the jump button released, the resting finger moved) hides
    // the arrows as a cancelled one does.
    if (t <= 0 && isAnimating && !hiding) StartSequence(HideDelayed());
    if (!positionsInReach.empty() && t <= 0) {
        ClearHolds();
        return;
    }
    if (t > 0) {
        // The arrows follow the charge: the state is scrubbed by it and never runs on its own.
        // A held jump asks for its size at once, so the arrows start whatever the size.
        if (isAnimating) {
            if (anim) anim->Play(jump_style::kArrowsOut, 0, t);
        } else if (!moveData->isMoving) {
            StartArrows();
        }
        if (currentJumpSize < moveData->jumpSize) {
            HighlightTargets(moveData->jumpSize);
            if (chargedEvent && !moveData->isMoving) chargedEvent->Raise();
            return;
        }
    }
    currentJumpSize = moveData->jumpSize;
}

void JumpUI::StartArrows() {
    engine::Log::Info("startAnim");
    if (canvas && positionData) canvas->transform().SetPosition(positionData->GetPosition(MoveData::kHands));
    isAnimating = true;
    if (!anim) return;
    anim->speed = 0;
    anim->Play(jump_style::kArrowsOut, 0, 0);
}

// The charge just crossed a threshold: the holds a jump of the new size reaches.
void JumpUI::HighlightTargets(int size) {
    ClearHolds();
    if (positionData && gridData) {
        const engine::Vector3 hands = positionData->GetPosition(MoveData::kHands);
        const float n = static_cast<float>(size);
        for (const engine::Vector3 target : {hands + engine::Vector3{n, 0, 0}, hands + engine::Vector3{-n, 0, 0},
                                             hands + engine::Vector3{0, n, 0}})
            if (gridData->PointIsClimbable(target)) positionsInReach.push_back(target);
    }
    if (holdUI)
        for (const engine::Vector3& target : positionsInReach) holdUI->StartHighlight(target);
    currentJumpSize = size;
}

void JumpUI::ClearHolds() {
    if (holdUI)
        for (const engine::Vector3& target : positionsInReach) holdUI->EndHighlight(target);
    positionsInReach.clear();
}

void JumpUI::HandSectionSelection(const std::string& section) {
    engine::Log::Info("jumpui" + section);
    if (section != "GAME") StartSequence(HideDelayed());
}

void JumpUI::OnHideUI() { StartSequence(HideDelayed()); }

engine::Co JumpUI::HideDelayed() {
    hiding = true;
    co_await engine::WaitForSeconds(kHideDelay);
    hiding = false;
    engine::Log::Info("StopAnim");
    if (anim) {
        anim->StopPlayback();
        anim->speed = 1;
        anim->Play(jump_style::kFadeOut);
    }
    isAnimating = false;
    if (moveData) moveData->SetJumpTimer(0);
}

} // namespace topout

/*
 * Turns climbing events into hold feedback: highlights under hands and feet, a warning blink, and
 * a lock blink on the side that refused a move. The handlers read the shared move and position
 * data when they are called, so both must already describe the event. Overlay requests go to the
 * overlay manager by cell, with the depth dropped, while lock warnings go to the lock UI. A saved
 * setting switches the overlays' rendering feature on or off.
 */
#include "game/feedback/HoldSelectionUI.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/sequence/Sequence.h"
#include "engine/store/SettingsStore.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/content/HoldCode.h"
#include "game/core/EventManager.h"
#include "game/feedback/HoldOverlayManager.h"
#include "game/feedback/LockSelectionUI.h"
#include "game/feedback/RendererFeature.h"

#include <algorithm>

namespace topout {

namespace {
// On a jump the feet are taken to be one cell straight below the hands.
const engine::Vector3 kUnderHands{0, -1, 0};
} // namespace

// Tests the four references that most handlers need and logs an error on each failed call. The
// lock UI and the rendering feature are optional and are checked where they are used.
bool HoldSelectionUI::Wired() const {
    if (positions && overlayManager && move && grid) return true;
    engine::Log::Error("HoldSelectionUI needs its positions, overlay manager, move and grid data");
    return false;
}

// Applies the saved setting at once, because the event only reports later toggles. The
// subscription is undone in OnDisable with the same event and method.
void HoldSelectionUI::OnEnable() {
    EventManager::Subscribe(EventManager::HOLDS_TOGGLE, this, &HoldSelectionUI::SetHoldRenderer);
    ApplyHoldsSetting();
}

void HoldSelectionUI::OnDisable() {
    EventManager::UnSubscribe(EventManager::HOLDS_TOGGLE, this, &HoldSelectionUI::SetHoldRenderer);
}

void HoldSelectionUI::ApplyHoldsSetting() {
    // Only the exact text "True" switches the holds on; a setting that was never saved counts as
    // on.
    const bool on = engine::Runtime::Current().settings().GetString(kHoldsKey, "True") == "True";
    if (rendererFeature) rendererFeature->SetActive(on);
}

// Must save first, since ApplyHoldsSetting reads the value back from the settings.
void HoldSelectionUI::SetHoldRenderer(const std::string& val) {
    engine::Runtime::Current().settings().SetString(kHoldsKey, val);
    ApplyHoldsSetting();
}

void HoldSelectionUI::OnMove() {
    if (!Wired()) return;
    // The feet fly with the hands on a jump: their overlay moves too.
    if (move->isJump) {
        // For hands jumping from (3, 4) to (3, 6), the feet's overlay ends at (3, 3) and starts at
        // (3, 5), and the hands' follows below.
        EndHighlight(move->lastPosition + kUnderHands);
        StartHighlight(move->newPosition + kUnderHands);
    }
    EndHighlight(move->lastPosition);
    StartHighlight(move->newPosition);
}

void HoldSelectionUI::StartHighlight(engine::Vector3 pos) {
    if (!Wired()) return;
    const engine::Vector2 cell = pos.XY();
    // The size step is the hold code less 1, so bare wall gives -1 and the manager adds nothing.
    overlayManager->AddOverlayAtPosition(cell, kFadeTime, highlightColor, overlayManager->SizeStepAt(cell));
}

void HoldSelectionUI::EndHighlight(engine::Vector3 pos) {
    if (overlayManager) overlayManager->DeactivateAtPosition(pos.XY(), kFadeTime);
}

void HoldSelectionUI::OnArrive(engine::Vector3 pos) { StartHighlight(pos); }
void HoldSelectionUI::OnJumpTarget(engine::Vector3 pos) { StartHighlight(pos); }
void HoldSelectionUI::OnJumpReset(engine::Vector3 pos) { EndHighlight(pos); }

void HoldSelectionUI::OnFlashRed() {
    if (!Wired()) return;
    // The hold that stays put is the one that could not let go that far.
    const bool handsMove = move->activeBodyPart == MoveData::kHands;
    TriggerWarning(handsMove ? positions->feet() : positions->hands());
}

void HoldSelectionUI::TriggerWarning(engine::Vector3 pos) {
    if (overlayManager) overlayManager->BlinkAtPos(pos.XY(), warningCol);
}

// Works out the cell the move was aiming for: from (3, 4) in direction (0, 1) with jumpSize 2 it
// is (3, 6).
void HoldSelectionUI::OnTriggerLock() {
    if (!Wired()) return;
    const engine::Vector3 active = positions->GetPosition(move->activeBodyPart);
    const float size = static_cast<float>(move->jumpSize);
    TriggerLockWarning({active.x + move->moveDirection.x * size, active.y + move->moveDirection.y * size, 0});
}

// The blinking side is the one of the target cell that faces the climber. With the active part at
// (3, 4) and the target at (3, 6), the difference of -2 is clamped to -1, giving (0, -1), the
// lower side.
void HoldSelectionUI::TriggerLockWarning(engine::Vector3 pos) {
    if (!Wired() || !lockUI) return;
    const engine::Vector3 active = positions->GetPosition(move->activeBodyPart);
    const engine::Vector2 lockDir{std::clamp(active.x - pos.x, -1.0f, 1.0f),
                                  std::clamp(active.y - pos.y, -1.0f, 1.0f)};
    // BlinkLock gets only a direction and a hold code, so the lock UI has to be moved to the cell
    // first.
    lockUI->transform().SetPosition({pos.x, pos.y, 0});
    const Point* point = grid->GetPointAt(pos);
    lockUI->BlinkLock(lockDir, point ? point->pointTypeID : CodeNumber(HoldCode::BareWall));
}

// Clears the old overlays now and brings back those of the starting holds after `time` seconds.
void HoldSelectionUI::OnRestart(float time) {
    if (overlayManager) overlayManager->DeactivateAll();
    StartSequence(DelayedStart(time));
}

engine::Co HoldSelectionUI::DelayedStart(float time) {
    co_await engine::WaitForSeconds(time);
    // Checked after the wait, since things may have changed meanwhile: if a move is already under
    // way, the starting highlights are skipped. The positions are also read only now, so they are
    // the current ones.
    if (!Wired() || move->isMoving) co_return;
    StartHighlight(positions->hands());
    StartHighlight(positions->feet());
}

void HoldSelectionUI::OnReset() {
    if (overlayManager) overlayManager->DeactivateAll();
}

void HoldSelectionUI::OnRouteEnd() {
    if (overlayManager) overlayManager->DissolveAll();
}

} // namespace topout

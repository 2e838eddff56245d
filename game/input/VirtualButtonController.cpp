#include "game/input/VirtualButtonController.h"

#include "engine/scene/Require.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/sequence/Sequence.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/rules/PlayerJumps.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"
#include "game/input/Steering.h"

namespace topout {

namespace {

// Buttons 0-7: the feet's four directions, then the hands'.
constexpr Action kButtons[] = {
    Action::FeetLeft,  Action::FeetUp,  Action::FeetRight,  Action::FeetDown,
    Action::HandsLeft, Action::HandsUp, Action::HandsRight, Action::HandsDown,
};
constexpr int kDirectionButtons = sizeof(kButtons) / sizeof(kButtons[0]);

} // namespace

void VirtualButtonController::Awake() {
    engine::Require(*this, steering, "steering");
    EventManager::Subscribe(EventManager::VIRTUAL_BUTTONS_TOGGLE, this,
                            &VirtualButtonController::HandleToggle);
    EventManager::Subscribe(EventManager::ROUTE_STARTED, this, &VirtualButtonController::Setup);
    EventManager::Subscribe(EventManager::ROUTE_COMPLETE, this, &VirtualButtonController::TurnOff);
}

void VirtualButtonController::GetVBInput(int buttonID, int downUp) {
    if (!steering || !steering->moveData) return;
    MoveData& moveData = *steering->moveData;
    // Letting go of the jump button always ends its charge, whatever else ignores the press.
    if (buttonID == kJumpButton && downUp == 1 && jumpHeld) {
        jumpHeld = false;
        const int size = moveData.jumpSize;
        steering->DropJump();
        steering->MarkJump(size); // a direction pressed just after still jumps
    }
    if (!steering->Reading()) return;
    if (downUp == 0 && buttonID >= 0 && buttonID < kDirectionButtons) {
        // Direction buttons act on press, not on release.
        steering->Press(kButtons[buttonID], timerTime, nullptr);
    } else if (downUp == 0 && buttonID == kJumpButton) {
        steering->MarkJump(2);
        jumpHeld = true;
    } else if (downUp == 1 && buttonID == kJumpButton) {
        StartSequence(ResetJumpSize());
    }
}

// A direction pressed just after letting go of the jump button still jumps.
engine::Co VirtualButtonController::ResetJumpSize() {
    co_await engine::WaitForSeconds(kJumpResetDelay);
    if (steering) steering->MarkJump(1);
}

void VirtualButtonController::Setup(const std::string&) {
    ApplyActive(engine::Runtime::Current().settings().GetString("VirtualButtons") == "True");
    if (jumpButton) {
        // The move controller opens jumps by the same test at climb start.
        jumpButton->SetActive(PlayerJumpsOpen());
    }
}

void VirtualButtonController::HandleToggle(const std::string& val) {
    // Stored as well as applied, because Setup reads the setting again at the next route start.
    engine::Runtime::Current().settings().SetString("VirtualButtons", val);
    ApplyActive(val == "True");
}

// The panel hides but keeps its switch, so it comes back at the next route start.
void VirtualButtonController::TurnOff(const std::string&) {
    if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) {
        group->alpha = 0;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

void VirtualButtonController::ApplyActive(bool on) {
    if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) {
        group->alpha = on ? 1.0f : 0.0f;
        group->interactable = on;
        group->blocksRaycasts = on;
    }
    virtualButtonsActive = on;
}

// The held jump button charges while the climb takes commands.
void VirtualButtonController::Update() {
    if (!virtualButtonsActive || !jumpHeld || !steering || !steering->Reading()) return;
    steering->ChargeJump();
    steering->MarkJump(2);
}

} // namespace topout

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
#include "game/input/HeldCommand.h"

namespace topout {

using engine::Vector3;

namespace {

struct ButtonCommand {
    int bodyPart;
    Vector3 direction;
};

// Buttons 0-7: the feet's four directions, then the hands'.
constexpr ButtonCommand kCommands[] = {
    {MoveData::kFeet, Vector3::Left()},   {MoveData::kFeet, Vector3::Up()},
    {MoveData::kFeet, Vector3::Right()},  {MoveData::kFeet, Vector3::Down()},
    {MoveData::kHands, Vector3::Left()},  {MoveData::kHands, Vector3::Up()},
    {MoveData::kHands, Vector3::Right()}, {MoveData::kHands, Vector3::Down()},
};
constexpr int kDirectionButtons = sizeof(kCommands) / sizeof(kCommands[0]);

} // namespace

void VirtualButtonController::Awake() {
    engine::Require(*this, moveData, "moveData");
    engine::Require(*this, moveEvent, "moveEvent");
    EventManager::Subscribe(EventManager::VIRTUAL_BUTTONS_TOGGLE, this,
                            &VirtualButtonController::HandleToggle);
    EventManager::Subscribe(EventManager::ROUTE_STARTED, this, &VirtualButtonController::Setup);
    EventManager::Subscribe(EventManager::ROUTE_COMPLETE, this, &VirtualButtonController::TurnOff);
    EventManager::Subscribe(EventManager::PAUSE_GAME, this, &VirtualButtonController::OnPauseGame);
    EventManager::Subscribe(EventManager::TOGGLE_VISTA_VIEW, this, &VirtualButtonController::OnVista);
}

void VirtualButtonController::GetVBInput(int buttonID, int downUp) {
    // Letting go of the jump button always ends its charge, whatever else ignores the press.
    if (buttonID == kJumpButton && downUp == 1 && jumpHeld && moveData) {
        jumpHeld = false;
        const int size = moveData->jumpSize;
        DropHeldJump(*moveData);
        moveData->jumpSize = size; // a direction pressed just after still jumps
    }
    if (!moveData || !moveData->canMove || inputBlocked == InputBlock::All || gamePaused || vistaOn) return;
    if (downUp == 0 && buttonID >= 0 && buttonID < kDirectionButtons) {
        // Direction buttons act on press, not on release.
        directionCache = kCommands[buttonID].direction;
        bodyPartCache = kCommands[buttonID].bodyPart;
        timer = timerTime;
    } else if (downUp == 0 && buttonID == kJumpButton) {
        if (moveData->canJump) moveData->jumpSize = 2;
        jumpHeld = true;
    } else if (downUp == 1 && buttonID == kJumpButton) {
        StartSequence(ResetJumpSize());
    }
}

// A direction pressed just after letting go of the jump button still jumps.
engine::Co VirtualButtonController::ResetJumpSize() {
    co_await engine::WaitForSeconds(kJumpResetDelay);
    if (moveData) moveData->jumpSize = 1;
}

void VirtualButtonController::Setup(const std::string&) {
    ApplyActive(engine::Runtime::Current().settings().GetString("VirtualButtons") == "True");
    if (jumpButton) {
        // The move controller opens jumps by the same test at climb start.
        jumpButton->SetActive(PlayerJumpsOpen());
    }
}

void VirtualButtonController::HandleToggle(const std::string& val) {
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

void VirtualButtonController::OnPauseGame(const std::string& pause) { gamePaused = pause == "PAUSE_GAME"; }

void VirtualButtonController::OnVista(const std::string& vista) { vistaOn = vista == "True"; }

void VirtualButtonController::Update() {
    if (!virtualButtonsActive) return;
    AgeHeldCommand(directionCache, bodyPartCache, timer);
    if (jumpHeld && moveData && moveData->canMove && moveData->canJump && !gamePaused && !vistaOn) {
        ChargeHeldJump(*moveData);
        moveData->jumpSize = 2;
    }
}

void VirtualButtonController::LateUpdate() {
    if (!virtualButtonsActive || !moveData) return;
    if (!HeldCommandReady(*moveData, directionCache, bodyPartCache, inputBlocked)) return;
    WriteCommand(*moveData, bodyPartCache, directionCache);
    if (moveEvent) moveEvent->Raise();
    directionCache = Vector3::Zero();
}

} // namespace topout

#include "game/input/KeyboardController.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/focus/FocusNavigator.h"
#include "game/climbing/MoveData.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"
#include "game/input/HeldCommand.h"

namespace topout {

using engine::Key;
using engine::Vector3;

namespace {

struct KeyCommand {
    Key key;
    int bodyPart;
    Vector3 direction;
};

// Checked in this order; a later key released in the same frame wins, so the arrows beat
// W A S D.
constexpr KeyCommand kKeyMap[] = {
    {Key::W, MoveData::kFeet, Vector3::Up()},    {Key::Up, MoveData::kHands, Vector3::Up()},
    {Key::A, MoveData::kFeet, Vector3::Left()},  {Key::Left, MoveData::kHands, Vector3::Left()},
    {Key::S, MoveData::kFeet, Vector3::Down()},  {Key::Down, MoveData::kHands, Vector3::Down()},
    {Key::D, MoveData::kFeet, Vector3::Right()}, {Key::Right, MoveData::kHands, Vector3::Right()},
};

bool OnDesktop() { return engine::Runtime::Current().input.deviceKind == engine::DeviceKind::Desktop; }

} // namespace

void KeyboardController::Start() {
    EventManager::Subscribe(EventManager::PAUSE_GAME, this, &KeyboardController::OnPauseGame);
    EventManager::Subscribe(EventManager::TOGGLE_VISTA_VIEW, this, &KeyboardController::OnVista);
}

void KeyboardController::OnPauseGame(const std::string& pause) { gamePaused = pause == "PAUSE_GAME"; }

void KeyboardController::OnVista(const std::string& vista) { vistaOn = vista == "True"; }

void KeyboardController::Update() {
    if (!OnDesktop()) return;
    AgeHeldCommand(directionCache, bodyPartCache, timer);
}

void KeyboardController::LateUpdate() {
    if (!moveData || !moveData->canMove || !OnDesktop() || inputBlocked == InputBlock::All || gamePaused || vistaOn) return;
    // A card over the climb (the first-play choice) has the keys.
    if (engine::FocusNavigator::KeysOnInterface()) return;
    GetKeyInput();

    if (!HeldCommandReady(*moveData, directionCache, bodyPartCache, inputBlocked)) return;
    WriteCommand(*moveData, bodyPartCache, directionCache);
    if (moveEvent) moveEvent->Raise();
    directionCache = Vector3::Zero();
}

// Direction keys act on release; holding one does nothing yet.
void KeyboardController::GetKeyInput() {
    if (!moveData) return;
    const engine::Input& input = engine::Runtime::Current().input;
    if (input.GetKey(Key::Space) && moveData->canJump) {
        ChargeHeldJump(*moveData);
        moveData->jumpSize = 2;
    }
    if (input.GetKeyUp(Key::Space)) {
        DropHeldJump(*moveData);
        moveData->jumpSize = 1;
    }
    if (input.GetKeyDown(Key::Return) && jumpCatchEvent) jumpCatchEvent->Raise();
    for (const KeyCommand& command : kKeyMap) {
        if (!input.GetKeyUp(command.key)) continue;
        directionCache = command.direction;
        bodyPartCache = command.bodyPart;
        timer = timerTime;
    }
}

} // namespace topout

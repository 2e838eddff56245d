#include "game/input/GamepadController.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/focus/FocusNavigator.h"
#include "game/climbing/MoveData.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"
#include "game/input/HeldCommand.h"

namespace topout {

using engine::PadAxis;
using engine::PadButton;
using engine::Vector3;

namespace {

struct PadCommand {
    PadButton button;
    int bodyPart;
    Vector3 direction;
};

constexpr PadCommand kButtonMap[] = {
    {PadButton::DpUp, MoveData::kHands, Vector3::Up()},    {PadButton::DpLeft, MoveData::kHands, Vector3::Left()},
    {PadButton::DpDown, MoveData::kHands, Vector3::Down()}, {PadButton::DpRight, MoveData::kHands, Vector3::Right()},
    {PadButton::Y, MoveData::kFeet, Vector3::Up()},         {PadButton::X, MoveData::kFeet, Vector3::Left()},
    {PadButton::A, MoveData::kFeet, Vector3::Down()},       {PadButton::B, MoveData::kFeet, Vector3::Right()},
};

struct StickCommand {
    PadAxis x, y;
    int bodyPart;
};

// The sticks report y growing downwards; the wall's up is +y.
constexpr StickCommand kStickMap[] = {{PadAxis::LeftX, PadAxis::LeftY, MoveData::kHands},
                                      {PadAxis::RightX, PadAxis::RightY, MoveData::kFeet}};

} // namespace

void GamepadController::Start() {
    EventManager::Subscribe(EventManager::PAUSE_GAME, this, &GamepadController::OnPauseGame);
    EventManager::Subscribe(EventManager::TOGGLE_VISTA_VIEW, this, &GamepadController::OnVista);
}

void GamepadController::OnPauseGame(const std::string& pause) { gamePaused = pause == "PAUSE_GAME"; }

void GamepadController::OnVista(const std::string& vista) { vistaOn = vista == "True"; }

void GamepadController::Update() { AgeHeldCommand(directionCache, bodyPartCache, timer); }

void GamepadController::LateUpdate() {
    if (!moveData || !moveData->canMove || inputBlocked == InputBlock::All || gamePaused || vistaOn) return;
    // A card over the climb (the first-play choice, a message) has the pad as it has the keys.
    if (engine::FocusNavigator::KeysOnInterface()) return;
    GetPadInput();

    if (!HeldCommandReady(*moveData, directionCache, bodyPartCache, inputBlocked)) return;
    WriteCommand(*moveData, bodyPartCache, directionCache);
    if (moveEvent) moveEvent->Raise();
    directionCache = Vector3::Zero();
}

void GamepadController::GetPadInput() {
    const engine::Input& input = engine::Runtime::Current().input;
    const bool shoulder = input.GetPadButton(PadButton::LeftShoulder) || input.GetPadButton(PadButton::RightShoulder);
    if (shoulder && moveData->canJump) moveData->jumpSize = 2;
    if ((input.GetPadButtonUp(PadButton::LeftShoulder) || input.GetPadButtonUp(PadButton::RightShoulder)) && !shoulder)
        moveData->jumpSize = 1;
    auto take = [this](int bodyPart, Vector3 direction) {
        directionCache = direction;
        bodyPartCache = bodyPart;
        timer = timerTime;
    };
    for (const PadCommand& command : kButtonMap)
        if (input.GetPadButtonDown(command.button)) take(command.bodyPart, command.direction);
    for (const StickCommand& stick : kStickMap) {
        if (const int x = input.GetStickPush(stick.x); x != 0) take(stick.bodyPart, x > 0 ? Vector3::Right() : Vector3::Left());
        if (const int y = input.GetStickPush(stick.y); y != 0) take(stick.bodyPart, y > 0 ? Vector3::Down() : Vector3::Up());
    }
}

} // namespace topout

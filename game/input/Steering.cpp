#include "game/input/Steering.h"

#include "engine/scene/Require.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/focus/Controls.h"
#include "engine/ui/focus/FocusNavigator.h"
#include "game/climbing/MoveData.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"

#include <algorithm>

namespace topout {

using engine::Vector3;

namespace {
void Raise(GameEvent* channel) {
    if (channel) channel->Raise();
}
} // namespace

void Steering::Awake() {
    engine::Require(*this, moveData, "moveData");
    engine::Require(*this, commandEvent, "commandEvent");
    EventManager::Subscribe(EventManager::PAUSE_GAME, this, &Steering::OnPauseGame);
    EventManager::Subscribe(EventManager::TOGGLE_VISTA_VIEW, this, &Steering::OnVista);
}

void Steering::Start() { keys = KeyBindings::FromSettings(engine::Runtime::Current().settings()); }

// The reasons this component set go with it: the next scene's climb is not held back by them.
void Steering::OnDisable() {
    if (!moveData) return;
    moveData->Unblock(MoveBlock::Paused);
    moveData->Unblock(MoveBlock::Lesson);
    moveData->Unblock(MoveBlock::Card);
    moveData->lessonHeld = MoveData::kNoBodyPart;
}

void Steering::BlockInput(InputBlock type) {
    inputBlocked = type;
    if (!moveData) return;
    moveData->SetBlock(MoveBlock::Lesson, type == InputBlock::All);
    // A lesson that shows one body part lets the other's commands through to be refused aloud.
    moveData->lessonHeld = type == InputBlock::Hands ? MoveData::kHands
                           : type == InputBlock::Feet ? MoveData::kFeet
                                                      : MoveData::kNoBodyPart;
}

void Steering::OnPauseGame(const std::string& pause) {
    gamePaused = pause == "PAUSE_GAME";
    if (moveData) moveData->SetBlock(MoveBlock::Paused, gamePaused);
    // Keys moved on the settings page while the climb was paused act as soon as it goes on.
    if (!gamePaused) keys = KeyBindings::FromSettings(engine::Runtime::Current().settings(), false);
}

void Steering::OnVista(const std::string& vista) { vistaOn = vista == "True"; }

void Steering::UpdateBlocks() {
    // The one place that asks whether a card or a page over the climb has the controls.
    if (moveData) moveData->SetBlock(MoveBlock::Card, engine::FocusNavigator::KeysOnInterface());
}

bool Steering::Reading() const {
    return moveData && moveData->CanMove() && inputBlocked != InputBlock::All && !gamePaused && !vistaOn;
}

// A held command ages even while the game is paused or input is blocked.
void Steering::Update() {
    if (timer <= 0) {
        directionCache = Vector3::Zero();
        bodyPartCache = MoveData::kNoBodyPart;
    } else {
        timer -= engine::Runtime::Current().time().deltaTime;
    }
}

void Steering::LateUpdate() {
    UpdateBlocks();
    for (SteeringDevice* device : devices)
        device->Read(*this);
    Deliver();
}

void Steering::Press(Action action, float holdTime, SteeringDevice* from) {
    if (!Reading() || !IsMove(action)) return;
    const MoveCommand command = CommandOf(action);
    directionCache = command.direction;
    bodyPartCache = command.bodyPart;
    timer = holdTime;
    source = from;
}

void Steering::ChargeJump() {
    if (!Reading() || !moveData->canJump || moveData->isMoving) return;
    const float charge = moveData->JumpTimer() + engine::Runtime::Current().time().deltaTime;
    moveData->SetJumpTimer(std::min(charge, moveData->jumpThresholdStep1));
}

void Steering::DropJump() {
    if (moveData && moveData->JumpTimer() > 0) moveData->SetJumpTimer(0);
}

void Steering::MarkJump(int size) {
    if (moveData) moveData->jumpSize = size;
}

void Steering::HoldJump(bool held, bool letGo) {
    if (!Reading()) return;
    // Before jumps are open a held jump charges nothing but still asks for a jump, so the
    // move controller can say when jumps open.
    if (held) {
        ChargeJump();
        MarkJump(2);
    }
    if (letGo) {
        DropJump();
        MarkJump(1);
    }
}

void Steering::Act(Action action) {
    if (gamePaused || engine::FocusNavigator::KeysOnInterface()) return;
    if (action == Action::Pause) {
        if (engine::Button* pause = engine::FindUsableControl(engine::Runtime::Current(), "pauseBtn")) pause->Press();
    }
    if (action == Action::Hint) Raise(hintEvent);
}

void Steering::Deliver() {
    if (!moveData || moveData->isMoving || !moveData->CanMove() || !Holding()) return;
    moveData->activeBodyPart = bodyPartCache;
    moveData->moveDirection = directionCache;
    moveData->playerInput = true;
    Raise(commandEvent);
    if (source) source->Delivered(*moveData);
    directionCache = Vector3::Zero();
    Raise(jumpCancelEvent);
}

} // namespace topout

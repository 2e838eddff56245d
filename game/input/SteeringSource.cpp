/*
 * Holds one move command at a time and writes it into the move record when the climber can take
 * it. A subclass fills it through Hold from ReadInput; Update ages it, and LateUpdate reads,
 * checks and delivers in that order, so a command can go out in the frame it was read.
 */
#include "game/input/SteeringSource.h"

#include "engine/scene/Require.h"
#include "engine/ui/focus/FocusNavigator.h"
#include "game/climbing/MoveData.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"
#include "game/input/HeldCommand.h"

namespace topout {

void SteeringSource::Awake() {
    engine::Require(*this, moveData, "moveData");
    engine::Require(*this, moveEvent, "moveEvent");
}

void SteeringSource::Start() {
    EventManager::Subscribe(EventManager::PAUSE_GAME, this, &SteeringSource::OnPauseGame);
    EventManager::Subscribe(EventManager::TOGGLE_VISTA_VIEW, this, &SteeringSource::OnVista);
}

void SteeringSource::OnPauseGame(const std::string& pause) { gamePaused = pause == "PAUSE_GAME"; }

void SteeringSource::OnVista(const std::string& vista) { vistaOn = vista == "True"; }

void SteeringSource::Update() {
    if (!Listening()) return;
    AgeHeldCommand(directionCache, bodyPartCache, timer);
}

void SteeringSource::LateUpdate() {
    // Update does not test these conditions beyond Listening, so a held command goes on ageing
    // during a pause.
    if (!moveData || !moveData->canMove || !Listening() || inputBlocked == InputBlock::All || gamePaused || vistaOn)
        return;
    // A card over the climb (the first-play choice, a message) has the controls.
    if (engine::FocusNavigator::KeysOnInterface()) return;
    ReadInput();

    if (!HeldCommandReady(*moveData, directionCache, bodyPartCache, inputBlocked)) return;
    WriteCommand(*moveData, bodyPartCache, directionCache);
    if (moveEvent) moveEvent->Raise();
    // Without this the delivered command would still be held and could go out again.
    directionCache = engine::Vector3::Zero();
}

void SteeringSource::Hold(int bodyPart, engine::Vector3 direction) {
    directionCache = direction;
    bodyPartCache = bodyPart;
    timer = timerTime;
}

// Uses moveData unchecked, so call it from ReadInput, which LateUpdate reaches only with a move
// record.
void SteeringSource::HoldJump(bool held, bool letGo) {
    if (held && moveData->canJump) {
        ChargeHeldJump(*moveData);
        moveData->jumpSize = 2;
    }
    if (letGo) {
        DropHeldJump(*moveData);
        moveData->jumpSize = 1;
    }
}

} // namespace topout

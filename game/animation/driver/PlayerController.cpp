/*
 * Hands the climber object to the shared record at start, or an empty reference when none is set;
 * time over only logs.
 */
#include "game/animation/driver/PlayerController.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/animation/driver/PlayerData.h"

namespace topout {

void PlayerController::Start() {
    if (playerData) playerData->playerObject = playerObject ? playerObject->ref() : engine::Ref<engine::GameObject>{};
}

void PlayerController::OnTimeOver() { engine::Log::Info("Game Over!"); }

} // namespace topout

#include "game/input/HeldCommand.h"

#include "engine/scene/Runtime.h"
#include "game/climbing/MoveData.h"

namespace topout {

void AgeHeldCommand(engine::Vector3& directionCache, int& bodyPartCache, float& timer) {
    if (timer <= 0) {
        directionCache = engine::Vector3::Zero();
        bodyPartCache = MoveData::kNoBodyPart;
    } else {
        timer -= engine::Runtime::Current().time().deltaTime;
    }
}

bool HeldCommandReady(const MoveData& moveData, engine::Vector3 directionCache, int bodyPartCache,
                      InputBlock inputBlocked) {
    if (moveData.isMoving || !moveData.canMove) return false;
    if (directionCache == engine::Vector3::Zero()) return false;
    // A command for a blocked body part waits until it expires.
    return !Blocks(inputBlocked, bodyPartCache);
}

void WriteCommand(MoveData& moveData, int bodyPart, engine::Vector3 direction) {
    moveData.activeBodyPart = bodyPart;
    moveData.moveDirection = direction;
    moveData.playerInput = true;
}

} // namespace topout

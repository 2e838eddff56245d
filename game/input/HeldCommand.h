#pragma once

#include "engine/core/Vector.h"
#include "game/input/InputBlock.h"

namespace topout {

class MoveData;

// Every input source holds a command that arrives while the climber is busy for a short while
// and delivers it as soon as the climber is free. These are the steps they share.

// Ages the held command by the frame time; once its time is up it is dropped.
void AgeHeldCommand(engine::Vector3& directionCache, int& bodyPartCache, float& timer);
// The held command may go now: the climber is free and its body part is not blocked.
bool HeldCommandReady(const MoveData& moveData, engine::Vector3 directionCache, int bodyPartCache,
                      InputBlock inputBlocked);
// Writes the command into the move record, as the move controller reads it.
void WriteCommand(MoveData& moveData, int bodyPart, engine::Vector3 direction);

} // namespace topout

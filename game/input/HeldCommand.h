#pragma once

#include "engine/core/Vector.h"
#include "game/input/InputBlock.h"

#include <vector>

namespace engine {
struct Touch;
}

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

// A held jump (Space, the jump button, a finger resting on the screen) charges the jump, so the
// jump display shows its arrows and lights the holds the jump reaches. A held jump is two cells,
// so the charge stops at the two-cell threshold; it does not grow while the climber moves, nor
// before jumps are open.
void ChargeHeldJump(MoveData& moveData);
// The held jump was let go: the charge drops.
void DropHeldJump(MoveData& moveData);

// The first finger on the screen resting near where it went down: the finger that holds a jump
// while another one swipes.
class RestingFinger {
public:
    // Whether the first of `touches` rests: it has travelled no more than `maxTravel` pixels.
    bool Rests(const std::vector<engine::Touch>& touches, float maxTravel);

private:
    int fingerId = -1;
    engine::Vector2 start;
};

} // namespace topout

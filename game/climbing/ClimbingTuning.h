#pragma once

#include "engine/core/Vector.h"
#include "game/climbing/ClimberClipLengths.h"

#include <string>
#include <vector>

namespace topout {

class HoldTimerData;
class MoveData;
class PositionData;

// The authored climbing values of the "tuning" resource, with the values the game ships with.
struct ClimbingTuning {
    // Seconds of hold time per unit of hold difficulty.
    float difficultyConstant = 10;
    // Jump charge (seconds) from which a jump is 2, then 3 cells long.
    float jumpThresholdStep1 = 0.3f;
    float jumpThresholdStep2 = 0.6f;
    // Length of one move animation, seconds.
    float moveTime = 0.35f;
    // The allowed stances (feet cell minus hands cell): the eight the animation set knows.
    std::vector<engine::Vector2> validSecondaryRelatives = {{-1, -2}, {0, -2}, {1, -2}, {-1, -1},
                                                            {0, -1},  {1, -1}, {-1, 0}, {1, 0}};
    // 0 boulder movement; 1 the legacy volume movement.
    int movementType = 0;
    // Height above the ground from which a falling climber lands.
    float landThreshold = 2.0f;
    // The climber's clips, seconds at speed 1.
    ClimberClipLengths clipLengths;
    // Scales the climber's playback on top of 1 / moveTime.
    float speedMultiplier = 1;
};

// Reads the "tuning" resource: a JSON object of the values above by field name. Absent members
// keep their current values in `out`, unknown members are left for other systems; a member of
// the wrong type is an error naming it, and leaves `out` as it was. A number outside its span
// (lengths 0.05 to 10 s, the jump charges in order, the other constants positive and sensible,
// stances within 3 cells) is one warning naming the key and the value, and the built-in value
// is used in its place.
bool ParseTuning(const std::string& jsonText, ClimbingTuning& out, std::string& error);

// Hands the values to the records that use them.
void ApplyTuning(const ClimbingTuning& tuning, MoveData& moveData, PositionData& positionData,
                 HoldTimerData& holdTimerData);

} // namespace topout

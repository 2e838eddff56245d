#pragma once

#include "engine/core/Vector.h"

#include <string>

namespace topout {

// The names of the climber's states. A stance is where the feet are from the hands (feet cell
// minus hands cell); there are eight, and every state of the climber is named after the stance
// it starts from, the body part that moves and the way it goes. Names outside the tables are
// "NOT FOUND" (moves, rests, top-outs) or the empty name (jumps, rejects).
namespace animation_names {

inline constexpr const char* kNotFound = "NOT FOUND";
inline constexpr const char* kFalling = "falling";
inline constexpr const char* kLanding = "landing";
inline constexpr const char* kLandTrigger = "Land";

// The eight stances, in the order the tables list them.
inline constexpr int kStanceCount = 8;
extern const engine::Vector2 kStances[kStanceCount];

// The four move directions: right, left, up, down.
inline constexpr int kDirectionCount = 4;
extern const engine::Vector3 kDirections[kDirectionCount];

// The index of `stance` in kStances, or -1.
int StanceIndex(engine::Vector2 stance);
// The index of `direction` in kDirections, or -1.
int DirectionIndex(engine::Vector3 direction);

std::string RestName(engine::Vector2 stance);
// bodyPart 0 the hands, 1 the feet.
std::string MoveName(engine::Vector2 stance, int bodyPart, engine::Vector3 direction);
std::string TopName(engine::Vector2 stance);
std::string AltTopName(engine::Vector2 stance);
std::string JumpName(int jumpSize, engine::Vector3 direction);
std::string RejectName(engine::Vector2 stance);

// The stance a move leaves: a hands move shifts it by the opposite of the direction, a feet
// move by the direction.
engine::Vector2 StanceAfter(engine::Vector2 stance, int bodyPart, engine::Vector3 direction);

} // namespace animation_names
} // namespace topout

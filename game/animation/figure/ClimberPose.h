#pragma once

#include "engine/core/Vector.h"

namespace engine {
class Animator;
}

namespace topout {

// The climber's pose in its root's frame: the root is the hands' cell (one grid cell is one world
// unit, y up), so a hanging climber has its hands near (0, 0) and its feet near the stance.
// Clips animate these values; the figure fits its own limbs to them.
struct ClimberPose {
    engine::Vector2 hip;
    engine::Vector2 handLeft, handRight;
    engine::Vector2 footLeft, footRight;
    // 1 while a hand holds on (chalked white), 0 when it is off the wall.
    float gripLeft = 1, gripRight = 1;
    // The torso's extra turn, radians, positive towards +x.
    float lean = 0;
};

// The animated properties, one value each; positions are split into x and y.
namespace pose_property {

enum Axis { kAlongX, kAlongY, kScalar };

struct Property {
    const char* name;
    Axis axis;
};

inline constexpr int kCount = 13;
extern const Property kProperties[kCount];

// The values in property order, and back.
void Flatten(const ClimberPose& pose, float (&values)[kCount]);
ClimberPose Unflatten(const float (&values)[kCount]);

// The interned ids of the properties, in property order.
const int (&Ids())[kCount];

} // namespace pose_property

// The pose hanging at rest in `stance` (feet cell minus hands cell).
ClimberPose RestPose(engine::Vector2 stance);

// The same pose moved by `offset` (positions only).
ClimberPose Shifted(const ClimberPose& pose, engine::Vector2 offset);

// The pose an animator last sampled; `fallback` for every value no track has set.
ClimberPose ReadPose(const engine::Animator& animator, const ClimberPose& fallback);

} // namespace topout

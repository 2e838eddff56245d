#pragma once

#include "engine/scene/Component.h"
#include "game/climbing/legacy/Hold.h"

namespace topout {

// Marks a hold object of a template scene with the grid it belongs to and its hold type.
class Climbable : public engine::Component {
public:
    int gridID = 0;
    HoldType type = HoldType::boulderHold;
};

} // namespace topout

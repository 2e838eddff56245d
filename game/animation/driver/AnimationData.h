#pragma once

#include "engine/scene/DataAsset.h"

namespace topout {

// The length of one move, from the tuning; every move state plays in this time.
class AnimationData : public engine::DataAsset {
public:
    float moveTime = 0.35f;
    float MoveTime() const { return moveTime; }
};

} // namespace topout

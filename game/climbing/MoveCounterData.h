#pragma once

#include "engine/scene/DataAsset.h"

namespace topout {

// The move count on screen.
class MoveCounterData : public engine::DataAsset {
public:
    int moves = 0;
};

} // namespace topout

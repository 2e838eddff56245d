#pragma once

#include "engine/scene/DataAsset.h"

namespace topout {

enum class GameMode : int { normal = 0, timed = 1, freeSolo = 2 };

// The mode of play; the climb timer runs only in the timed mode.
class GameModeData : public engine::DataAsset {
public:
    GameMode currentGameMode = GameMode::normal;
};

} // namespace topout

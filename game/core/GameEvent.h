#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/DataAsset.h"

#include <vector>

namespace topout {

class GameEventListener;

// A channel: a data asset that raises its listeners without a payload. Two components share a
// channel when they are given the same asset.
class GameEvent : public engine::DataAsset {
public:
    std::vector<engine::Ref<GameEventListener>> listeners;

    // From the last listener down, so a listener that unregisters itself in its response does
    // not make the walk skip another one.
    void Raise();
    void RegisterListener(GameEventListener* listener);
    void UnregisterListener(GameEventListener* listener);
};

} // namespace topout

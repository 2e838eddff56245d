#pragma once

#include "engine/scene/DataAsset.h"

#include <string>

namespace topout {

// Whether the showcase is playing. Set before the start scene loads when the run is a demo, and
// cleared for good when a key or a tap ends it; the scenes built while it is set are the
// showcase's own.
class DemoData : public engine::DataAsset {
public:
    bool playing = false;
    // The player's data folder, which the showcase neither reads nor writes; the game takes it
    // up when the showcase ends. Empty: the game after it keeps nothing either.
    std::string playerDataDir;
};

} // namespace topout

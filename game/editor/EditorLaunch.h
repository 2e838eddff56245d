#pragma once

#include "engine/scene/DataAsset.h"

#include <string>

namespace topout {

// What the route editor was started with: the project it saves into and the route it opens
// (empty: a new one).
class EditorLaunch : public engine::DataAsset {
public:
    std::string projectDir;
    std::string routeID;
};

} // namespace topout

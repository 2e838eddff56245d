#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/DataAsset.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

namespace topout {

// The hold objects by hold code: entry i makes a new copy of the hold object for code i (entry
// 0 stands for bare wall and may be empty).
class HoldObjectData : public engine::DataAsset {
public:
    // Makes a new root object in the scene being played; nothing when it cannot.
    using Template = std::function<engine::GameObject*(engine::Runtime&)>;

    std::vector<Template> holdObjectArray;
    // The colour the holds of a route in `holdColor` are painted, for the picture of a wall seen
    // from afar; none leaves that picture to the templates' own default.
    std::function<engine::Color(int holdColor)> farColor;

    // The template at `index`; nothing outside the list or where the entry is empty.
    const Template* ReturnObjectByIndex(int index) const;
};

} // namespace topout

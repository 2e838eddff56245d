#pragma once

#include "engine/scene/Component.h"
#include "game/climbing/legacy/Hold.h"

#include <functional>
#include <vector>

namespace engine {
class Runtime;
}

namespace topout {

// The spawnable hold objects of a template scene, one per hold type.
class HoldDB : public engine::Component {
public:
    // Makes a new copy of the hold object in the scene being played.
    using Template = std::function<engine::GameObject*(engine::Runtime&)>;

    std::vector<HoldType> types;
    // Parallel to `types`.
    std::vector<Template> templates;

    // The template at the first entry of `types` equal to `type`; nothing when there is none.
    const Template* GetTemplate(HoldType type) const;
};

} // namespace topout

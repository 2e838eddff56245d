#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {

// A line (or a few) of text drawn at its object's position.
class Text : public Component {
public:
    std::string text;
    Color color{1, 1, 1, 1};
    float fontSize = 44;
};

} // namespace engine

#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

// An image widget; `fillAmount` (0 to 1) is the visible part of a radial fill.
class Image : public Component {
public:
    float fillAmount = 0;
    Color color{1, 1, 1, 1};
};

} // namespace engine

#pragma once

#include "engine/scene/Component.h"

namespace topout {

// A turntable: the object turns about the vertical axis every frame by `speed` degrees plus the
// frame time (added, so the turn is mostly a per-frame step).
class Rotate : public engine::Component {
public:
    float speed = 1.5f;

protected:
    void Update() override;
};

} // namespace topout

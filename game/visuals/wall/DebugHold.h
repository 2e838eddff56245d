#pragma once

#include "engine/scene/Component.h"

namespace topout {

class Hold;

// Click a hold of a template grid to read what it is: its type, difficulty, where it stands and
// which grid it belongs to.
class DebugHold : public engine::Component {
public:
    Hold* hold = nullptr;
    // How far from the hold's centre a click still counts, in cells.
    float clickRadius = 0.5f;

    void OnMouseDown();

protected:
    void Update() override;
};

} // namespace topout

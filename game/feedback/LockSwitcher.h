#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace topout {

// Shows the lock markers of one dressed hold: the marker of a side is shown exactly when that
// side is locked.
class LockSwitcher : public engine::Component {
public:
    // Up to four, ordered left, up, right, down.
    std::vector<engine::Ref<engine::GameObject>> lockSprites;

    void SetLock(engine::Vector4 lockType);
};

} // namespace topout

#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace topout {

// The lock markers of a hold in the authoring view, where a hold has at most one lock, given
// by number: 0 none, 1 left, 2 up, 3 right, 4 down.
class LockSwitcher_Editor : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> lockSprites;
    engine::Ref<engine::GameObject> lockObject;

    void SetLock(int lockType);
};

} // namespace topout

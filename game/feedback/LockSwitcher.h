#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace topout {

// Shows the lock markers of one dressed hold: the marker of a side is shown exactly when that
// side is locked. Markers are made the first time their side is locked, so the holds of a
// route without locks carry none.
class LockSwitcher : public engine::Component {
public:
    // Up to four, ordered left, up, right, down; an empty one is made when its side is locked.
    std::vector<engine::Ref<engine::GameObject>> lockSprites;
    // Makes the marker of a side (0 left, 1 up, 2 right, 3 down) as a child of the hold.
    std::function<engine::GameObject*(int side)> makeMarker;
    // The colour the route gives its markers, made ones and those still to come; none (clear)
    // leaves them their own.
    engine::Color markerColor{0, 0, 0, 0};

    void SetLock(engine::Vector4 lockType);
};

} // namespace topout

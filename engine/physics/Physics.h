#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;

// A solid box for ray casts, axis-aligned in world units.
class BoxCollider : public Component {
public:
    Vector3 min, max;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

struct RaycastHit {
    float distance = 0;
    Vector3 point;
    GameObject* object = nullptr;
};

// The nearest enabled collider along the ray within `maxDistance`, if any. A box the ray starts
// inside is not hit. `direction` need not be of unit length.
bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit);

} // namespace engine

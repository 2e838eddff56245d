/*
 * Finds the nearest box a ray enters among the colliders of the current runtime. Enabled colliders
 * list themselves in the runtime's registry and disabled ones drop out, so Raycast walks that
 * list, gets an entry distance for each box from Enter and keeps the smallest.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Where a ray enters the box, as a distance along the unit direction; false when it misses or
// starts inside.
bool Enter(Vector3 origin, Vector3 dir, Vector3 lo, Vector3 hi, float& distance) {
    const float o[3] = {origin.x, origin.y, origin.z}, d[3] = {dir.x, dir.y, dir.z};
    const float a[3] = {lo.x, lo.y, lo.z}, b[3] = {hi.x, hi.y, hi.z};
    float near = -INFINITY, far = INFINITY;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces stays between them or never gets there; this also
        // avoids dividing by zero.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < a[i] || o[i] > b[i]) return false;
            continue;
        }
        float t0 = (a[i] - o[i]) / d[i], t1 = (b[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        // The ray is inside the box where its three intervals overlap: 2..5 and 3..9 leave 3..5,
        // but 2..3 and 4..6 leave near 4 beyond far 3, a miss.
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return false;
    }
    if (near < 0) return false;
    distance = near;
    return true;
}

} // namespace

void BoxCollider::OnEnable() { gameObject().runtime().registries().colliders.push_back(this); }

void BoxCollider::OnDisable() { std::erase(gameObject().runtime().registries().colliders, this); }

bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) {
    const float length = direction.Magnitude();
    if (length <= 0) return false;
    // With a unit direction, Enter's distances compare directly with maxDistance.
    const Vector3 dir = direction / length;
    Runtime* rt = Runtime::CurrentOrNull();
    if (!rt) return false;
    bool found = false;
    for (BoxCollider* c : rt->registries().colliders) {
        float d = 0;
        if (!Enter(origin, dir, c->min, c->max, d) || d > maxDistance) continue;
        if (found && d >= hit.distance) continue;
        hit = {d, origin + dir * d, &c->gameObject()};
        found = true;
    }
    return found;
}

} // namespace engine

#pragma once

#include "engine/core/Vector.h"

#include <cstddef>
#include <vector>

// Position, rotation (Euler degrees, applied z, then x, then y) and scale relative to the parent.
// World values are derived on request; the trees here are shallow.

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : object(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale = Vector3::One();

    GameObject& gameObject() const { return object; }
    Transform* parent() const { return parentTransform; }
    // In the order they were added.
    const std::vector<Transform*>& children() const {
        if (holes) Compact();
        return childList;
    }
    // Keeps the local values; the world pose changes with the new parent. Leaving a parent is
    // O(1) however many children it has (a tall wall's holds come and go a row at a time).
    void SetParent(Transform* newParent);

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Sum of the Euler angles up the chain: exact for rotations about one axis, which is all the
    // flat wall uses.
    Vector3 eulerAngles() const;

private:
    GameObject& object;
    // Leaving a parent empties its slot; the list closes up when it is next read, or once half
    // of it is empty.
    void LeaveParent();
    void Compact() const;

    Transform* parentTransform = nullptr;
    size_t slot = 0; // index in the parent's list
    mutable std::vector<Transform*> childList;
    mutable size_t holes = 0;
};

} // namespace engine

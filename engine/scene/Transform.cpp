/*
 * Converts points between an object's own space and the world, and keeps the parent and child
 * links those conversions climb. Going out, each level scales, turns and shifts the point before
 * handing it to its parent; going in, the root undoes its step first. No world value is stored, so
 * a changed local value shows at the next call. A child knows its index in the parent's list, and
 * leaving puts a null there until the list is compacted, so code that walks the raw list must skip
 * nulls.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Rotation matrix R = Ry * Rx * Rz, rows first.
struct Mat3 {
    float m[3][3];
};

Mat3 Rotation(Vector3 euler) {
    const float x = euler.x * kDegToRad, y = euler.y * kDegToRad, z = euler.z * kDegToRad;
    const float cx = std::cos(x), sx = std::sin(x), cy = std::cos(y), sy = std::sin(y), cz = std::cos(z),
                sz = std::sin(z);
    Mat3 r;
    r.m[0][0] = cy * cz + sy * sx * sz;
    r.m[0][1] = -cy * sz + sy * sx * cz;
    r.m[0][2] = sy * cx;
    r.m[1][0] = cx * sz;
    r.m[1][1] = cx * cz;
    r.m[1][2] = -sx;
    r.m[2][0] = -sy * cz + cy * sx * sz;
    r.m[2][1] = sy * sz + cy * sx * cz;
    r.m[2][2] = cy * cx;
    return r;
}

Vector3 Mul(const Mat3& r, Vector3 v) {
    return {r.m[0][0] * v.x + r.m[0][1] * v.y + r.m[0][2] * v.z, r.m[1][0] * v.x + r.m[1][1] * v.y + r.m[1][2] * v.z,
            r.m[2][0] * v.x + r.m[2][1] * v.y + r.m[2][2] * v.z};
}

Vector3 MulTransposed(const Mat3& r, Vector3 v) {
    return {r.m[0][0] * v.x + r.m[1][0] * v.y + r.m[2][0] * v.z, r.m[0][1] * v.x + r.m[1][1] * v.y + r.m[2][1] * v.z,
            r.m[0][2] * v.x + r.m[1][2] * v.y + r.m[2][2] * v.z};
}

// An axis scaled to zero has no inverse; it yields 0 rather than an infinity or NaN.
Vector3 SafeDivide(Vector3 v, Vector3 s) {
    return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
}

// Most objects on the wall are not turned, and a frame projects thousands of points through
// one turned camera: neither works out sines and cosines at every call. The last turn asked
// for is kept with its matrix (the same angles, bit for bit, give the same matrix).
Mat3 RotationOf(Vector3 euler) {
    static const Mat3 unturned = Rotation(Vector3::Zero());
    // Negative zero takes the longer way: its sine is negative zero too, so the matrix could
    // differ in the sign of a zero.
    const auto zero = [](float angle) { return angle == 0 && !std::signbit(angle); };
    if (zero(euler.x) && zero(euler.y) && zero(euler.z)) return unturned;
    // No ordinary angle has the bits of a NaN, so the first turned call computes its own matrix.
    thread_local Vector3 lastEuler{std::nanf(""), 0, 0};
    thread_local Mat3 last = Rotation(lastEuler);
    if (std::memcmp(&euler, &lastEuler, sizeof euler) != 0) {
        lastEuler = euler;
        last = Rotation(euler);
    }
    return last;
}

} // namespace

Transform::~Transform() {
    SetParent(nullptr);
    for (Transform* child : childList)
        if (child) child->parentTransform = nullptr;
}

void Transform::SetParent(Transform* newParent) {
    if (newParent == parentTransform || newParent == this) return;
    // Needs the old parent and slot, so it runs before either is overwritten.
    if (parentTransform) LeaveParent();
    parentTransform = newParent;
    if (!newParent) return;
    slot = newParent->childList.size();
    newParent->childList.push_back(this);
}

void Transform::LeaveParent() {
    Transform& p = *parentTransform;
    p.childList[slot] = nullptr;
    // Of five children, the second to leave keeps the list as it is (4 > 5 fails); the third
    // compacts it (6 > 5).
    if (++p.holes * 2 > p.childList.size()) p.Compact();
}

void Transform::Compact() const {
    size_t kept = 0;
    for (Transform* child : childList) {
        if (!child) continue;
        // Without the new index, this child's later departure would empty the wrong entry.
        child->slot = kept;
        childList[kept++] = child;
    }
    childList.resize(kept);
    holes = 0;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    const Vector3 inParent = Mul(RotationOf(localEulerAngles), scaled) + localPosition;
    return parentTransform ? parentTransform->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parentTransform ? parentTransform->InverseTransformPoint(world) : world;
    return SafeDivide(MulTransposed(RotationOf(localEulerAngles), inParent - localPosition), localScale);
}

Vector3 Transform::position() const {
    // An object's own turn and scale don't move its origin, so only its ancestors' count.
    return parentTransform ? parentTransform->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parentTransform ? parentTransform->InverseTransformPoint(world) : world;
}

Vector3 Transform::eulerAngles() const {
    return parentTransform ? parentTransform->eulerAngles() + localEulerAngles : localEulerAngles;
}

} // namespace engine

#pragma once

#include "engine/core/Vector.h"

#include <cmath>

namespace engine {

// A 2D affine map of screen pixels: p' = (a * x + c * y + tx, b * x + d * y + ty). Compose with
// `*`: (outer * inner) applies inner first. Angles are radians; with y pointing down, a positive
// angle turns clockwise on screen.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine2 Identity() { return {}; }
    static constexpr Affine2 Translate(Vector2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static constexpr Affine2 Scale(Vector2 factors) { return {factors.x, 0, 0, factors.y, 0, 0}; }
    static Affine2 Rotate(float radians) {
        const float cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Scale, then rotate, then move to `position`: the usual placement of a drawn object.
    static Affine2 TRS(Vector2 position, float radians, Vector2 scale) {
        return Translate(position) * Rotate(radians) * Scale(scale);
    }
    // Turns by `radians` about `pivot`.
    static Affine2 RotateAbout(Vector2 pivot, float radians) {
        return Translate(pivot) * Rotate(radians) * Translate(-pivot);
    }

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // A direction: no translation.
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // How much lengths grow at most, and areas: for segment counts and stroke widths.
    float MaxScale() const { return std::sqrt(std::fmax(a * a + b * b, c * c + d * d)); }
    float AreaScale() const { return std::fabs(a * d - b * c); }
    // The map back; a map that flattens the plane has none and gives the identity.
    Affine2 Inverse() const {
        const float det = a * d - b * c;
        if (det == 0 || !std::isfinite(det)) return {};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    friend constexpr Affine2 operator*(const Affine2& m, const Affine2& n) {
        return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
                m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
    }
};

} // namespace engine

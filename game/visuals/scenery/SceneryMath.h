#pragma once

#include "engine/core/Vector.h"

#include <cmath>

// Small colour and vector helpers shared by the scenery's painters.

namespace topout::scenery_math {

inline constexpr float kPi = 3.14159265358979323846f;

inline engine::Vector2 Unit(engine::Vector2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0 ? v / length : engine::Vector2{0, 0};
}

inline engine::Color Lighter(engine::Color c, float share) {
    return {c.r + (1 - c.r) * share, c.g + (1 - c.g) * share, c.b + (1 - c.b) * share, c.a};
}

inline engine::Color Darker(engine::Color c, float share) {
    return {c.r * (1 - share), c.g * (1 - share), c.b * (1 - share), c.a};
}

inline engine::Color Faded(engine::Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// 0 below `from`, 1 above `to`, an S-curve between.
inline float SmoothStep(float from, float to, float x) {
    const float t = std::fmax(0.0f, std::fmin(1.0f, (x - from) / (to - from)));
    return t * t * (3 - 2 * t);
}

} // namespace topout::scenery_math

#include "engine/core/VectorText.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine {

std::string ToText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    if (std::strcmp(text, "-0.0") == 0) return "0.0";
    return text;
}

std::string ToText(Vector2 v) { return "(" + ToText(v.x) + ", " + ToText(v.y) + ")"; }

std::string ToText(Vector3 v) { return "(" + ToText(v.x) + ", " + ToText(v.y) + ", " + ToText(v.z) + ")"; }

} // namespace engine

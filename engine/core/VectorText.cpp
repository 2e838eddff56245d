#include "engine/core/VectorText.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace engine {

std::string ToText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    if (std::strcmp(text, "-0.0") == 0) return "0.0";
    return text;
}

namespace {
// Appending to one string (rather than "(" + ...) also keeps g++ -O3 from a false -Wrestrict.
std::string Tuple(std::initializer_list<float> parts) {
    std::string text = "(";
    for (float part : parts) {
        if (text.size() > 1) text += ", ";
        text += ToText(part);
    }
    return text += ")";
}
} // namespace

std::string ToText(Vector2 v) { return Tuple({v.x, v.y}); }

std::string ToText(Vector3 v) { return Tuple({v.x, v.y, v.z}); }

} // namespace engine

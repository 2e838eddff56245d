#include "game/visuals/WallStyle.h"

#include "engine/platform/DeviceCaps.h"

#include <algorithm>

namespace topout::wall_style {

engine::Color Lighter(engine::Color c, float amount) {
    // Brighter and a touch paler, the way light falls on a painted resin hold.
    const float gain = 1 + amount;
    auto lift = [&](float v) { return std::min(1.0f, v * gain + amount * 0.12f); };
    return {lift(c.r), lift(c.g), lift(c.b), c.a};
}

engine::Color Darker(engine::Color c, float amount) {
    const float keep = 1 - amount;
    return {c.r * keep, c.g * keep, c.b * keep, c.a};
}

int DetailTier() { return std::clamp(engine::Device().qualityLevel(), 0, 2); }

} // namespace topout::wall_style

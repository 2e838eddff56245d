#include "game/visuals/wall/WallStyle.h"

#include "game/visuals/quality/SceneryQuality.h"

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

// The wall and the scenery follow one tier: the player's "Quality" setting, else the device.
int DetailTier() { return SceneryQualityTier(); }

} // namespace topout::wall_style

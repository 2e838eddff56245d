#pragma once

#include "engine/core/Vector.h"

#include <span>
#include <string_view>

namespace topout {

// The light an area's sky casts on the climbing wall and the landing mat: tints that the
// plywood, its seams and trim, and the mat are multiplied by. The holds keep their own colours,
// so a route reads the same in every place; white leaves the wall as it is.
struct AreaLight {
    std::string_view areaID;
    engine::Color wall{1, 1, 1, 1};
    engine::Color mat{1, 1, 1, 1};

    static engine::Color Tint(engine::Color c, engine::Color light) {
        return {c.r * light.r, c.g * light.g, c.b * light.b, c.a};
    }
};

// The area's own light; nullptr for an area without one.
const AreaLight* FindAreaLight(std::string_view areaID);
// The area's light, or plain white for an area without one.
AreaLight LightFor(std::string_view areaID);
// Every area with a light of its own, for tests and tools.
std::span<const AreaLight> AreaLights();

} // namespace topout

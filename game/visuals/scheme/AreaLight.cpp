#include "game/visuals/scheme/AreaLight.h"
#include "game/core/AreaIds.h"

namespace topout {

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};

constexpr AreaLight kLights[] = {
    {areas::kAlpine, kWhite, kWhite},
    {areas::kAutumnLake, kWhite, kWhite},
    {areas::kIslandSpikes, kWhite, kWhite},
    // Dawn: a rosy light low over the sea.
    {areas::kSeaCliff, {1.0f, 0.93f, 0.91f, 1}, {0.97f, 0.92f, 0.98f, 1}},
    // Noon: a bright, warm glare off the sand.
    {areas::kDesertTower, {1.0f, 0.975f, 0.93f, 1}, {1.0f, 0.96f, 0.92f, 1}},
    // The title shows no wall; its light is here so every place has one.
    {"Island_Scene", kWhite, kWhite},
};

} // namespace

const AreaLight* FindAreaLight(std::string_view areaID) {
    for (const AreaLight& light : kLights)
        if (light.areaID == areaID) return &light;
    return nullptr;
}

AreaLight LightFor(std::string_view areaID) {
    const AreaLight* light = FindAreaLight(areaID);
    return light ? *light : AreaLight{areaID, kWhite, kWhite};
}

std::span<const AreaLight> AreaLights() { return kLights; }

} // namespace topout

#pragma once

#include "engine/core/Vector.h"

#include <cstdint>
#include <span>
#include <string_view>

// The look of every area's backdrop in one table: the sky, the sun and clouds, and the layers
// behind the wall from far to near. Depths are world units behind the wall (z); sizes are world
// units at the layer's own depth, so a far range of peaks is tall in the world and small on the
// screen. Each layer may lay its own ground from its foot towards the next layer that does.

namespace topout::scenery_style {

constexpr engine::Color Rgb(uint32_t hex, float alpha = 1) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

// Drawing order, back to front, all behind the wall (which starts at -300).
inline constexpr int kSkyOrder = -1000;
inline constexpr int kFirstLayerOrder = -900;

// The ground every layer stands on: the floor under the landing mat at the foot of the wall.
inline constexpr float kGroundY = -2.7f;
// An orthographic camera has no parallax of its own; layers behind the wall then move and
// shrink as if the camera stood this far in front of the wall.
inline constexpr float kNominalCameraDistance = 10;

enum class SceneryKind {
    Peaks, Hills, Pines, Boulders, Maples, Towers, Island, Sea, Lake, Bushes, Beach,
    Cliffs, Spray, Gulls, Mesas, Haze, Dunes
};

struct LayerStyle {
    SceneryKind kind;
    float depth;
    // Typical height of the layer's features and the distance between them.
    float height;
    float spacing;
    // Meaning by kind: peaks lit / shaded flank / snow / snow shade; pines crown / shaded side /
    // snow on the tips / trunk; maples and bushes three crown colours / trunk; boulders rock /
    // shade / snow / highlight; towers lit / shaded / tuft / strata; water calm / streaks /
    // glitter; beaches dry sand / wet sand / foam; islands silhouette / - / - / palms;
    // cliffs lit face / shaded face / turf / cracks; spray foam / - / - / -; gulls body /
    // wing tips; mesas lit cliff / talus and shade / caprock / strata; haze shimmer / band;
    // dunes lit slope / lee side / ripples. For an island `spacing` is where its middle lies;
    // spray breaks at the feet of the cliffs with its seed, height and spacing; the lake's
    // `extra` is the veil over its reflection (none: the lake's own).
    engine::Color main, shade, accent, extra;
    // The ground from the layer's foot towards the next layer with ground; alpha 0: none.
    engine::Color ground;
    uint32_t seed;
    // Quality tier from which the layer is drawn (0 low, 1 medium, 2 high).
    int minTier;
};

struct SunStyle {
    // Across the screen (0 left, 1 right) and above the horizon (shares of the screen height).
    float x = 0.5f, height = 0.3f;
    // Share of the screen width; 0 for no sun.
    float radius = 0;
    engine::Color disc, glow;
};

struct CloudStyle {
    int count = 0;
    engine::Color color, shade;
    // Heights above the horizon, shares of the screen height; squashed clouds are streaks.
    float low = 0.2f, high = 0.35f;
    float flatness = 0.35f;
    // Drift, shares of the screen width per second.
    float drift = 0.004f;
};

struct AreaStyle {
    std::string_view areaID;
    engine::Color skyTop, skyHorizon;
    SunStyle sun;
    CloudStyle clouds;
    std::span<const LayerStyle> layers;
};

// The area's look; nullptr for an area without scenery of its own.
const AreaStyle* FindArea(std::string_view areaID);
// Every area with scenery, for tests and tools.
std::span<const AreaStyle> Areas();

// The lake: the world it mirrors shows through a veil of the water's own colour, and fades in.
inline constexpr engine::Color kReflectionVeil = Rgb(0x2E4A66, 0.5f);
inline constexpr float kReflectionFadeIn = 0.6f;

} // namespace topout::scenery_style

// The desert's features: flat-topped mesas on their skirts of scree, the heat shimmering over
// the flats, and dunes with a lit windward slope and a shaded lee.

#include "engine/render/ShapeBuilder.h"
#include "game/visuals/scenery/SceneryMath.h"
#include "game/visuals/scenery/SceneryPainter.h"
#include "game/visuals/scenery/SceneryStyle.h"

#include <algorithm>
#include <cmath>

namespace topout {

namespace st = scenery_style;
using engine::Color;
using engine::Vector2;
using namespace scenery_math;

void SceneryPainter::Mesas() {
    const float g = st::kGroundY, foot = g - 0.3f, spacing = std::max(1.0f, style.spacing);
    const uint32_t seed = style.seed;
    int first = 0, last = 0;
    Cells(spacing, 2, first, last);
    engine::ShapeBuilder& s = frame.shapes;
    for (int i = first; i <= last; ++i) {
        if (Random(seed, i, 1) < 0.3f) continue;
        const float middle = (static_cast<float>(i) + 0.5f + 0.3f * (Random(seed, i, 2) - 0.5f)) * spacing;
        const float half = spacing * (0.2f + 0.3f * Random(seed, i, 3));
        const float h = style.height * (0.55f + 0.45f * Random(seed, i, 4));
        // The cliff band stands on the scree from this height up.
        const float bench = 0.5f * h;
        const float skirt = half + 0.9f * bench;
        auto top = [&](float x) {
            const float u = std::fabs(x - middle);
            if (u <= half) return g + h - (h - bench) * SmoothStep(half * 0.94f, half, u);
            const float v = std::min(1.0f, (u - half) / (skirt - half));
            return g + bench * std::pow(1 - v, 1.5f);
        };
        FillUnder(top, foot, style.shade, middle - skirt, middle + skirt);
        FillUnder(top, g + bench * 0.92f, style.main, middle - half, middle + half);
        if (frame.tier >= 1) {
            // The side turned from the sun, and the caprock's lip.
            FillUnder(top, g + bench * 0.92f, Darker(style.main, 0.16f), middle + half * 0.45f, middle + half);
            FillUnder(top, g + h * 0.9f, style.accent, middle - half, middle + half);
        }
        if (frame.tier < 2 || style.extra.a <= 0) continue;
        s.SetTransform(toTarget);
        for (float at : {0.62f, 0.72f, 0.8f}) {
            const float y = g + h * at;
            Dash(s, {middle - half * 0.97f, y}, {middle + half * 0.97f, y}, 0.012f * h, style.extra);
        }
    }
}

// The air over the flats shimmers: a pale band hangs low over the ground, and thin bright
// streaks waver in it.
void SceneryPainter::Haze() {
    const float g = st::kGroundY, band = std::max(0.1f, style.height);
    engine::ShapeBuilder& s = frame.shapes;
    const Vector2 low0 = ToTarget({xMin, g - 0.2f}), low1 = ToTarget({xMax, g - 0.2f});
    const Vector2 high0 = ToTarget({xMin, g + band}), high1 = ToTarget({xMax, g + band});
    const Vector2 quad[] = {high0, high1, low1, low0};
    const Color clear = Faded(style.shade, 0);
    const Color shades[] = {clear, clear, style.shade, style.shade};
    s.SetTransform(frame.target);
    s.ConvexPolygon(quad, shades);
    if (frame.tier < 1) return;
    const float t = static_cast<float>(frame.time);
    const uint32_t seed = style.seed;
    const int count = frame.tier >= 2 ? 40 : 20;
    s.SetTransform(toTarget);
    const float width = xMax - xMin;
    for (int j = 0; j < count; ++j) {
        const float up = Random(seed, j, 1);
        const float y = g + band * up * up * 0.8f + 0.04f * band * std::sin(t * 2.1f + static_cast<float>(j));
        const float x = xMin + width * Random(seed, j, 2) + 0.01f * width * std::sin(t * 1.3f + static_cast<float>(j) * 1.7f);
        const float half = width * (0.01f + 0.025f * Random(seed, j, 3));
        const float alpha = 0.55f + 0.45f * std::sin(t * 3.1f + static_cast<float>(j) * 2.3f);
        Dash(s, {x - half, y}, {x + half, y}, band * 0.05f, Faded(style.main, alpha));
    }
}

void SceneryPainter::Dunes() {
    const float g = st::kGroundY, foot = g - 0.3f, spacing = std::max(0.5f, style.spacing);
    const uint32_t seed = style.seed;
    int first = 0, last = 0;
    Cells(spacing, 2, first, last);
    engine::ShapeBuilder& s = frame.shapes;
    for (int i = first; i <= last; ++i) {
        if (Random(seed, i, 1) < 0.15f) continue;
        const float crest = (static_cast<float>(i) + 0.3f + 0.4f * Random(seed, i, 2)) * spacing;
        const float h = style.height * (0.45f + 0.55f * Random(seed, i, 3));
        // The wind comes from the left: a long slope up to the crest, a short steep one down.
        const float windward = spacing * (0.9f + 0.5f * Random(seed, i, 4)), lee = spacing * 0.5f;
        auto top = [&](float x) {
            if (x < crest) return foot + (h + 0.3f) * std::pow(SmoothStep(crest - windward, crest, x), 1.3f);
            return foot + (h + 0.3f) * (1 - SmoothStep(crest, crest + lee, x));
        };
        FillUnder(top, foot, style.main, crest - windward, crest + lee);
        if (frame.tier >= 1) FillUnder(top, foot, style.shade, crest, crest + lee);
        if (frame.tier < 2 || style.accent.a <= 0) continue;
        // Ripples the wind draws across the windward slope.
        s.SetTransform(toTarget);
        for (int k = 0; k < 3; ++k) {
            const float x = crest - windward * (0.2f + 0.22f * static_cast<float>(k));
            const float y = top(x) - h * 0.12f;
            if (y < g + 0.05f) continue;
            Dash(s, {x - windward * 0.1f, y - h * 0.05f}, {x + windward * 0.1f, y + h * 0.02f}, 0.03f * h, style.accent);
        }
    }
}

} // namespace topout

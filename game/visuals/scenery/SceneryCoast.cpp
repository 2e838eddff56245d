// The sea cliff's features: headlands of rock that drop into the sea, the spray where the swell
// breaks at their feet, and gulls wheeling in front of them.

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

namespace {

// Where cell `cell`'s headland stands, from its left to its right end, and how tall it is;
// false for a cell of open sea. Shared by the cliffs and the spray at their feet.
bool Headland(const st::LayerStyle& style, int cell, float& left, float& right, float& height) {
    if (SceneryPainter::Random(style.seed, cell, 1) < 0.3f) return false;
    const float spacing = std::max(2.0f, style.spacing);
    const float width = spacing * (0.55f + 0.4f * SceneryPainter::Random(style.seed, cell, 2));
    left = (static_cast<float>(cell) + 0.05f) * spacing + (spacing - width) * 0.9f *
                                                               SceneryPainter::Random(style.seed, cell, 3);
    right = left + width;
    height = style.height * (0.6f + 0.45f * SceneryPainter::Random(style.seed, cell, 4));
    return true;
}

// A sea stack in the gap of an open cell: its middle, half width and height.
bool Stack(const st::LayerStyle& style, int cell, float& middle, float& half, float& height) {
    if (SceneryPainter::Random(style.seed, cell, 1) >= 0.3f || SceneryPainter::Random(style.seed, cell, 5) < 0.4f)
        return false;
    const float spacing = std::max(2.0f, style.spacing);
    middle = (static_cast<float>(cell) + 0.3f + 0.4f * SceneryPainter::Random(style.seed, cell, 6)) * spacing;
    height = style.height * (0.3f + 0.25f * SceneryPainter::Random(style.seed, cell, 7));
    half = height * (0.16f + 0.08f * SceneryPainter::Random(style.seed, cell, 8));
    return true;
}

} // namespace

void SceneryPainter::Cliffs() {
    const float g = st::kGroundY, foot = g - 0.3f;
    const uint32_t seed = style.seed;
    int first = 0, last = 0;
    Cells(std::max(2.0f, style.spacing), 1, first, last);
    engine::ShapeBuilder& s = frame.shapes;
    for (int i = first; i <= last; ++i) {
        float left = 0, right = 0, h = 0;
        if (!Headland(style, i, left, right, h)) {
            float middle = 0, half = 0, sh = 0;
            if (!Stack(style, i, middle, half, sh)) continue;
            const Vector2 body[] = {{middle - half, foot}, {middle + half, foot}, {middle + half * 0.75f, g + sh},
                                    {middle - half * 0.8f, g + sh}};
            Polygon(body, style.main);
            const Vector2 shaded[] = {{middle - half, foot}, {middle - half * 0.35f, foot},
                                      {middle - half * 0.3f, g + sh}, {middle - half * 0.8f, g + sh}};
            Polygon(shaded, style.shade);
            s.SetTransform(toTarget);
            Blob(s, {middle - half * 0.02f, g + sh}, {half * 0.8f, sh * 0.05f}, style.accent);
            continue;
        }
        const float w = right - left;
        const float tilt = Random(seed, i, 9) < 0.5f ? -1.0f : 1.0f;
        // Steep faces at both ends, rounded shoulders, a crown that leans a little one way.
        auto top = [&](float x) {
            const float u = (x - left) / w;
            const float face = std::sqrt(SmoothStep(0, 0.07f, u) * SmoothStep(0, 0.05f, 1 - u));
            const float crown = 1 + 0.1f * tilt * (u - 0.5f) + 0.04f * Noise(x / (w * 0.12f), seed + static_cast<uint32_t>(i));
            return foot + (h + 0.3f) * face * crown;
        };
        // The turf first: the rock covers all of it but its top edge.
        if (style.accent.a > 0) FillUnder([&](float x) { return top(x) + 0.012f * h; }, g, style.accent, left, right);
        FillUnder([&](float x) { return top(x) - 0.01f * h; }, foot, style.main, left, right);
        if (frame.tier < 1) continue;
        // The face away from the sun, and gullies that open downwards from clefts in the crest.
        FillUnder([&](float x) { return top(x) - 0.02f * h; }, foot, style.shade, left, left + 0.09f * w);
        const Color gully = Faded(style.shade, 0.55f);
        const int gullies = frame.tier >= 2 ? 5 : 3;
        for (int k = 0; k < gullies; ++k) {
            const int id = i * 7 + k;
            const float at = left + w * (0.15f + 0.7f * Random(seed, id, 10));
            const float half = w * (0.015f + 0.025f * Random(seed, id, 11));
            const float from = top(at) - h * (0.04f + 0.12f * Random(seed, id, 12));
            const float lean = half * (Random(seed, id, 13) - 0.5f) * 2;
            const Vector2 cleft[] = {{at - half * 0.15f, from}, {at + half * 0.15f, from},
                                     {at + lean + half, foot}, {at + lean - half, foot}};
            Polygon(cleft, gully);
        }
        if (frame.tier < 2 || style.extra.a <= 0) continue;
        // Bedding and cracks across the lit rock.
        s.SetTransform(toTarget);
        for (int k = 0; k < 6; ++k) {
            const float y = g + h * (0.2f + 0.55f * Random(seed, i * 11 + k, 13));
            const float from = left + w * (0.1f + 0.6f * Random(seed, i * 11 + k, 14));
            const float to = std::min(right - 0.08f * w, from + w * (0.1f + 0.2f * Random(seed, i * 11 + k, 15)));
            if (top(from) < y + 0.05f * h || top(to) < y + 0.05f * h) continue;
            Dash(s, {from, y}, {to, y + 0.02f * h * tilt}, 0.012f * h, style.extra);
        }
    }
}

// Foam along the cliffs' feet, and now and then a wave that bursts white up the rock.
void SceneryPainter::Spray() {
    const float g = st::kGroundY;
    const float t = static_cast<float>(frame.time);
    const uint32_t seed = style.seed;
    int first = 0, last = 0;
    Cells(std::max(2.0f, style.spacing), 1, first, last);
    engine::ShapeBuilder& s = frame.shapes;
    s.SetTransform(toTarget);
    for (int i = first; i <= last; ++i) {
        float left = 0, right = 0, h = 0;
        if (!Headland(style, i, left, right, h)) {
            float middle = 0, half = 0, sh = 0;
            if (!Stack(style, i, middle, half, sh)) continue;
            left = middle - half;
            right = middle + half;
            h = sh;
        }
        const float w = right - left, swell = 0.5f + 0.5f * std::sin(t * 0.9f + static_cast<float>(i) * 2.3f);
        Dash(s, {left - 0.04f * w, g + 0.02f}, {right + 0.04f * w, g + 0.02f}, 0.016f * style.height * (0.7f + 0.5f * swell),
             Faded(style.main, 0.85f));
        if (frame.tier < 1) continue;
        const int lumps = frame.tier >= 2 ? 7 : 4;
        for (int k = 0; k < lumps; ++k) {
            const float x = left + w * Random(seed, i * 13 + k, 20);
            const float r = style.height * (0.012f + 0.012f * Random(seed, i * 13 + k, 21));
            const float breathe = 0.6f + 0.4f * std::sin(t * 1.4f + static_cast<float>(k) * 1.9f);
            Blob(s, {x, g + r * 0.4f}, {r * 2.2f, r * breathe}, Faded(style.main, 0.7f));
        }
        // Bursts: each has its own beat; a burst rises, spreads and thins out in 1.8 s.
        const int bursts = frame.tier >= 2 ? 2 : 1;
        for (int b = 0; b < bursts; ++b) {
            const float period = 5 + 4 * Random(seed, i * 3 + b, 22);
            const float phase = period * Random(seed, i * 3 + b, 23);
            const float age = std::fmod(t + phase, period) / 1.8f;
            if (age >= 1) continue;
            const float x = left + w * (0.1f + 0.8f * Random(seed, i * 3 + b, 24));
            const float reach = std::min(h, style.height) * (0.12f + 0.08f * Random(seed, i * 3 + b, 25));
            const float fade = (1 - age) * (1 - age);
            for (int k = 0; k < 6; ++k) {
                const float spread = (static_cast<float>(k) - 2.5f) * 0.35f;
                const float lift = reach * std::sqrt(age) * (0.5f + 0.5f * Random(seed, k, 26));
                const float r = reach * (0.12f + 0.22f * age);
                Blob(s, {x + spread * r * 1.6f, g + lift}, {r, r * 0.85f}, Faded(style.main, 0.75f * fade));
            }
        }
    }
}

// Gulls glide in slow loops and now and then beat their wings.
void SceneryPainter::Gulls() {
    const float g = st::kGroundY, spacing = std::max(1.0f, style.spacing);
    const float t = static_cast<float>(frame.time);
    const uint32_t seed = style.seed;
    int first = 0, last = 0;
    Cells(spacing, 1, first, last);
    engine::ShapeBuilder& s = frame.shapes;
    s.SetTransform(toTarget);
    const int flock = frame.tier >= 2 ? 2 : 1;
    for (int i = first; i <= last; ++i) {
        for (int n = 0; n < flock; ++n) {
            const int id = i * 2 + n;
            if (Random(seed, id, 1) > 0.7f) continue;
            const float r = Random(seed, id, 2);
            const float x = (static_cast<float>(i) + 0.5f) * spacing +
                            std::sin(t * (0.08f + 0.08f * r) + r * 6.28f) * spacing * 0.45f;
            const float y = g + style.height * (0.55f + 0.45f * Random(seed, id, 3)) +
                            0.4f * std::sin(t * 0.5f + r * 9);
            const float span = 1.1f + 0.6f * Random(seed, id, 4);
            // Mostly gliding: the wings beat while a slow wave is above zero.
            const float beating = std::max(0.0f, std::sin(t * 0.45f + r * 11));
            const float flap = beating * std::sin(t * (7 + 3 * r) + r * 20);
            const float tipY = span * (0.12f + 0.35f * flap), elbowY = span * (0.18f + 0.1f * flap);
            const Vector2 wings[] = {{x - span, y + tipY}, {x - span * 0.45f, y + elbowY}, {x, y},
                                     {x + span * 0.45f, y + elbowY}, {x + span, y + tipY}};
            s.Polyline(wings, span * 0.11f, style.main);
            if (frame.tier >= 1) {
                Blob(s, {x - span * 0.9f, y + tipY}, {span * 0.1f, span * 0.05f}, style.shade);
                Blob(s, {x + span * 0.9f, y + tipY}, {span * 0.1f, span * 0.05f}, style.shade);
            }
            Blob(s, {x, y - span * 0.02f}, {span * 0.16f, span * 0.07f}, style.main);
        }
    }
}

} // namespace topout

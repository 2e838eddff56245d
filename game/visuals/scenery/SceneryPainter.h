#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Affine2.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {
class DrawList;
class ShapeBuilder;
} // namespace engine

namespace topout {

namespace scenery_style {
struct LayerStyle;
}

// One layer's drawing in one frame (on the screen, or into the lake's reflection texture).
struct SceneryFrame {
    engine::DrawList& list;
    engine::ShapeBuilder& shapes;
    // Draw pixels to the target's pixels: the identity on screen, a scale for a smaller texture.
    engine::Affine2 target;
    // The draw pixels the frame covers.
    engine::Vector2 screenSize;
    // The layer's plane (world x, y at its depth) to draw pixels.
    engine::Affine2 view;
    // The plane where the layer's ground ends (the next layer with ground, or right in front of
    // the camera) to draw pixels.
    engine::Affine2 groundEnd;
    int tier = 1;
    double time = 0;
    // Where the sun stands across the screen (draw pixels), for its glitter; negative: no sun.
    float sunX = -1;
};

// Draws one layer of scenery from its style: first its ground, then its features (peaks,
// hills, trees, boulders, towers, an island, water, sea cliffs and their spray, gulls, mesas,
// heat haze, dunes). Features are placed on a grid along the
// layer from a hash of their cell, so they stay put as the camera moves and come out the same
// in every run; only the cells in view are drawn, so a layer costs the same wherever it is.
class SceneryPainter {
public:
    SceneryPainter(const SceneryFrame& frame, const scenery_style::LayerStyle& style);

    void Paint();
    // Only the sun's glitter on water (the lake lays it over its reflection).
    void Glitter();

    // A smooth value noise in [-1, 1], from a seed; the same everywhere for the same input.
    static float Noise(float x, uint32_t seed);
    // A hashed number in [0, 1) for cell `cell` of a layer and a `salt` per property.
    static float Random(uint32_t seed, int cell, uint32_t salt);
    // An ellipse with as few sides as its size on screen allows: a backdrop draws hundreds, and
    // under the soft edge a side of ten pixels still reads as round.
    static void Blob(engine::ShapeBuilder& shapes, engine::Vector2 centre, engine::Vector2 radii,
                     engine::Color color);
    // A short stroke tapering to a point at both ends (streaks, glitter, ripples, strata).
    static void Dash(engine::ShapeBuilder& shapes, engine::Vector2 from, engine::Vector2 to, float thickness,
                     engine::Color color);

private:
    void Ground();
    void Peaks();
    void Hills();
    void Pines();
    void Boulders();
    void Maples();
    void Towers();
    void Island();
    void Water();
    // The screen rows from the water's far edge to its near one; false when none is in view.
    bool WaterRows(float& top, float& bottom) const;
    void Shore();
    void Cliffs();
    void Spray();
    void Gulls();
    void Mesas();
    void Haze();
    void Dunes();

    // Fills from the curve y = top(x) down to y = bottom on the layer's plane, across the view,
    // with a soft upper edge; the sides of neighbouring columns join without seams.
    template <class Top> void FillUnder(Top top, float bottom, engine::Color color, float fromX, float toX) {
        int n = 0;
        if (!StripSteps(fromX, toX, color, n)) return;
        std::vector<float>& heights = StripHeights();
        heights.resize(static_cast<size_t>(n) + 1);
        for (int i = 0; i <= n; ++i) {
            const float y = top(fromX + (toX - fromX) * static_cast<float>(i) / static_cast<float>(n));
            heights[static_cast<size_t>(i)] = y > bottom ? y : bottom;
        }
        FillStrip(bottom, color, fromX, toX, n);
    }
    // The view's part of [fromX, toX] and the columns a strip across it takes; false: none.
    bool StripSteps(float& fromX, float& toX, engine::Color color, int& n) const;
    // The strip's heights, column by column, shared by every strip of a thread.
    static std::vector<float>& StripHeights();
    void FillStrip(float bottom, engine::Color color, float fromX, float toX, int n);
    // Layer plane to target pixels.
    engine::Vector2 ToTarget(engine::Vector2 layerPoint) const { return toTarget.Apply(layerPoint); }
    void Polygon(std::span<const engine::Vector2> layerPoints, engine::Color color);
    // The cells of `spacing` that reach into the view (with `reach` cells of margin).
    void Cells(float spacing, int reach, int& first, int& last) const;

    const SceneryFrame& frame;
    const scenery_style::LayerStyle& style;
    engine::Affine2 toTarget;
    // The view's extent on the layer's plane, with a margin so no edge shows.
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    // Target pixels per world unit on the layer.
    float pixelsPerUnit = 1;
};

} // namespace topout

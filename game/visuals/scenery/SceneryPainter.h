#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Affine2.h"

#include <cstdint>
#include <span>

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
// hills, trees, boulders, towers, an island, water). Features are placed on a grid along the
// layer from a hash of their cell, so they stay put as the camera moves and come out the same
// in every run; only the cells in view are drawn, so a layer costs the same wherever it is.
class SceneryPainter {
public:
    SceneryPainter(const SceneryFrame& frame, const scenery_style::LayerStyle& style);

    void Paint();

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
    void Shore();

    // Fills from the curve y = top(x) down to y = bottom on the layer's plane, across the view,
    // with a soft upper edge; the sides of neighbouring columns join without seams.
    template <class Top> void FillUnder(Top top, float bottom, engine::Color color, float fromX, float toX);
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

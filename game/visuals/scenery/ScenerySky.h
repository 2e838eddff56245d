#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Affine2.h"
#include "engine/render/Graphic.h"

namespace engine {
class Camera;
}

namespace topout {

namespace scenery_style {
struct AreaStyle;
}

// The area's sky: its colours become the renderer's backdrop (a gradient from the top of the
// screen to the horizon colour), and over it the sun with its glow and slowly drifting clouds,
// which keep to the horizon as the camera climbs. On screen the sun and each cloud are pictures
// painted once for the screen's size and moved about, a few quads a frame.
class ScenerySky : public engine::Graphic {
public:
    const scenery_style::AreaStyle* area = nullptr;
    int tier = 1;

    ScenerySky();

    void Draw(engine::DrawContext& context) override;
    // Through any camera into any list; with `withGradient` the sky's gradient too (the
    // renderer's backdrop covers it on screen).
    void Paint(const engine::Camera& camera, engine::DrawList& list, engine::ShapeBuilder& shapes,
               const engine::Affine2& target, engine::Vector2 screenSize, double time,
               bool withGradient) const;

    // Where the area's sun stands on screen for the camera (draw pixels); false without one.
    static bool SunPoint(const engine::Camera& camera, const scenery_style::AreaStyle& area,
                         engine::Vector2 screenSize, engine::Vector2& point);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void ApplyBackdrop() const;
    // The sun with its glow round `sun`, `r` its radius; cloud `i` round `c`. Sky coordinates.
    void PaintSun(engine::ShapeBuilder& shapes, engine::Vector2 sun, float r) const;
    void PaintCloud(engine::ShapeBuilder& shapes, int i, engine::Vector2 c, float width, float height) const;
};

} // namespace topout

#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Graphic.h"

namespace topout {

// A lock marker: a rounded bar centred on its object, running along one side of a hold (upright
// for the left and right sides, level for up and down), with a thin outline.
class LockSpriteGraphic : public engine::Graphic {
public:
    LockSpriteGraphic();

    // 0 left, 1 up, 2 right, 3 down: the order of a lock vector.
    int side = 0;
    // In cells.
    float length = 0.4f;
    float thickness = 0.08f;
    float outlineWidth = 0.018f;
    engine::Color color;
    engine::Color outline;

    void Draw(engine::DrawContext& context) override;
};

} // namespace topout

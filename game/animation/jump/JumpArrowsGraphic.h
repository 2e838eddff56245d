#pragma once

#include "engine/render/Graphic.h"

namespace engine {
class Animator;
}

namespace topout {

// The jump indicator's artwork, drawn at its object's cell (the hands): three chevrons pointing
// right, left and up that spread out with the charge, lit by a glow each time the charge crosses
// a threshold. Spread, glow and opacity are the animated values of the indicator's states.
class JumpArrowsGraphic : public engine::Graphic {
public:
    const engine::Animator* animator = nullptr;

    JumpArrowsGraphic();
    void Draw(engine::DrawContext& context) override;
};

} // namespace topout

#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Graphic.h"

namespace engine {
class Camera;
class CanvasGroup;
} // namespace engine

namespace topout {

// A full-screen veil whose opacity is a canvas group's alpha: the fader's curtain and the
// intro's fade. A curtain tied to a camera is part of that camera's picture and shows only while
// it is the main camera, so the intro's own camera is not hidden behind the climbing camera's
// closed curtain.
class CurtainGraphic : public engine::Graphic {
public:
    engine::CanvasGroup* group = nullptr;
    engine::Color color{0, 0, 0, 1};
    engine::Camera* camera = nullptr;

    void Draw(engine::DrawContext& context) override;
};

} // namespace topout

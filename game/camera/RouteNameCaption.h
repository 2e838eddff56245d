#pragma once

#include "engine/render/Graphic.h"
#include "game/camera/CameraStyle.h"

namespace engine {
class Text;
}

namespace topout {

// Draws a text widget as the intro's caption: title type, centred across the screen, on a soft
// shadow so it reads over any scenery. The widget's colour alpha fades it.
class RouteNameCaption : public engine::Graphic {
public:
    engine::Text* text = nullptr;
    // Top of the caption, as a fraction of the screen height from the top.
    float height = camera_style::kCaptionHeight;

    void Draw(engine::DrawContext& context) override;
};

} // namespace topout

#include "game/feedback/LockSpriteGraphic.h"

#include "engine/render/ShapeBuilder.h"
#include "engine/scene/Transform.h"
#include "game/feedback/FeedbackStyle.h"
#include "engine/render/CameraView.h"

namespace topout {

LockSpriteGraphic::LockSpriteGraphic() : color(feedback_style::kLock), outline(feedback_style::kLockOutline) {
    sortingOrder = feedback_style::kLockMarkerOrder;
}

void LockSpriteGraphic::Draw(engine::DrawContext& context) {
    if (color.a <= 0) return;
    const engine::CameraView& view = context.view;
    if (!view.camera) return;
    engine::Vector2 centre;
    float ppu = 0;
    if (!view.Project(transform().position(), centre, ppu) || !view.OnScreen(centre, length * ppu)) return;
    // The wall seen from afar: a marker would be a pixel, and thousands of them only noise.
    if (ppu < feedback_style::kLockHiddenCellPixels) return;
    // Upright bars for the left and right sides, level ones for up and down.
    const bool upright = side == 0 || side == 2;
    const engine::Vector2 along = upright ? engine::Vector2{0, 1} : engine::Vector2{1, 0};
    // The capsule's round ends are part of its length.
    const float reach = (length - thickness) * 0.5f * ppu;
    const engine::Vector2 from = centre - along * reach, to = centre + along * reach;
    // Seen from afar a marker is a dab of its colour, without the outline.
    if (length * ppu < feedback_style::kLockDabPixels) {
        const engine::Vector2 size = upright ? engine::Vector2{thickness, length} * ppu
                                             : engine::Vector2{length, thickness} * ppu;
        context.shapes.Rect(centre - size * 0.5f, size, color);
        return;
    }
    engine::Color rim = outline;
    rim.a *= color.a;
    context.shapes.Line(from, to, (thickness + 2 * outlineWidth) * ppu, rim);
    context.shapes.Line(from, to, thickness * ppu, color);
}

} // namespace topout

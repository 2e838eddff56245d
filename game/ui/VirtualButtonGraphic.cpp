/*
 * Draws a button's mark in the ink it is handed, sized from the shorter side of the box. IDs from
 * 0 up to kJumpButton get an arrow, kJumpButton itself gets the chevrons and caption, and any
 * other ID draws nothing.
 */
#include "game/ui/VirtualButtonGraphic.h"

#include "engine/render/ShapeBuilder.h"
#include "engine/render/TextRenderer.h"
#include "game/input/VirtualButtonController.h"
#include "game/ui/HudStyle.h"

#include <algorithm>
#include <cmath>

namespace topout {

namespace {

// A chevron with a stem, pointing along `dir` (screen axes, y down).
void Arrow(engine::ShapeBuilder& shapes, engine::Vector2 centre, engine::Vector2 dir, float size,
           engine::Color ink) {
    // A quarter turn of `dir`: {0, -1} gives {1, 0}. `dir` must have length 1, as the lengths
    // below are shares of `size` along it.
    const engine::Vector2 side{-dir.y, dir.x};
    const engine::Vector2 tip = centre + dir * size;
    const engine::Vector2 back = centre - dir * (size * 0.15f);
    const engine::Vector2 head[] = {tip, back + side * size * 0.9f, back - side * size * 0.9f};
    shapes.ConvexPolygon(head, ink);
    // The stem starts at the centre, which is inside the head, so no gap shows between them.
    shapes.Line(centre, centre - dir * size * 0.85f, size * 0.42f, ink);
}

} // namespace

void VirtualButtonGraphic::DrawContent(engine::UiPaint& paint, const engine::UiBox& box, engine::Color ink) {
    engine::ShapeBuilder& shapes = paint.context.shapes;
    const float size = std::min(box.size.x, box.size.y) * hud_style::kArrowGlyph;
    const engine::Vector2 centre = box.center();
    if (buttonID >= 0 && buttonID < VirtualButtonController::kJumpButton) {
        // Left, up, right, down on screen.
        static constexpr engine::Vector2 kDirections[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
        // The remainder picks the direction, so ID 6 points right just as ID 2 does.
        Arrow(shapes, centre + kDirections[buttonID % 4] * (size * 0.1f), kDirections[buttonID % 4], size,
              ink);
        return;
    }
    if (buttonID != VirtualButtonController::kJumpButton) return;
    // Two stacked chevrons over a caption.
    const float w = size * 0.9f, h = size * 0.45f, thick = std::max(2.0f, size * 0.2f);
    for (int i = 0; i < 2; ++i) {
        // With size 20, h is 9 and the two peaks lie 11 and 1.1 above the centre.
        const float y = centre.y - size * 0.55f + static_cast<float>(i) * h * 1.1f;
        const engine::Vector2 chevron[] = {{centre.x - w, y + h}, {centre.x, y}, {centre.x + w, y + h}};
        shapes.Polyline(chevron, thick, ink);
    }
    engine::TextRenderer& text = paint.context.text;
    // The chevrons are already drawn by now, so the button keeps its mark even while text is not
    // ready.
    if (!text.ready()) return;
    const float px = std::round(hud_style::kJumpLabelSize * paint.scale);
    if (px < 1) return;
    text.AddText(paint.context.list, "JUMP", {std::round(centre.x), std::round(centre.y + size * 0.45f)}, px,
                 ink, engine::TextAlign::Center, true);
}

} // namespace topout

#include "engine/ui/focus/FocusRing.h"

#include "engine/render/ShapeBuilder.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiStyle.h"

#include <algorithm>

namespace engine {

void DrawFocusRing(UiPaint& paint, const UiBox& box, float radius) {
    const float width = std::max(2.0f, ui_style::kFocusRingWidth * paint.scale);
    const float rim = std::max(1.0f, ui_style::kFocusRimWidth * paint.scale);
    const float gap = ui_style::kFocusRingGap * paint.scale;
    ShapeBuilder& shapes = paint.context.shapes;
    // The white rim keeps the ring readable on the accent-coloured switches and on dark scenery.
    // Outlines are stroked along their path: each sits half its width out from it.
    const float outer = gap + width + rim / 2;
    shapes.RoundedRectOutline(box.min - Vector2{outer, outer}, box.size + Vector2{2 * outer, 2 * outer},
                              radius + outer, rim, ui_style::WithAlpha(ui_style::kKnob, paint.alpha));
    const float ring = gap + width / 2;
    shapes.RoundedRectOutline(box.min - Vector2{ring, ring}, box.size + Vector2{2 * ring, 2 * ring},
                              radius + ring, width, ui_style::WithAlpha(ui_style::kAccent, paint.alpha));
}

} // namespace engine

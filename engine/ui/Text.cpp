/*
 * Draws a string inside its box. The reference size becomes whole screen pixels, with a floor on
 * handhelds, and the renderer settles the final size from the text and the box. The block is then
 * measured, placed by the anchor's row and column, and drawn over its optional shadow.
 */
#include "engine/ui/Text.h"

#include "engine/render/TextRenderer.h"
#include "engine/render/TextStyle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiStyle.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Relies on TextAnchor listing its values row by row, three to a row: MiddleRight is 5, so column
// 2 and row 1.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

} // namespace

float TextPixels(const GameObject& object, float referenceSize, float scale) {
    const float px = std::round(referenceSize * scale);
    // Text scaled below one pixel is not lifted to the floor, so DrawUi can still skip it. On a
    // handheld, 44 at scale 0.25 gives 11 and is raised to 14.
    if (px < 1 || object.runtime().input.deviceKind != DeviceKind::Handheld) return px;
    return std::max(px, ui_style::kMinHandheldTextPixels);
}

float Text::DrawnPixels(TextRenderer& renderer, const UiBox& box, float scale) const {
    return renderer.InterfacePixels(text, TextPixels(gameObject(), fontSize, scale), bold, box.size);
}

void Text::DrawUi(UiPaint& paint) {
    TextRenderer& renderer = paint.context.text;
    if (text.empty() || !renderer.ready()) return;
    const float alpha = color.a * paint.alpha;
    if (alpha <= 0) return;
    const UiBox& box = paint.box;
    const float px = DrawnPixels(renderer, box, paint.scale);
    if (px < 1) return;
    const Vector2 size = renderer.MeasureText(text, px, bold);

    static constexpr TextAlign kAligns[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    const int column = Column(alignment), row = Row(alignment);
    const float x = column == 0 ? box.min.x : column == 1 ? box.center().x : box.max().x;
    const float y = row == 0 ? box.min.y : row == 1 ? box.center().y - size.y / 2 : box.max().y - size.y;
    const Vector2 at{std::round(x), std::round(y)};

    if (shadow) {
        // Two offsets at falling strength read as a soft shadow without a blur.
        const float offset = std::max(1.0f, std::round(px * kTextShadowOffset));
        // The farther, fainter copy goes first so that the nearer one and the text cover it.
        renderer.AddText(paint.context.list, text, at + Vector2{offset, offset} * 2, px,
                         ui_style::WithAlpha(kTextShadow, alpha * 0.45f), kAligns[column], bold);
        renderer.AddText(paint.context.list, text, at + Vector2{offset, offset}, px,
                         ui_style::WithAlpha(kTextShadow, alpha), kAligns[column], bold);
    }
    // Takes paint.alpha and not `alpha`, which already holds color.a and would count it twice.
    renderer.AddText(paint.context.list, text, at, px, ui_style::WithAlpha(color, paint.alpha),
                     kAligns[column], bold);
}

} // namespace engine

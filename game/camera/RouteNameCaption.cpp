#include "game/camera/RouteNameCaption.h"

#include "engine/render/TextRenderer.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace topout {

void RouteNameCaption::Draw(engine::DrawContext& context) {
    if (!text || text->text.empty()) return;
    const float alpha = std::clamp(text->color.a, 0.0f, 1.0f);
    if (alpha <= 0) return;
    const engine::TextStyle style = engine::StyleOf(engine::TextRole::Title);
    float size = style.referenceSize * engine::ReferenceScale(context.screenSize);
    // A long name shrinks to fit the screen rather than running off its edges; a short one is as
    // large as the interface's text scale asks, while it fits.
    const float room = context.screenSize.x * camera_style::kCaptionWidth;
    const float width = context.text.MeasureText(text->text, size, style.bold).x;
    if (width > room)
        size *= room / width;
    else
        size = context.text.InterfacePixels(text->text, size, style.bold, {room, context.screenSize.y});
    const engine::Vector2 at{context.screenSize.x * 0.5f, context.screenSize.y * height};
    const float shadow = size * engine::kTextShadowOffset;
    engine::Color shade = engine::kTextShadow;
    shade.a *= alpha;
    context.text.AddText(context.list, text->text, at + engine::Vector2{shadow, shadow}, size, shade,
                         engine::TextAlign::Center, style.bold);
    engine::Color ink = text->color;
    ink.a = alpha;
    context.text.AddText(context.list, text->text, at, size, ink, engine::TextAlign::Center, style.bold);
}

} // namespace topout

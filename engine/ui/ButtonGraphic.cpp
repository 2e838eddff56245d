/*
 * Paints a button from state read afresh on each draw, so a change to the Button shows without any
 * notice to the graphic. DrawUi settles the box, radius and alpha, then calls DrawContent after
 * the panel and before the focus ring, so a subclass's content lies over the one and under the
 * other. The Button on the same object may be absent; canvas groups above can still fade the panel
 * then.
 */
#include "engine/ui/ButtonGraphic.h"

#include "engine/render/ShapeBuilder.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiStyle.h"
#include "engine/ui/focus/FocusNavigator.h"
#include "engine/ui/focus/FocusRing.h"

#include <algorithm>
#include <cmath>

namespace engine {

ButtonGraphic::ButtonGraphic()
    : fillColor(ui_style::kButtonFill), textColor(ui_style::kButtonText),
      cornerRadius(ui_style::kButtonRadius) {}

bool ButtonGraphic::IsPressed() const {
    const Button* button = gameObject().GetComponent<Button>();
    return button && button->pressed();
}

bool ButtonGraphic::IsDisabled() const {
    const Button* button = gameObject().GetComponent<Button>();
    return (button && !button->interactable) || !GroupsInteractable(gameObject());
}

void ButtonGraphic::DrawUi(UiPaint& paint) {
    if (paint.box.Empty()) return;
    const bool pressed = IsPressed();
    const float alpha = paint.alpha * (IsDisabled() ? ui_style::kDisabledAlpha : 1.0f);
    if (alpha <= 0) return;
    const UiBox box = pressed ? paint.box.Scaled(1 - ui_style::kPressedShrink) : paint.box;
    // Half the shorter side is the largest radius that fits: a 200 x 80 box caps at 40, so a
    // cornerRadius of 60 at scale 1 draws as a pill.
    const float half = std::min(box.size.x, box.size.y) / 2;
    const float radius = cornerRadius < 0 ? half : std::min(cornerRadius * paint.scale, half);
    ShapeBuilder& shapes = paint.context.shapes;

    // The shadow closes in as the button goes down.
    const float drop = box.size.y * ui_style::kShadowOffset * (pressed ? 0.5f : 1.0f);
    shapes.RoundedRect(box.min + Vector2{drop, drop}, box.size, radius,
                       ui_style::WithAlpha(ui_style::kShadow, alpha));
    const Color fill = pressed ? ui_style::Darken(fillColor, ui_style::kPressedDarken) : fillColor;
    shapes.RoundedRect(box.min, box.size, radius, ui_style::WithAlpha(fill, alpha));
    DrawContent(paint, box, ui_style::WithAlpha(textColor, alpha));
    // The ring takes the unshrunk box, so it keeps its size while the button goes down.
    if (HasFocus()) DrawFocusRing(paint, paint.box, radius);
}

bool ButtonGraphic::HasFocus() const {
    const Button* button = gameObject().GetComponent<Button>();
    return button && FocusNavigator::HasFocus(*button);
}

float ButtonGraphic::LabelPixels(TextRenderer& renderer, const UiBox& box, float scale) const {
    // The label keeps clear of the rounded corners.
    const float inset = std::min(cornerRadius < 0 ? box.size.y / 2 : cornerRadius * scale, box.size.x / 4);
    // The inset stops at a quarter of the width, so at least half is left for the label: a 100 x
    // 80 pill asks for 40 a side, gets 25 and leaves 50.
    return renderer.InterfacePixels(label, TextPixels(gameObject(), fontSize, scale), bold,
                                    {box.size.x - 2 * inset, box.size.y});
}

void ButtonGraphic::DrawContent(UiPaint& paint, const UiBox& box, Color ink) {
    TextRenderer& text = paint.context.text;
    if (label.empty() || !text.ready()) return;
    const float px = LabelPixels(text, box, paint.scale);
    if (px < 1) return;
    const Vector2 size = text.MeasureText(label, px, bold);
    const Vector2 at{std::round(box.center().x), std::round(box.center().y - size.y / 2)};
    text.AddText(paint.context.list, label, at, px, ink, TextAlign::Center, bold);
}

} // namespace engine

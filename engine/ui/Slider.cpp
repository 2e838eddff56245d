/*
 * Maps a pointer's x to a value and a value back to a knob position. Both directions use the same
 * TrackOf geometry, so the knob's centre lands where the pointer pressed. Presses and drags share
 * FollowPointer, which hands its result to SetValue for clamping, rounding and notifying; DrawUi
 * then reads the value through NormalizedValue.
 */
#include "engine/ui/Slider.h"

#include "engine/render/ShapeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiStyle.h"
#include "engine/ui/focus/FocusNavigator.h"
#include "engine/ui/focus/FocusRing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Track {
    float left, right, y, knobRadius;
};

// The ends are inset by the knob's radius so the knob stays inside the box. A box 400 wide and 80
// high at x 100, scale 1, gives radius 30 and a track from 130 to 470.
Track TrackOf(const UiBox& box, float scale) {
    const float knob = std::min(box.size.y / 2, ui_style::kSliderKnobRadius * scale);
    return {box.min.x + knob, box.max().x - knob, box.center().y, knob};
}

} // namespace

Slider::Slider() : fillColor(ui_style::kAccent), trackColor(ui_style::kTrackOff) {}

void Slider::SetValue(float v, bool notify) {
    // The limits may be given in reverse, while std::clamp needs them in order.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(v)) return;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == value) return;
    value = v;
    if (!notify) return;
    // Iterates over a copy, so a listener may add or remove listeners during the call.
    for (auto& fn : std::vector(onValueChanged))
        fn(value);
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    // A reversed range works too: minimum 10, maximum 0, value 4 gives -6 / -10 = 0.6. The clamp
    // covers a value written directly to the public field.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::OnPointerDown(const PointerEvent& event) { FollowPointer(event.position); }

void Slider::OnDrag(const PointerEvent& event) { FollowPointer(event.position); }

void Slider::FollowPointer(Vector2 point) {
    if (!interactable || !isActiveAndEnabled() || !GroupsInteractable(gameObject())) return;
    const auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    const Vector2 screen = gameObject().runtime().input.screenSize;
    const Track track = TrackOf(rect->ScreenRect(screen), rect->ScaleFactor(screen));
    const float span = track.right - track.left;
    // A box too narrow for a track gives the minimum instead of a division by zero.
    const float t = span > 0 ? std::clamp((point.x - track.left) / span, 0.0f, 1.0f) : 0.0f;
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::DrawUi(UiPaint& paint) {
    if (paint.box.Empty()) return;
    const bool disabled = !interactable || !GroupsInteractable(gameObject());
    const float alpha = paint.alpha * (disabled ? ui_style::kDisabledAlpha : 1.0f);
    const Track track = TrackOf(paint.box, paint.scale);
    const float thick = std::max(2.0f, ui_style::kSliderTrack * paint.scale);
    const float knobX = track.left + (track.right - track.left) * NormalizedValue();
    ShapeBuilder& shapes = paint.context.shapes;
    shapes.Line({track.left, track.y}, {track.right, track.y}, thick, ui_style::WithAlpha(trackColor, alpha));
    if (knobX > track.left)
        shapes.Line({track.left, track.y}, {knobX, track.y}, thick, ui_style::WithAlpha(fillColor, alpha));
    const float drop = track.knobRadius * 2 * ui_style::kShadowOffset;
    shapes.Circle({knobX + drop, track.y + drop}, track.knobRadius,
                  ui_style::WithAlpha(ui_style::kShadow, alpha));
    shapes.Circle({knobX, track.y}, track.knobRadius, ui_style::WithAlpha(ui_style::kKnob, alpha));
    if (FocusNavigator::HasFocus(*this)) {
        // The track ends are knob centres, so one radius is added on each side to enclose the knob
        // at either extreme.
        const UiBox around{{track.left - track.knobRadius, track.y - track.knobRadius},
                           {track.right - track.left + 2 * track.knobRadius, 2 * track.knobRadius}};
        DrawFocusRing(paint, around, track.knobRadius);
    }
}

} // namespace engine

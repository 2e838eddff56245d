/*
 * Keeps a boolean and a knob position that follows it. A click on the Button beside it flips the
 * boolean through SetIsOn, Update moves the knob towards the new value frame by frame, and DrawUi
 * derives both the track colour and the knob's place from that position.
 */
#include "engine/ui/Toggle.h"

#include "engine/render/ShapeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiStyle.h"
#include "engine/ui/focus/FocusNavigator.h"
#include "engine/ui/focus/FocusRing.h"

#include <algorithm>

namespace engine {

Toggle::Toggle() : onColor(ui_style::kAccent), offColor(ui_style::kTrackOff) {}

void Toggle::SetIsOn(bool value, bool notify) {
    if (value == isOn) return;
    isOn = value;
    if (!notify) return;
    // Iterates over a copy, so a listener may change the list while it is being called.
    for (auto& fn : std::vector(onValueChanged))
        fn(isOn);
}

// The knob starts where the value is, so a page that opens shows no slide.
void Toggle::Awake() {
    knob = isOn ? 1.0f : 0.0f;
    Wire();
}

// Repeats Awake's work to pick up an isOn value or a Button that was set up after Awake ran.
void Toggle::Start() {
    knob = isOn ? 1.0f : 0.0f;
    Wire();
}

void Toggle::Wire() {
    if (wired) return;
    auto* button = gameObject().GetComponent<Button>();
    if (!button) return;
    // Set only once a Button is found, so Start can try again; a second listener would flip the
    // switch twice per click.
    wired = true;
    // The Button may outlive this toggle, so the callback holds a Ref and checks it instead of
    // capturing this.
    Ref<Toggle> self = refAs<Toggle>();
    button->onClick.push_back([self] {
        Toggle* t = self.Get();
        if (t && t->interactable && GroupsInteractable(t->gameObject())) t->SetIsOn(!t->isOn);
    });
}

void Toggle::Update() {
    // Real time: switches glide in a paused game's settings too.
    const float step = gameObject().runtime().time().unscaledDeltaTime / ui_style::kToggleTravel;
    const float target = isOn ? 1.0f : 0.0f;
    // The min and max stop the knob exactly on its target, however long the frame was.
    knob = knob < target ? std::min(target, knob + step) : std::max(target, knob - step);
}

void Toggle::DrawUi(UiPaint& paint) {
    const UiBox& box = paint.box;
    if (box.Empty()) return;
    const bool disabled = !interactable || !GroupsInteractable(gameObject());
    const float alpha = paint.alpha * (disabled ? ui_style::kDisabledAlpha : 1.0f);
    ShapeBuilder& shapes = paint.context.shapes;
    const float radius = box.size.y / 2;
    // Eased at both ends, so the knob leaves and settles softly.
    const float at = knob * knob * (3 - 2 * knob);
    // The eased value drives colour and position together: knob 0.25 gives about 0.156, and 0, 0.5
    // and 1 stay as they are.
    const Color track = Color::Lerp(offColor, onColor, at);
    shapes.RoundedRect(box.min, box.size, radius, ui_style::WithAlpha(track, alpha));

    const float knobRadius = std::max(1.0f, radius - ui_style::kKnobInset * paint.scale);
    const float left = box.min.x + radius, right = box.max().x - radius;
    const Vector2 centre{left + (right - left) * at, box.center().y};
    const float drop = knobRadius * 2 * ui_style::kShadowOffset;
    shapes.Circle(centre + Vector2{drop, drop}, knobRadius, ui_style::WithAlpha(ui_style::kShadow, alpha));
    shapes.Circle(centre, knobRadius, ui_style::WithAlpha(ui_style::kKnob, alpha));
    // Focus belongs to the Button, so the ring is drawn only when there is one.
    const Button* button = gameObject().GetComponent<Button>();
    if (button && FocusNavigator::HasFocus(*button)) DrawFocusRing(paint, box, radius);
}

} // namespace engine

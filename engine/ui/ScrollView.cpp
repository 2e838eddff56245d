/*
 * Moves a content object behind a fixed viewport by writing its anchored position. Drags, wheel
 * notches and the glide after release all go through ScrollTo, which clamps the request to
 * MaxOffset and applies it. A press stores the starting offset, each drag works from that start
 * and measures a speed, and Update carries the speed on once the pointer is up. Offsets and speeds
 * are in reference pixels, while pointer positions are screen pixels and are divided by the canvas
 * scale.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiStyle.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScrollView::ScrollView() : decelerationRate(ui_style::kScrollDeceleration) {}

float ScrollView::Scale() const {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    const Vector2 screen = gameObject().runtime().input.screenSize;
    return rect ? rect->ScaleFactor(screen) : 1.0f;
}

// Content smaller than the viewport gives 0 and not a negative range, because std::clamp in
// ScrollTo needs an upper bound no lower than 0. A view 1000 high over content 1600 high gives
// 600.
Vector2 ScrollView::MaxOffset() const {
    const auto* viewport = gameObject().GetComponent<RectTransform>();
    const auto* inner = content ? content->GetComponent<RectTransform>() : nullptr;
    if (!viewport || !inner) return {};
    const Vector2 screen = gameObject().runtime().input.screenSize;
    const Vector2 view = viewport->CanvasRect(screen).size;
    const Vector2 full = inner->CanvasRect(screen).size;
    return {horizontal ? std::max(0.0f, full.x - view.x) : 0.0f,
            vertical ? std::max(0.0f, full.y - view.y) : 0.0f};
}

void ScrollView::ScrollTo(Vector2 referenceOffset) {
    const Vector2 most = MaxOffset();
    offset = {std::clamp(referenceOffset.x, 0.0f, most.x), std::clamp(referenceOffset.y, 0.0f, most.y)};
    Apply();
}

// The content's start edge sits on the viewport's, moved back by the offset.
void ScrollView::Apply() {
    auto* inner = content ? content->GetComponent<RectTransform>() : nullptr;
    if (!inner) return;
    // A direction that is switched off keeps whatever position the content already has on that
    // axis.
    if (horizontal) inner->anchoredPosition.x = -offset.x;
    if (vertical) inner->anchoredPosition.y = -offset.y;
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    dragging = true;
    // A press catches a gliding list, and a release without any drag then starts no new glide.
    velocity = {};
    dragStartOffset = offset;
    lastDragTime = gameObject().runtime().time().unscaledTime;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    const float scale = Scale();
    if (!(scale > 0)) return;
    const Vector2 before = offset;
    // Dragging up shows what lies further down.
    ScrollTo(dragStartOffset - (event.position - event.pressPosition) / scale);
    const double now = gameObject().runtime().time().unscaledTime;
    const float dt = static_cast<float>(now - lastDragTime);
    // The speed comes from the clamped offsets, so pulling against an edge measures 0. 30 pixels
    // in 0.02 seconds give 1500 per second; with no time passed the former speed stays.
    if (dt > 0) velocity = (offset - before) / dt;
    lastDragTime = now;
}

void ScrollView::OnPointerUp(const PointerEvent&) {
    dragging = false;
    if (!inertia) velocity = {};
}

// The topmost element under the pointer is the view or lies inside it.
bool ScrollView::PointerOver(Vector2 screenPos) const {
    const Component* hit = RaycastUI(screenPos);
    for (const Transform* t = hit ? &hit->gameObject().transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &gameObject()) return true;
    return false;
}

void ScrollView::ShowMoreSign() {
    if (!moreSign) return;
    const Vector2 most = MaxOffset();
    // Within one pixel of the end counts as the end. With both directions on, the vertical one
    // alone decides.
    const bool more = (vertical && offset.y < most.y - 1) || (!vertical && horizontal && offset.x < most.x - 1);
    if (moreSign->activeSelf() != more) moreSign->SetActive(more);
}

void ScrollView::Update() {
    ShowMoreSign();
    const Input& input = gameObject().runtime().input;
    if (input.mouseWheel() != 0 && !dragging && PointerOver(input.mousePosition())) {
        // Away from the player shows what lies above (or before); a row that only goes sideways
        // takes the wheel sideways.
        const float step = -input.mouseWheel() * kWheelStep;
        velocity = {};
        ScrollTo(offset + (vertical ? Vector2{0, step} : Vector2{horizontal ? step : 0, 0}));
        return;
    }
    if (dragging || (velocity.x == 0 && velocity.y == 0)) return;
    const float dt = gameObject().runtime().time().unscaledDeltaTime;
    ScrollTo(offset + velocity * dt);
    // The power makes the slowing independent of the frame rate: at a rate of 0.135, half a second
    // leaves about 0.37 of the speed, in one step or in many.
    velocity = velocity * std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    // At an edge, or slow enough to stop.
    const Vector2 most = MaxOffset();
    // An axis that cannot scroll has 0 for both offset and limit, so its speed ends here too.
    if (offset.x <= 0 || offset.x >= most.x) velocity.x = 0;
    if (offset.y <= 0 || offset.y >= most.y) velocity.y = 0;
    if (velocity.SqrMagnitude() < 1) velocity = {};
}

} // namespace engine

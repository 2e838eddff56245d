/*
 * Switches the element between its remembered portrait rectangle and the wide one, writing only
 * when the orientation changes, so adjustments made in between are not overwritten each frame.
 */
#include "game/menus/choice/WideLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace topout {

void WideLayout::Awake() {
    if (const auto* rect = gameObject().GetComponent<engine::RectTransform>())
        portrait = {rect->anchorMin, rect->anchorMax, rect->pivot, rect->anchoredPosition, rect->sizeDelta};
}

void WideLayout::Update() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Vector2 screen = gameObject().runtime().input.screenSize;
    // A square screen counts as portrait. Since shown starts at -1, the first update applies a
    // placement in either case.
    const int wide = screen.x > screen.y ? 1 : 0;
    if (wide == shown) return;
    shown = wide;
    if (wide) {
        rect->Pin(wideAnchor, wideSize, wideOffset);
        return;
    }
    rect->anchorMin = portrait.anchorMin;
    rect->anchorMax = portrait.anchorMax;
    rect->pivot = portrait.pivot;
    rect->anchoredPosition = portrait.anchoredPosition;
    rect->sizeDelta = portrait.sizeDelta;
}

} // namespace topout

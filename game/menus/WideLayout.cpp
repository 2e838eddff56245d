/*
 * Picks one of three places from the screen at each update and writes it to the element's
 * rectangle when the pick changes. Awake has to save the portrait place first, since pinning
 * overwrites it.
 */
#include "game/menus/WideLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace topout {

bool WideLayout::Short(const engine::GameObject& object) {
    const engine::Canvas* canvas = engine::Canvas::Of(object);
    return canvas && canvas->Size(object.runtime().input.screenSize).y < kShortCanvas;
}

void WideLayout::Awake() {
    if (const auto* rect = gameObject().GetComponent<engine::RectTransform>())
        portrait = {rect->anchorMin, rect->anchorMax, rect->pivot, rect->anchoredPosition, rect->sizeDelta};
}

void WideLayout::Update() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Vector2 screen = gameObject().runtime().input.screenSize;
    int mode = 0;
    // Short goes first: a canvas 1080 high in a landscape window fits both tests. A square window
    // counts as portrait.
    if (hasShort && Short(gameObject()))
        mode = 2;
    else if (screen.x > screen.y && hasWide)
        mode = 1;
    // `shown` starts at -1, so the first update with a rectangle always places the element.
    if (mode == shown) return;
    shown = mode;
    if (mode == 2) {
        rect->Pin(shortPlace.anchor, shortPlace.size, shortPlace.offset);
        return;
    }
    if (mode == 1) {
        rect->Pin(wideAnchor, wideSize, wideOffset);
        return;
    }
    // Restored field by field, because a stretched rectangle has two different anchors, which a
    // pin to one point cannot express.
    rect->anchorMin = portrait.anchorMin;
    rect->anchorMax = portrait.anchorMax;
    rect->pivot = portrait.pivot;
    rect->anchoredPosition = portrait.anchoredPosition;
    rect->sizeDelta = portrait.sizeDelta;
}

} // namespace topout

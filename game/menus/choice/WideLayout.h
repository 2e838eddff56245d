#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace topout {

// Moves an element to another place when the window is wider than tall, and back when it is
// not: a landscape window has room beside a page's card for what sits under it in portrait.
// The portrait place is the one the element had when it woke.
class WideLayout : public engine::Component {
public:
    // Pinned as RectTransform::Pin places it: `anchor` of the element on the same point of its
    // parent, `offset` away from it.
    engine::Vector2 wideAnchor{0.5f, 0.5f};
    engine::Vector2 wideSize{100, 100};
    engine::Vector2 wideOffset;

    // Before anything lays out or hits the element this frame.
    int UpdateOrder() const override { return engine::update_order::kInput - 10; }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Place {
        engine::Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    Place portrait{};
    int shown = -1; // 0 portrait, 1 wide
};

} // namespace topout

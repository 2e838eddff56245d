#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace topout {

// Moves an element to another place when the window is wider than tall, and back when it is
// not: a landscape window has room beside a page's card for what sits under it in portrait. A
// short canvas (a phone on its side, about 1080 reference pixels high) can have a place of its
// own, where a page's columns sit side by side. The portrait place is the one the element had
// when it woke.
class WideLayout : public engine::Component {
public:
    // A canvas less high than this (reference pixels) is short.
    static constexpr float kShortCanvas = 1400;

    // Pinned as RectTransform::Pin places it: `anchor` of the element on the same point of its
    // parent, `offset` away from it.
    struct Place {
        engine::Vector2 anchor{0.5f, 0.5f};
        engine::Vector2 size{100, 100};
        engine::Vector2 offset;
    };
    // The wide place; without one a wide window keeps the portrait place.
    bool hasWide = true;
    engine::Vector2 wideAnchor{0.5f, 0.5f};
    engine::Vector2 wideSize{100, 100};
    engine::Vector2 wideOffset;
    // The short place; without one a short canvas takes the wide place.
    bool hasShort = false;
    Place shortPlace;

    void SetShort(const Place& place) {
        shortPlace = place;
        hasShort = true;
    }
    // Whether the canvas of `object` is short on this screen.
    static bool Short(const engine::GameObject& object);

    // Before anything lays out or hits the element this frame.
    int UpdateOrder() const override { return engine::update_order::kInput - 10; }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Portrait {
        engine::Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    Portrait portrait{};
    int shown = -1; // 0 portrait, 1 wide, 2 short
};

} // namespace topout

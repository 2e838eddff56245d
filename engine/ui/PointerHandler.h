#pragma once

#include "engine/core/Vector.h"

namespace engine {

// One pointer (the mouse or a finger) as a control sees it. Positions are screen pixels with
// the origin at the top-left, like the rectangles controls are drawn in.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    // Since the previous event of this pointer.
    Vector2 delta;
};

// A control that follows a pointer while it is held (sliders, scroll views); the event system
// finds it on the hit object or above it. Buttons take presses without it.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // A handler above a button that takes over a press once the pointer travels (scroll views).
    virtual bool TakesOverDrags() const { return false; }
};

} // namespace engine

#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class Runtime;

// A rectangle on the screen or in a canvas: top-left corner and size, y pointing down.
struct UiBox {
    Vector2 min;
    Vector2 size;

    Vector2 max() const { return min + size; }
    Vector2 center() const { return min + size * 0.5f; }
    bool Empty() const { return !(size.x > 0) || !(size.y > 0); }
    // Edges included.
    bool Contains(Vector2 point) const;
    UiBox Intersect(const UiBox& other) const;
    // The same centre, each side scaled.
    UiBox Scaled(float factor) const;
    UiBox Inset(float amount) const;
};

// Where an interface element sits inside its parent element (or its canvas), in reference
// pixels with y down. The anchors are fractions of the parent's rectangle ((0, 0) its
// top-left corner, (1, 1) its bottom-right); when both anchors are one point the element keeps
// its size (`sizeDelta`) and its pivot sits `anchoredPosition` away from that point, when they
// differ the element stretches with the parent and `sizeDelta` is what it adds to the anchored
// span. So an element anchored to the bottom-right corner stays in that corner for any window.
//
// The rectangle is worked out from the parents on every request, so it always follows the
// window; UpdateUiRects copies it into the element's UiRect for the pointer ray cast.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // A fixed-size element pinned by its own `anchor` point to the same point of its parent
    // (e.g. {1, 1}: the bottom-right corner), `offset` away from it.
    void Pin(Vector2 anchor, Vector2 size, Vector2 offset = {});
    // Fills the parent, keeping these margins.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    // In reference pixels of its canvas.
    UiBox CanvasRect(Vector2 screenSize) const;
    // Placed inside `parent` (reference pixels), the rectangle its anchors refer to.
    UiBox Within(const UiBox& parent) const;
    // In screen pixels, top-left origin.
    UiBox ScreenRect(Vector2 screenSize) const;
    // Screen pixels per reference pixel for this element.
    float ScaleFactor(Vector2 screenSize) const;
};

// The part of the screen the scroll views (RectMasks) above the object leave it, in screen
// pixels; false when there is no mask above.
bool MaskAbove(const GameObject& object, Vector2 screenSize, UiBox& clip);
// The rectangle an element is drawn in (screen pixels), cut by the scroll views above it; empty
// when it is scrolled out of sight or has no RectTransform.
UiBox VisibleScreenRect(const GameObject& object, Vector2 screenSize);

// Copies every laid-out element's rectangle into its UiRect (bottom-left origin, as input
// positions are), cut to the scroll views above it; elements scrolled out of sight, and those
// under a canvas group that lets rays through (a hidden page), take no hits and cost no layout.
void UpdateUiRects(Vector2 screenSize);

} // namespace engine

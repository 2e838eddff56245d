#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class GameObject;

// A viewport (its own RectTransform, cut by the RectMask on the same object) over a taller or
// wider `content` child that the pointer drags; let go while moving, the content glides on and
// slows down. The content never leaves its bounds. Presses on buttons inside still click;
// once the pointer travels the scroll view takes the press over. The mouse wheel turned over the
// view (over it or anything in it, and nothing drawn on top) scrolls it by kWheelStep a notch.
class ScrollView : public Component, public PointerHandler {
public:
    // The moving child; its RectTransform's size gives the scroll range.
    GameObject* content = nullptr;
    // A sign that the list goes on (an arrow, a "more below"): shown while the content reaches
    // past the view's end, hidden once its end is in view.
    GameObject* moreSign = nullptr;
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;
    // Share of the gliding speed left after one second.
    float decelerationRate;
    // Reference pixels one notch of the wheel scrolls.
    static constexpr float kWheelStep = 120;

    ScrollView();

    // How far the content is scrolled, in reference pixels (0: at its start).
    Vector2 scrollOffset() const { return offset; }
    void ScrollTo(Vector2 referenceOffset);
    // The largest offset the content allows.
    Vector2 MaxOffset() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool TakesOverDrags() const override { return true; }

protected:
    void Update() override;

private:
    void Apply();
    float Scale() const;
    bool PointerOver(Vector2 screenPos) const;
    void ShowMoreSign();

    Vector2 offset;
    Vector2 velocity;
    Vector2 dragStartOffset;
    bool dragging = false;
    double lastDragTime = 0;
};

} // namespace engine

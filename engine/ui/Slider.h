#pragma once

#include "engine/core/Vector.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiGraphic.h"

#include <functional>
#include <vector>

namespace engine {

// A horizontal slider: a track, its filled part up to the value, and a round knob. Pressing
// anywhere on it moves the knob there; dragging follows the pointer. With the keyboard's focus it
// is ringed, and the left and right arrows step it.
class Slider : public UiGraphic, public PointerHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    // Values snap to whole numbers (the graphics tier: 0, 1, 2).
    bool wholeNumbers = false;
    bool interactable = true;
    std::vector<std::function<void(float)>> onValueChanged;
    Color fillColor;
    Color trackColor;

    Slider();

    // Clamps (and rounds for whole numbers); listeners hear about a change when `notify` is set.
    void SetValue(float v, bool notify = true);
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void DrawUi(UiPaint& paint) override;

private:
    void FollowPointer(Vector2 screenPoint);
};

} // namespace engine

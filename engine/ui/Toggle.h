#pragma once

#include "engine/core/Vector.h"
#include "engine/ui/UiGraphic.h"

#include <functional>
#include <vector>

namespace engine {

// An on/off switch: a pill-shaped track with a round knob that slides to the right when on.
// Clicking the Button on the same object flips it; a canvas group above that is not
// interactable (or a cleared `interactable`) keeps it still and fades it.
class Toggle : public UiGraphic {
public:
    bool isOn = false;
    bool interactable = true;
    std::vector<std::function<void(bool)>> onValueChanged;
    Color onColor;
    Color offColor;

    Toggle();

    // Sets the value; listeners hear about a change only when `notify` is set.
    void SetIsOn(bool value, bool notify = true);
    // Where the knob is drawn: 0 off, 1 on (it glides between them).
    float knobPosition() const { return knob; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void DrawUi(UiPaint& paint) override;

private:
    void Wire();
    bool wired = false;
    float knob = 0;
};

} // namespace engine

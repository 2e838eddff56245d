#pragma once

#include "engine/core/Vector.h"
#include "engine/ui/UiGraphic.h"

namespace topout {

// Shows the player the swipe they just made: a line from where the finger went down to where it
// lifted, green on the left half (the feet) and blue on the right (the hands), and an arrow
// pointing the way the game read it. Stretched over the whole screen.
class TutorialSwipePainter : public engine::UiGraphic {
public:
    engine::Vector2 startPos, endPos; // pointer positions, screen pixels with y down
    bool drawn = false;
    bool leftSide = false;
    engine::Vector3 direction;  // the read direction, up = (0, 1, 0)
    float arrowRotation = 0;    // degrees about z: 90 left, -90 right, 180 down, 0 up

    void DrawPath();
    // The one of left, up, right, down (compared in that order) nearest to `inputDir`; on equal
    // angles the earlier one.
    static engine::Vector3 ConvertDirectionTo90(engine::Vector3 inputDir);

protected:
    void Update() override;
    void DrawUi(engine::UiPaint& paint) override;
};

} // namespace topout

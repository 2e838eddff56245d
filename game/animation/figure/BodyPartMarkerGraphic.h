#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Graphic.h"

namespace topout {

class PositionData;

// A quiet cue at the cell of one body part (0 hands, 1 feet): a thin ring round its hold, with
// a small notch on top for the hands and at the bottom for the feet. Shown while its object is
// active.
class BodyPartMarkerGraphic : public engine::Graphic {
public:
    const PositionData* positionData = nullptr;
    int bodyPart = 0;
    engine::Color color{1, 1, 1, 0.4f};

    BodyPartMarkerGraphic();
    void Draw(engine::DrawContext& context) override;
};

} // namespace topout

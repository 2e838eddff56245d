/*
 * Projects the body part's cell to the screen and draws a ring and a notch there, both scaled by
 * the projection so the cue keeps its size relative to the wall. Nothing is drawn when the colour
 * is fully transparent, the cell can't be projected or the ring is off screen.
 */
#include "game/animation/figure/BodyPartMarkerGraphic.h"

#include "engine/render/ShapeBuilder.h"
#include "game/animation/jump/JumpStyle.h"
#include "game/climbing/PositionData.h"
#include "engine/render/CameraView.h"

#include <algorithm>
#include <array>

namespace topout {

namespace js = jump_style;

BodyPartMarkerGraphic::BodyPartMarkerGraphic() { sortingOrder = js::kMarkerOrder; }

void BodyPartMarkerGraphic::Draw(engine::DrawContext& context) {
    if (!positionData || color.a <= 0) return;
    const engine::CameraView& view = context.view;
    engine::Vector2 centre;
    float ppu = 0;
    if (!view.Project(positionData->GetPosition(bodyPart), centre, ppu))
        return;
    const float radius = js::kMarkerRadius * ppu;
    if (!view.OnScreen(centre, radius)) return;
    const float stroke = std::max(1.0f, js::kMarkerStroke * ppu);
    context.shapes.Ring(centre, radius, stroke, color);
    // The notch points away from the other body part: up off the hands, down off the feet.
    const float way = bodyPart == 0 ? -1.0f : 1.0f;
    // With radius 20 and stroke 2 the notch starts 20 from the centre, 10 wide, and its tip is at
    // 26.
    const engine::Vector2 tip{centre.x, centre.y + way * (radius + 3 * stroke)};
    const std::array<engine::Vector2, 3> notch{engine::Vector2{centre.x - 2.5f * stroke, centre.y + way * radius},
                                               tip,
                                               engine::Vector2{centre.x + 2.5f * stroke, centre.y + way * radius}};
    context.shapes.Polyline(notch, stroke, color);
}

} // namespace topout

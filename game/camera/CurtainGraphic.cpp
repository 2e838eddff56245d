#include "game/camera/CurtainGraphic.h"

#include "engine/render/ShapeBuilder.h"
#include "engine/scene/Camera.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace topout {

void CurtainGraphic::Draw(engine::DrawContext& context) {
    if (!group) return;
    if (camera && engine::Camera::main() != camera) return;
    const float alpha = std::clamp(group->alpha, 0.0f, 1.0f) * color.a;
    if (alpha <= 0) return;
    // Hard edges: the veil's border lies on the screen's, where a soft rim would let a line of
    // picture show through.
    context.shapes.SetFeather(0);
    context.shapes.Rect({0, 0}, context.screenSize, {color.r, color.g, color.b, alpha});
}

} // namespace topout

#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Graphic.h"
#include "game/content/HoldCode.h"

#include <vector>

namespace engine {
class ShapeBuilder;
}

namespace topout {
class WallLook;
}

namespace topout {

// Draws one hold at its object's position, its shape told by the hold code: a thin crimp, a
// small edge, a lobed blob, a big jug; save holds ringed with a pennant, the top hold taped with
// a star above it, the start hold with two tape strips marked "S". The paint comes from its
// material slots, so colouring a route is a matter of setting slot colours. In high contrast a
// thick dark outline rings every hold and a pattern on it names the route's colour.
class HoldGraphic : public engine::Graphic {
public:
    HoldGraphic();

    int holdCode = CodeNumber(HoldCode::Medium);
    // The colour of each material slot: slot 0 paints the hold, slot 1 the lit top face of the
    // marked holds (save, top, start) and the save pennant.
    std::vector<engine::Color> materials;

    // The route's hold colour, told by a pattern when the look asks for high contrast.
    int pattern = 0;
    const WallLook* look = nullptr;

    engine::Color MaterialColor(int slot) const;
    // A slot the hold does not have is left alone.
    void SetMaterialColor(int slot, engine::Color color);

    // The width of a hold of this code in cells; 0 for bare wall and unknown codes.
    static float Width(int holdCode);
    // How far from its centre a hold's drawing reaches, markings included, in cells.
    static float Reach(int holdCode);

    void Draw(engine::DrawContext& context) override;

    // The drawing itself, around a centre in screen pixels, `pixelsPerCell` pixels a cell; with
    // a `contrastPattern` of 0 or more, in high contrast with that route colour's pattern.
    // Returns false when the code has no shape.
    static bool DrawHold(engine::DrawContext& context, int holdCode, engine::Vector2 centre,
                         float pixelsPerCell, engine::Color body, engine::Color face, bool shadows,
                         int contrastPattern = -1);
};

} // namespace topout

#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Graphic.h"

namespace topout {

class RendererFeature;

// The sprite of a hold overlay: a soft disc with a stronger rim, centred on its object, one cell
// across at scale 1 (the object's scale sizes it to the hold). Hidden while disabled, and while
// its rendering feature is switched off.
class HoldOverlaySprite : public engine::Graphic {
public:
    HoldOverlaySprite();

    engine::Color color{1, 1, 1, 1};
    RendererFeature* feature = nullptr;

    void Draw(engine::DrawContext& context) override;
};

} // namespace topout

#pragma once

#include "engine/ui/ButtonGraphic.h"

namespace topout {

// One button of the on-screen panel: the stock button panel with an arrow in the direction of
// its `buttonID` (0-3 feet, 4-7 hands: left, up, right, down), or the jump mark (8). Feet
// buttons are round and hands buttons square, so the two clusters differ by shape as well as
// by their captions.
class VirtualButtonGraphic : public engine::ButtonGraphic {
public:
    int buttonID = 0;

protected:
    void DrawContent(engine::UiPaint& paint, const engine::UiBox& box, engine::Color ink) override;
};

} // namespace topout

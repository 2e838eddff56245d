#pragma once

#include "engine/ui/UiGraphic.h"

namespace topout {

// A five-pointed star filling the middle of its rectangle: a golden one with a darker rim when
// earned (or still in reach), a hollow white one otherwise, so the count reads without colour.
class StarGraphic : public engine::UiGraphic {
public:
    bool filled = false;

protected:
    void DrawUi(engine::UiPaint& paint) override;
};

} // namespace topout

#pragma once

#include "engine/ui/UiGraphic.h"

namespace topout {

class PlayerSelectionUI;

// Where the chooser's page shows the preview rig: a piece of wall with two holds, and on it the
// model the rig shows, in the rig's pose and the colours being edited.
class PlayerPreviewImage : public engine::UiGraphic {
public:
    PlayerSelectionUI* chooser = nullptr;

protected:
    void DrawUi(engine::UiPaint& paint) override;
};

} // namespace topout

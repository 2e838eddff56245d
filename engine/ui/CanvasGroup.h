#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Fades and locks a whole panel at once: its alpha multiplies into every graphic below it, and
// a group that is not interactable (or lets rays through) keeps its controls from being pressed.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace engine

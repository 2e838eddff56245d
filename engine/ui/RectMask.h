#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Cuts everything below its object (drawing and pointer hits) to its RectTransform's
// rectangle: the viewport of a scroll view.
class RectMask : public Component {};

} // namespace engine

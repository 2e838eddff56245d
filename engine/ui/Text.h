#pragma once

#include "engine/core/Vector.h"
#include "engine/ui/UiGraphic.h"

#include <string>

namespace engine {

class GameObject;
class TextRenderer;

// The screen pixels text of `referenceSize` is drawn at on `object` at the canvas scale `scale`:
// on a handheld never below the smallest size a phone reads.
float TextPixels(const GameObject& object, float referenceSize, float scale);

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A line (or a few, broken by "\n") of text placed in its RectTransform's rectangle. The size is
// in reference pixels and scales with the canvas.
class Text : public UiGraphic {
public:
    std::string text;
    Color color{1, 1, 1, 1};
    float fontSize = 44;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    // A soft dark shadow down-right, for text over scenery.
    bool shadow = false;

    // The screen pixels it is drawn at in `box` (screen pixels) at the canvas scale `scale`.
    float DrawnPixels(TextRenderer& renderer, const UiBox& box, float scale) const;

protected:
    void DrawUi(UiPaint& paint) override;
};

} // namespace engine

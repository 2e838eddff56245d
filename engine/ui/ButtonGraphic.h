#pragma once

#include "engine/core/Vector.h"
#include "engine/ui/UiGraphic.h"

#include <string>

namespace engine {

class Button;
class TextRenderer;

// The look of the Button on the same object: a white rounded panel with a soft shadow and a
// dark label. A pressed button is darker and a little smaller; a disabled one (its Button or a
// canvas group above not interactable) is faded; the one with the keyboard's focus is ringed.
// Subclasses draw other content (icons) in place of the label.
class ButtonGraphic : public UiGraphic {
public:
    std::string label;
    float fontSize = 44;
    bool bold = true;
    Color fillColor;
    Color textColor;
    // Reference pixels; negative makes a pill (a circle when the box is square).
    float cornerRadius;

    ButtonGraphic();

    // How it shows this frame.
    bool IsPressed() const;
    bool IsDisabled() const;
    // The keyboard's focus is on it: a ring shows around it.
    bool HasFocus() const;
    // The screen pixels its label is drawn at in `box` (screen pixels) at the canvas scale `scale`.
    float LabelPixels(TextRenderer& renderer, const UiBox& box, float scale) const;

protected:
    void DrawUi(UiPaint& paint) final;
    // The content over the panel, inside `box` (the pressed box when pressed), in `ink`.
    virtual void DrawContent(UiPaint& paint, const UiBox& box, Color ink);
};

} // namespace engine

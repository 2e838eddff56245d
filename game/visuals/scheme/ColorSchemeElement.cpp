#include "game/visuals/scheme/ColorSchemeElement.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace topout {

namespace {
// Swatches are always opaque, whatever alpha the scheme's colours carry.
void Show(engine::Image* swatch, engine::Color color) {
    if (!swatch) return;
    color.a = 1;
    swatch->color = color;
}
} // namespace

void ColorSchemeElement::Init(engine::Color hair, engine::Color shirt, engine::Color pants,
                              const std::string&, const std::string& schemeName) {
    Show(colorHair, hair);
    Show(colorShirt, shirt);
    Show(colorPants, pants);
    if (buttonText) buttonText->text = schemeName;
}

} // namespace topout

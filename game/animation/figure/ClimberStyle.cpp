/*
 * Blends colours towards white or black by a given share, leaving alpha unchanged, and looks up
 * builds without ever indexing outside the table.
 */
#include "game/animation/figure/ClimberStyle.h"

namespace topout::climber_style {

using engine::Color;

Color Lighter(Color c, float amount) {
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

Color Darker(Color c, float amount) { return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a}; }

const CharacterBuild& Character(int index) {
    return kCharacters[index >= 0 && index < kCharacterCount ? index : 0];
}

} // namespace topout::climber_style

/*
 * Copies one palette colour to the image at every update, so edits show without an event. The
 * scheme's pixelCoordinate says where in the generator's grid to look, and an index out of range
 * leaves the image as it was.
 */
#include "game/menus/player/SchemeSwatch.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/visuals/scheme/ColorTexGenerator.h"

namespace topout {

void SchemeSwatch::Update() {
    auto* image = gameObject().GetComponent<engine::Image>();
    if (!image || !generator || scheme < 0 || static_cast<size_t>(scheme) >= generator->colorSchemes.size()) return;
    const engine::Vector2 at = generator->colorSchemes[static_cast<size_t>(scheme)].pixelCoordinate;
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    if (x < 0 || y < 0 || x >= ColorTexGenerator::kSize || y >= ColorTexGenerator::kSize) return;
    const engine::Color c = generator->colors[static_cast<size_t>(x)][static_cast<size_t>(y)];
    image->color = {c.r, c.g, c.b, 1};
}

} // namespace topout

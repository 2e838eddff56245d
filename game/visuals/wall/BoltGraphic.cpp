/*
 * Draws a bolt hole from a shared cached sprite, a filled circle with a ring round it. A draw
 * settles the bolt's place, then gives up on a place outside the wall, too far off or off the
 * screen before it reaches the sprite cache. The graphic reports itself still, so its look value
 * is mixed from the wall's edges and changes when they do.
 */
#include "game/visuals/wall/BoltGraphic.h"

#include "engine/render/ShapeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/render/SpriteCache.h"
#include "game/visuals/wall/WallGraphic.h"
#include "game/visuals/wall/WallStyle.h"
#include "engine/render/CameraView.h"

namespace topout {

namespace style = wall_style;

namespace {
// Apart from the hold sprites, which are keyed by hold code.
constexpr uint32_t kBoltSprite = 0x10000;
} // namespace

BoltGraphic::BoltGraphic() {
    sortingOrder = style::kBoltOrder;
    rowReach = 0.5f;
}

uint64_t BoltGraphic::Look() const {
    uint64_t look = 0;
    if (wall) {
        const WallGraphic::Extent e = wall->Bounds();
        for (float edge : {e.left, e.bottom, e.right, e.top}) look = engine::MixLook(look, edge);
    }
    return look;
}

void BoltGraphic::Draw(engine::DrawContext& context) {
    const engine::CameraView& view = context.view;
    if (!view.camera) return;
    engine::Vector2 centre;
    float ppu = 0;
    // The place is kept from the first draw that has a camera, so the object must be in position
    // by then; BoltSpawner::SpawnRow sets it as soon as the copy is made.
    if (!placed) {
        where = transform().position();
        placed = true;
    }
    if (wall && !wall->Bounds().Contains(where.x, where.y)) return;
    if (!view.Project(where, centre, ppu) || ppu < style::kFarCellPixels) return;
    const float radius = style::kBoltRadius * ppu;
    if (!view.OnScreen(centre, radius * 2)) return;
    // Every bolt looks the same: one sprite for all of them.
    const engine::SpriteCache::Key key{kBoltSprite, 0, 0};
    context.sprites.Draw(context, key, style::kBoltRadius + style::kBoltRing, centre, ppu,
                      [](engine::DrawContext& into, engine::Vector2 at, float scale) {
                          into.shapes.Circle(at, style::kBoltRadius * scale, style::kBoltInner);
                          into.shapes.Ring(at, style::kBoltRadius * scale, style::kBoltRing * scale,
                                           style::kBolt);
                      });
}

} // namespace topout

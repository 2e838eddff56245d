#include "game/visuals/wall/BoltGraphic.h"

#include "engine/render/ShapeBuilder.h"
#include "engine/scene/Transform.h"
#include "game/visuals/wall/SpriteCache.h"
#include "game/visuals/wall/WallGraphic.h"
#include "game/visuals/wall/WallStyle.h"
#include "game/visuals/wall/WallView.h"

namespace topout {

namespace style = wall_style;

namespace {
// Apart from the hold sprites, which are keyed by hold code.
constexpr uint32_t kBoltSprite = 0x10000;
} // namespace

BoltGraphic::BoltGraphic() { sortingOrder = style::kBoltOrder; }

void BoltGraphic::Draw(engine::DrawContext& context) {
    WallView view;
    if (!WallView::Current(context.screenSize, view)) return;
    engine::Vector2 centre;
    float ppu = 0;
    if (!placed) {
        where = transform().position();
        placed = true;
    }
    if (wall && !wall->Bounds().Contains(where.x, where.y)) return;
    if (!view.Project(where, centre, ppu)) return;
    const float radius = style::kBoltRadius * ppu;
    if (!view.OnScreen(centre, radius * 2)) return;
    // Every bolt looks the same: one sprite for all of them.
    const SpriteCache::Key key{kBoltSprite, 0, 0};
    SpriteCache::Draw(context, key, style::kBoltRadius + style::kBoltRing, centre, ppu,
                      [](engine::DrawContext& into, engine::Vector2 at, float scale) {
                          into.shapes.Circle(at, style::kBoltRadius * scale, style::kBoltInner);
                          into.shapes.Ring(at, style::kBoltRadius * scale, style::kBoltRing * scale,
                                           style::kBolt);
                      });
}

} // namespace topout

#include "engine/render/SpriteCache.h"

#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/Picture.h"
#include "engine/render/ScreenRegions.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace engine {

namespace {

// Drawn at the size it was painted, a sprite is copied texel for texel.
constexpr float kSameSize = 1e-3f;

bool Near(float a, float b, float ratio) { return std::fabs(a - b) <= b * (ratio - 1); }

// Fully transparent texels take the colour of their painted neighbours, so the bilinear filter
// does not pull dark fringes in from their (black) colour at the sprite's soft edge.
void BleedEdges(Picture& picture) {
    const Picture source = picture;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            if (source.At(x, y) >> 24) continue;
            uint32_t r = 0, g = 0, b = 0, n = 0;
            const int near[][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            for (const auto& d : near) {
                const int nx = x + d[0], ny = y + d[1];
                if (nx < 0 || ny < 0 || nx >= picture.width || ny >= picture.height) continue;
                const uint32_t v = source.At(nx, ny);
                if (!(v >> 24)) continue;
                r += v & 0xFF;
                g += (v >> 8) & 0xFF;
                b += (v >> 16) & 0xFF;
                ++n;
            }
            if (n)
                picture.At(x, y) = PackRgba(static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n),
                                                    static_cast<uint8_t>(b / n), 0);
        }
}

} // namespace

SpriteCache::Entry& SpriteCache::Slot(TextureStore& store, const Key& key) {
    auto found = entries.find(key);
    if (found != entries.end()) return found->second;
    Entry entry;
    auto oldest = entries.end();
    if (entries.size() >= kCapacity)
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (it->second.lastFrame != frame &&
                (oldest == entries.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
    if (oldest != entries.end()) {
        // The texture of the sprite used longest ago takes the new picture.
        entry.texture = oldest->second.texture;
        entries.erase(oldest);
    } else {
        entry.texture = store.Create(Picture(1, 1));
    }
    return entries.emplace(key, entry).first->second;
}

uint32_t SpriteCache::Pack(Color c) {
    auto byte = [](float v) {
        const float clamped = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<uint8_t>(std::lround(clamped * 255));
    };
    return PackRgba(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

void SpriteCache::Draw(DrawContext& context, const Key& key, float halfExtent, Vector2 centre,
                       float pixelsPerCell, const Painter& paint) {
    if (!(pixelsPerCell > 0) || !(halfExtent > 0)) return;
    if (std::ceil(2 * halfExtent * pixelsPerCell) + 4 > kMaxSide) {
        paint(context, centre, pixelsPerCell);
        return;
    }

    Entry& entry = Slot(context.textures, key);
    entry.lastUse = ++clock;
    const bool inThisFrame = entry.lastFrame == frame;
    entry.lastFrame = frame;
    const bool painted = entry.version != 0 && context.textures.Version(entry.texture) == entry.version;
    // While the camera zooms, a sprite a few percent off is scaled; once the zoom holds still,
    // it is painted again at exactly the size shown.
    const bool settled = entry.lastAsked == pixelsPerCell;
    entry.lastAsked = pixelsPerCell;
    const bool exact = painted && Near(pixelsPerCell, entry.zoom, 1 + kSameSize);
    if (!painted || (!exact && (settled || !Near(pixelsPerCell, entry.zoom, kZoomStep)))) {
        if (painted && inThisFrame) {
            // Shown at another size already this frame. Made smaller, or a little larger, the
            // picture still looks right, and so does a small one blown up; a large one blown up
            // further would blur, so this one is drawn as shapes instead.
            if (pixelsPerCell > entry.zoom * kZoomStep && 2 * halfExtent * pixelsPerCell > kBlurSide) {
                paint(context, centre, pixelsPerCell);
                return;
            }
        } else {
            Picture* picture = context.textures.Edit(entry.texture);
            if (!picture) return;
            const int side = static_cast<int>(std::ceil(2 * halfExtent * pixelsPerCell)) + 4;
            list.Clear();
            list.clearColor = {0, 0, 0, 0};
            ShapeBuilder shapes(list);
            const Vector2 size{static_cast<float>(side), static_cast<float>(side)};
            const ScreenRegions open = ScreenRegions::WholeScreen(size);
            DrawContext own{list, shapes, context.text, context.textures, size, context.view, open, *this};
            paint(own, {side * 0.5f, side * 0.5f}, pixelsPerCell);
            *picture = Picture(side, side);
            SoftwareRasterizer().Render(list, context.textures, *picture);
            BleedEdges(*picture);
            context.textures.Touch(entry.texture);
            entry.zoom = pixelsPerCell;
            entry.side = side;
            entry.version = context.textures.Version(entry.texture);
        }
    }

    ShapeBuilder& shapes = context.shapes;
    const float feather = shapes.featherWidth();
    // The sprite carries its own soft edges; a rim round the quad would only add triangles.
    shapes.SetFeather(0);
    const float side = static_cast<float>(entry.side);
    if (Near(pixelsPerCell, entry.zoom, 1 + kSameSize)) {
        // On whole pixels, one texel a pixel: the cheapest copy there is, and a crisp one.
        const Vector2 corner{std::round(centre.x - side * 0.5f), std::round(centre.y - side * 0.5f)};
        shapes.TexturedQuad(entry.texture, corner, {side, side});
    } else {
        const float size = side * pixelsPerCell / entry.zoom;
        shapes.TexturedQuad(entry.texture, centre - Vector2{size, size} * 0.5f, {size, size});
    }
    shapes.SetFeather(feather);
}

} // namespace engine

#include "game/visuals/wall/SpriteCache.h"

#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/Picture.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"

#include <cmath>
#include <map>

namespace topout {

namespace {

struct Entry {
    engine::TextureId texture = engine::kWhiteTexture;
    // The pixels a cell it was painted at, and those asked for when it was drawn last.
    float zoom = 0;
    float lastAsked = 0;
    int side = 0;
    uint64_t version = 0;
    uint64_t lastUse = 0;
    // The frame it was last drawn in: a texture already in this frame's draw list must keep
    // its picture until the frame is shown.
    long lastFrame = -1;
};

// The sprites of one texture store in one run; a new store or a new run starts afresh.
struct Cache {
    const engine::TextureStore* store = nullptr;
    uint64_t run = 0;
    uint64_t clock = 0;
    std::map<SpriteCache::Key, Entry> entries;
    engine::DrawList list;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Drawn at the size it was painted, a sprite is copied texel for texel.
constexpr float kSameSize = 1e-3f;

bool Near(float a, float b, float ratio) { return std::fabs(a - b) <= b * (ratio - 1); }

// Fully transparent texels take the colour of their painted neighbours, so the bilinear filter
// does not pull dark fringes in from their (black) colour at the sprite's soft edge.
void BleedEdges(engine::Picture& picture) {
    const engine::Picture source = picture;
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
                picture.At(x, y) = engine::PackRgba(static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n),
                                                    static_cast<uint8_t>(b / n), 0);
        }
}

Entry& Slot(Cache& cache, engine::TextureStore& store, const SpriteCache::Key& key, long frame) {
    auto found = cache.entries.find(key);
    if (found != cache.entries.end()) return found->second;
    Entry entry;
    auto oldest = cache.entries.end();
    if (cache.entries.size() >= SpriteCache::kCapacity)
        for (auto it = cache.entries.begin(); it != cache.entries.end(); ++it)
            if (it->second.lastFrame != frame &&
                (oldest == cache.entries.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
    if (oldest != cache.entries.end()) {
        // The texture of the sprite used longest ago takes the new picture.
        entry.texture = oldest->second.texture;
        cache.entries.erase(oldest);
    } else {
        entry.texture = store.Create(engine::Picture(1, 1));
    }
    return cache.entries.emplace(key, entry).first->second;
}

} // namespace

uint32_t SpriteCache::Pack(engine::Color c) {
    auto byte = [](float v) {
        const float clamped = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<uint8_t>(std::lround(clamped * 255));
    };
    return engine::PackRgba(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

void SpriteCache::Draw(engine::DrawContext& context, const Key& key, float halfExtent, engine::Vector2 centre,
                       float pixelsPerCell, const Painter& paint) {
    if (!(pixelsPerCell > 0) || !(halfExtent > 0)) return;
    if (std::ceil(2 * halfExtent * pixelsPerCell) + 4 > kMaxSide) {
        paint(context, centre, pixelsPerCell);
        return;
    }

    Cache& cache = TheCache();
    const engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    const uint64_t run = rt ? rt->serial() : 0;
    if (cache.store != &context.textures || cache.run != run) {
        cache.entries.clear();
        cache.store = &context.textures;
        cache.run = run;
    }
    const long frame = rt ? rt->time().frameCount : 0;
    Entry& entry = Slot(cache, context.textures, key, frame);
    entry.lastUse = ++cache.clock;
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
            // Shown at another size already this frame: this one is drawn as shapes instead.
            paint(context, centre, pixelsPerCell);
            return;
        }
        engine::Picture* picture = context.textures.Edit(entry.texture);
        if (!picture) return;
        const int side = static_cast<int>(std::ceil(2 * halfExtent * pixelsPerCell)) + 4;
        cache.list.Clear();
        cache.list.clearColor = {0, 0, 0, 0};
        engine::ShapeBuilder shapes(cache.list);
        engine::DrawContext own{cache.list,
                                shapes,
                                context.text,
                                context.textures,
                                {static_cast<float>(side), static_cast<float>(side)}};
        paint(own, {side * 0.5f, side * 0.5f}, pixelsPerCell);
        *picture = engine::Picture(side, side);
        engine::SoftwareRasterizer().Render(cache.list, context.textures, *picture);
        BleedEdges(*picture);
        context.textures.Touch(entry.texture);
        entry.zoom = pixelsPerCell;
        entry.side = side;
        entry.version = context.textures.Version(entry.texture);
    }

    engine::ShapeBuilder& shapes = context.shapes;
    const float feather = shapes.featherWidth();
    // The sprite carries its own soft edges; a rim round the quad would only add triangles.
    shapes.SetFeather(0);
    const float side = static_cast<float>(entry.side);
    if (Near(pixelsPerCell, entry.zoom, 1 + kSameSize)) {
        // On whole pixels, one texel a pixel: the cheapest copy there is, and a crisp one.
        const engine::Vector2 corner{std::round(centre.x - side * 0.5f), std::round(centre.y - side * 0.5f)};
        shapes.TexturedQuad(entry.texture, corner, {side, side});
    } else {
        const float size = side * pixelsPerCell / entry.zoom;
        shapes.TexturedQuad(entry.texture, centre - engine::Vector2{size, size} * 0.5f, {size, size});
    }
    shapes.SetFeather(feather);
}

} // namespace topout

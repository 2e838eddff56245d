#include "game/visuals/scenery/ScenerySky.h"

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenRegions.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/visuals/scenery/SceneryPainter.h"
#include "game/visuals/scenery/SceneryProjection.h"
#include "game/visuals/scenery/SceneryStyle.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace topout {

namespace st = scenery_style;
using engine::Color;
using engine::Vector2;

ScenerySky::ScenerySky() { sortingOrder = st::kSkyOrder; }

void ScenerySky::OnEnable() { ApplyBackdrop(); }

void ScenerySky::LateUpdate() { ApplyBackdrop(); }

// Every frame: the backdrop belongs to whichever scenery is showing.
void ScenerySky::ApplyBackdrop() const {
    engine::Renderer* renderer = gameObject().runtime().renderer();
    if (!renderer || !area) return;
    renderer->backdropTop = area->skyTop;
    renderer->backdropBottom = area->skyHorizon;
}

// Uses the same placement as the sun in Paint, so the two must change together. On a 1000 x 500
// screen, x 0.78 and height 0.36 put the sun 280 pixels right of the horizon's middle and 180
// above it. Without a sun, point is left unwritten.
bool ScenerySky::SunPoint(const engine::Camera& camera, const st::AreaStyle& area, Vector2 screenSize,
                          Vector2& point) {
    if (!(area.sun.radius > 0)) return false;
    const engine::Affine2 sky = SceneryProjection::SkyFrame(camera, screenSize);
    point = sky.Apply({(area.sun.x - 0.5f) * screenSize.x, area.sun.height * screenSize.y});
    return true;
}

namespace {

// Where cloud `i` of the area's sky stands at `time` (sky coordinates) and how large it is.
struct CloudPlace {
    Vector2 centre;
    float width = 0, height = 0;
};

CloudPlace PlaceCloud(const st::CloudStyle& clouds, int i, float t, Vector2 screenSize) {
    const uint32_t seed = 0xC10D + static_cast<uint32_t>(i);
    // Each cloud drifts right and comes round again from the left.
    float across = SceneryPainter::Random(seed, i, 1) * 1.4f + clouds.drift * t;
    across = across - 1.4f * std::floor(across / 1.4f) - 0.2f;
    const float up = clouds.low + (clouds.high - clouds.low) * SceneryPainter::Random(seed, i, 2);
    CloudPlace place;
    place.width = screenSize.x * (0.16f + 0.14f * SceneryPainter::Random(seed, i, 3));
    place.height = place.width * clouds.flatness;
    place.centre = {(across - 0.5f) * screenSize.x, up * screenSize.y};
    return place;
}

// Half the width and height of what a cloud covers round its centre, its soft rim included.
Vector2 CloudReach(const CloudPlace& place) {
    constexpr float rim = 3;
    return {std::max(0.5f * place.width, 0.28f * place.width + 0.75f * place.height) + rim,
            0.8f * place.height + rim};
}

float SunReach(const st::SunStyle& sun, int tier, float screenWidth) {
    return sun.radius * screenWidth * (tier >= 1 ? 3.2f : 1.0f) + 3;
}

// The sky's sun and clouds, each painted once into a picture of its own and moved about as
// that picture. One set for the whole run: a new scene's sky paints into the same textures.
struct SkyPictures : engine::DataAsset {
    std::vector<engine::TextureId> ids;
    // What they were painted for.
    const st::AreaStyle* area = nullptr;
    int tier = -1;
    Vector2 screenSize;
};

} // namespace

void ScenerySky::PaintSun(engine::ShapeBuilder& shapes, Vector2 sun, float r) const {
    if (tier >= 1) {
        // Rings that overlap towards the disc build a soft glow.
        const int rings = tier >= 2 ? 5 : 3;
        for (int i = 0; i < rings; ++i) {
            const float at = static_cast<float>(i) / static_cast<float>(rings - 1);
            Color glow = area->sun.glow;
            glow.a *= 0.55f / static_cast<float>(rings) * 4;
            SceneryPainter::Blob(shapes, sun, {r * (3.2f - 1.9f * at), r * (3.2f - 1.9f * at)}, glow);
        }
    }
    SceneryPainter::Blob(shapes, sun, {r, r}, area->sun.disc);
}

void ScenerySky::PaintCloud(engine::ShapeBuilder& shapes, int i, Vector2 c, float width, float height) const {
    const st::CloudStyle& clouds = area->clouds;
    const uint32_t seed = 0xC10D + static_cast<uint32_t>(i);
    if (tier >= 2)
        SceneryPainter::Blob(shapes, {c.x, c.y - height * 0.12f}, {width * 0.5f, height * 0.32f}, clouds.shade);
    SceneryPainter::Blob(shapes, {c.x, c.y}, {width * 0.5f, height * 0.3f}, clouds.color);
    // Puffs along the top.
    for (int p = 0; p < 3; ++p) {
        const float at = -0.28f + 0.28f * static_cast<float>(p);
        const float r = height * (0.38f + 0.22f * SceneryPainter::Random(seed, p, 4));
        SceneryPainter::Blob(shapes, {c.x + at * width, c.y + height * 0.18f}, {r * 1.25f, r}, clouds.color);
    }
}

void ScenerySky::Draw(engine::DrawContext& context) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !area) return;
    const double time = gameObject().runtime().time().unscaledTime;
    const Vector2 size = context.screenSize;
    const engine::Affine2 sky = SceneryProjection::SkyFrame(*camera, size);
    // Upright, the sky is only moved about on screen: its sun and clouds are shown as the
    // pictures painted of them. A rolled camera sees them painted afresh.
    constexpr float kUpright = 1e-4f;
    const bool upright = std::fabs(sky.a - 1) < kUpright && std::fabs(sky.b) < kUpright &&
                         std::fabs(sky.c) < kUpright && std::fabs(sky.d + 1) < kUpright;
    if (!upright) {
        context.open.ForEach(context.list, 0, size.y, [&] {
            Paint(*camera, context.list, context.shapes, engine::Affine2::Identity(), size, time, false);
        });
        return;
    }
    SkyPictures& pictures = gameObject().runtime().Asset<SkyPictures>("SkyPictures");
    const int clouds = tier >= 1 ? area->clouds.count : 0;
    const bool fresh = pictures.area == area && pictures.tier == tier && pictures.screenSize.x == size.x &&
                       pictures.screenSize.y == size.y;
    if (!fresh) {
        pictures.area = area;
        pictures.tier = tier;
        pictures.screenSize = size;
    }
    // Picture `slot` shows what `paint` draws round (0, 0) in sky coordinates, `reach` each way,
    // with its centre at `at` in sky coordinates.
    auto show = [&](size_t slot, Vector2 at, Vector2 reach, const auto& paint) {
        while (pictures.ids.size() <= slot) pictures.ids.push_back(context.textures.Create(engine::Picture(1, 1)));
        const engine::TextureId id = pictures.ids[slot];
        const int w = 2 * static_cast<int>(std::ceil(reach.x)), h = 2 * static_cast<int>(std::ceil(reach.y));
        const engine::Picture* shown = context.textures.Get(id);
        if (!fresh || !shown || shown->width != w || shown->height != h) {
            engine::DrawList list;
            list.clearColor = {0, 0, 0, 0};
            engine::ShapeBuilder shapes(list);
            shapes.SetFeather(1);
            // Sky coordinates run up; the picture's rows run down from its top.
            shapes.SetTransform({1, 0, 0, -1, w * 0.5f, h * 0.5f});
            paint(shapes);
            engine::Picture picture(w, h);
            engine::SoftwareRasterizer().Render(list, context.textures, picture);
            context.textures.Update(id, std::move(picture));
        }
        const Vector2 centre = sky.Apply(at);
        const Vector2 corner{std::round(centre.x - w * 0.5f), std::round(centre.y - h * 0.5f)};
        const Vector2 extent{static_cast<float>(w), static_cast<float>(h)};
        if (corner.x >= size.x || corner.y >= size.y || corner.x + extent.x <= 0 || corner.y + extent.y <= 0) return;
        context.open.ForEach(context.list, corner.y, corner.y + extent.y,
                             [&] { context.shapes.TexturedQuad(id, corner, extent); });
    };
    const float feather = context.shapes.featherWidth();
    // The pictures carry their own soft edges.
    context.shapes.ResetTransform();
    context.shapes.SetFeather(0);
    if (area->sun.radius > 0) {
        const float r = area->sun.radius * size.x, reach = SunReach(area->sun, tier, size.x);
        show(0, {(area->sun.x - 0.5f) * size.x, area->sun.height * size.y}, {reach, reach},
             [&](engine::ShapeBuilder& shapes) { PaintSun(shapes, {0, 0}, r); });
    }
    for (int i = 0; i < clouds; ++i) {
        const CloudPlace place = PlaceCloud(area->clouds, i, static_cast<float>(time), size);
        show(static_cast<size_t>(i) + 1, place.centre, CloudReach(place), [&](engine::ShapeBuilder& shapes) {
            PaintCloud(shapes, i, {0, 0}, place.width, place.height);
        });
    }
    context.shapes.SetFeather(feather);
}

void ScenerySky::Paint(const engine::Camera& camera, engine::DrawList&, engine::ShapeBuilder& shapes,
                       const engine::Affine2& target, Vector2 screenSize, double time,
                       bool withGradient) const {
    if (!area) return;
    const engine::Affine2 sky = SceneryProjection::SkyFrame(camera, screenSize);
    if (withGradient) {
        shapes.SetTransform(target);
        // A camera that sees the sky upside down sees its gradient upside down too.
        const bool flipped = sky.d > 0;
        shapes.VerticalGradient({0, 0}, screenSize, flipped ? area->skyHorizon : area->skyTop,
                                flipped ? area->skyTop : area->skyHorizon);
    }
    // Sky coordinates: pixels from the middle of the horizon, y up.
    shapes.SetTransform(target * sky);
    const float w = screenSize.x, h = screenSize.y;
    if (area->sun.radius > 0)
        PaintSun(shapes, {(area->sun.x - 0.5f) * w, area->sun.height * h}, area->sun.radius * w);
    if (tier < 1) return;
    for (int i = 0; i < area->clouds.count; ++i) {
        const CloudPlace place = PlaceCloud(area->clouds, i, static_cast<float>(time), screenSize);
        PaintCloud(shapes, i, place.centre, place.width, place.height);
    }
}

} // namespace topout

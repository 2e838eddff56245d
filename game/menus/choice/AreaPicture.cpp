#include "game/menus/choice/AreaPicture.h"

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/visuals/quality/SceneryQuality.h"
#include "game/visuals/scenery/SceneryLayer.h"
#include "game/visuals/scenery/SceneryPainter.h"
#include "game/visuals/scenery/SceneryProjection.h"
#include "game/visuals/scenery/ScenerySky.h"
#include "game/visuals/scenery/SceneryStyle.h"

#include <algorithm>
#include <vector>

namespace topout {

namespace st = scenery_style;

namespace {

// Where the picture is taken from: in front of the wall's foot, a little above the ground,
// so the far layers rise over the near ones.
constexpr engine::Vector3 kEye{3, -0.5f, -9};
constexpr float kFieldOfView = 60;
constexpr float kPitch = -12;

// Still water shows the sky and the layers behind it mirrored: they are drawn through a camera
// turned over about the water's surface (whose picture comes out mirrored left to right, so it
// is drawn mirrored back) into a texture the size of the card, under the water's veil.
engine::TextureId PaintMirror(engine::Runtime& rt, engine::GameObject& stage, const ScenerySky& sky,
                              const std::vector<SceneryLayer*>& behind, const st::LayerStyle& lake,
                              engine::Vector2 size) {
    engine::Renderer* renderer = rt.renderer();
    engine::GameObject& mirror = rt.CreateObject(stage.name + "_Mirror");
    mirror.SetActive(false);
    mirror.transform().localPosition = {kEye.x, 2 * st::kGroundY - kEye.y, kEye.z};
    mirror.transform().localEulerAngles = {-kPitch, 0, 180};
    auto& camera = mirror.AddComponent<engine::Camera>();
    camera.orthographic = false;
    camera.fieldOfView = kFieldOfView;
    const engine::Affine2 unmirror = engine::Affine2::Translate({size.x, 0}) * engine::Affine2::Scale({-1, 1});
    engine::DrawList list;
    engine::ShapeBuilder shapes(list);
    sky.Paint(camera, list, shapes, unmirror, size, 0, true);
    for (const SceneryLayer* layer : behind) layer->Paint(camera, list, shapes, unmirror, size, 0);
    shapes.ResetTransform();
    shapes.Rect({0, 0}, size, lake.extra.a > 0 ? lake.extra : st::kReflectionVeil);
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    const engine::TextureId texture = renderer->textures().Create(engine::Picture(width, height));
    renderer->RenderToTexture(list, texture, width, height);
    rt.Destroy(mirror);
    return texture;
}

// Lays the mirror on the water's rows, and the sun's glitter over it.
void ShowMirror(engine::TextureId mirror, const engine::Camera& camera, const SceneryLayer& lake,
                engine::DrawList& list, engine::ShapeBuilder& shapes, engine::Vector2 size) {
    engine::Affine2 view, end;
    if (!SceneryProjection::LayerView(camera, lake.style->depth, size, view) || !lake.GroundEndView(camera, size, end))
        return;
    const float y0 = std::clamp(view.Apply({0, st::kGroundY}).y, 0.0f, size.y);
    const float y1 = std::clamp(end.Apply({0, st::kGroundY}).y, 0.0f, size.y);
    if (!(y1 > y0)) return;
    shapes.ResetTransform();
    shapes.TexturedQuad(mirror, {0, y0}, {size.x, y1 - y0}, {0, y0 / size.y}, {1, y1 / size.y});
    SceneryFrame frame{list, shapes, engine::Affine2::Identity(), size, view, end, lake.tier, 0};
    engine::Vector2 sun;
    if (lake.area && ScenerySky::SunPoint(camera, *lake.area, size, sun)) frame.sunX = sun.x;
    SceneryPainter(frame, *lake.style).Glitter();
    shapes.ResetTransform();
}

} // namespace

engine::TextureId PaintAreaPicture(engine::Runtime& rt, const std::string& areaID, int width, int height) {
    engine::Renderer* renderer = rt.renderer();
    const st::AreaStyle* area = st::FindArea(areaID);
    if (!renderer || !area || width <= 0 || height <= 0) return engine::kWhiteTexture;

    // The camera and the layers only lend their drawing here: their object stays inactive, so
    // none of them is the main camera, draws on screen or sets the screen's backdrop.
    engine::GameObject& stage = rt.CreateObject("AreaPicture_" + areaID);
    stage.SetActive(false);
    stage.transform().localPosition = kEye;
    stage.transform().localEulerAngles = {kPitch, 0, 0};
    auto& camera = stage.AddComponent<engine::Camera>();
    camera.orthographic = false;
    camera.fieldOfView = kFieldOfView;
    auto& sky = stage.AddComponent<ScenerySky>();
    sky.area = area;
    sky.tier = SceneryQualityTier();

    std::vector<const st::LayerStyle*> shown;
    for (const st::LayerStyle& layer : area->layers)
        if (sky.tier >= layer.minTier) shown.push_back(&layer);

    const engine::Vector2 size{static_cast<float>(width), static_cast<float>(height)};
    engine::DrawList list;
    engine::ShapeBuilder shapes(list);
    sky.Paint(camera, list, shapes, engine::Affine2::Identity(), size, 0, true);
    std::vector<SceneryLayer*> painted;
    engine::TextureId mirror = engine::kWhiteTexture;
    for (size_t i = 0; i < shown.size(); ++i) {
        auto& layer = stage.AddComponent<SceneryLayer>();
        layer.area = area;
        layer.style = shown[i];
        layer.tier = sky.tier;
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (shown[j]->ground.a > 0) {
                layer.groundEndDepth = shown[j]->depth;
                break;
            }
        layer.Paint(camera, list, shapes, engine::Affine2::Identity(), size, 0);
        if (layer.style->kind == st::SceneryKind::Lake && mirror == engine::kWhiteTexture) {
            mirror = PaintMirror(rt, stage, sky, painted, *layer.style, size);
            ShowMirror(mirror, camera, layer, list, shapes, size);
        }
        painted.push_back(&layer);
    }
    const engine::TextureId texture = renderer->textures().Create(engine::Picture(width, height));
    renderer->RenderToTexture(list, texture, width, height);
    // The mirror is in the picture now; its pixels are given back.
    if (engine::Picture* used = mirror != engine::kWhiteTexture ? renderer->textures().Edit(mirror) : nullptr)
        *used = engine::Picture(1, 1);
    rt.Destroy(stage);
    return texture;
}

} // namespace topout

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
#include "game/visuals/scenery/ScenerySky.h"
#include "game/visuals/scenery/SceneryStyle.h"

#include <vector>

namespace topout {

namespace st = scenery_style;

namespace {

// Where the picture is taken from: in front of the wall's foot, a little above the ground,
// so the far layers rise over the near ones.
constexpr engine::Vector3 kEye{3, -0.5f, -9};
constexpr float kFieldOfView = 60;
constexpr float kPitch = -12;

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
    }
    const engine::TextureId texture = renderer->textures().Create(engine::Picture(width, height));
    renderer->RenderToTexture(list, texture, width, height);
    rt.Destroy(stage);
    return texture;
}

} // namespace topout

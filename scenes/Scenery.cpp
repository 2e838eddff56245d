/*
 * Sets up the backdrop behind a wall: a sky, a stack of layers ordered far to near and, where a
 * lake is drawn, its mirror image. The area's style supplies the layers, and the quality tier
 * thins them out before anything is placed. Each finished layer joins a running list, and a lake
 * takes that list as what it mirrors, so the far-to-near order matters. The lake is then captured
 * through a callback into one texture that the run's assets hold between scenes.
 */
#include "scenes/Scenery.h"

#include "engine/core/Log.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Runtime.h"
#include "game/core/AreaIds.h"
#include "game/visuals/scenery/PlanarReflection.h"
#include "game/visuals/scenery/SceneryLake.h"
#include "game/visuals/scenery/SceneryLayer.h"
#include "game/visuals/quality/SceneryQuality.h"
#include "game/visuals/scenery/ScenerySky.h"
#include "game/visuals/scenery/SceneryStyle.h"
#include "game/visuals/scheme/AreaLight.h"
#include "game/visuals/wall/LandingZoneGraphic.h"
#include "game/visuals/wall/WallGraphic.h"
#include "scenes/Wiring.h"

#include <cmath>
#include <limits>
#include <vector>

namespace scenes {

using namespace topout;
namespace st = topout::scenery_style;

namespace {

// The lakes' render target, kept with the run's records.
struct ReflectionTarget : engine::DataAsset {
    // The white texture doubles as the mark for "not made yet".
    engine::TextureId id = engine::kWhiteTexture;
};

// One reflection texture for the whole run: every lake scene draws into the same one again.
engine::TextureId ReflectionTexture(engine::Runtime& rt) {
    engine::Renderer* renderer = rt.renderer();
    if (!renderer) return engine::kWhiteTexture;
    // Taken by reference, so the id assigned on the next line is stored in the asset and found
    // again by the next lake scene.
    engine::TextureId& id = rt.Asset<ReflectionTarget>("ReflectionTarget").id;
    // Made on first use, and again if the renderer no longer knows the stored id. It starts as a
    // single pixel.
    if (id == engine::kWhiteTexture || !renderer->textures().Get(id)) id = renderer->textures().Create(engine::Picture(1, 1));
    return id;
}

engine::GameObject& BuildReflection(engine::Runtime& rt, engine::GameObject& root, SceneryLake& lake) {
    engine::GameObject& cameraObject = Child(rt, &root, "ReflectionCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // The mirror: the still water's surface, level with the foot of the wall.
    engine::GameObject& plane = Child(rt, &root, "LakeReflection");
    plane.transform().localPosition = {0, st::kGroundY, lake.style->depth};
    auto& reflection = plane.AddComponent<PlanarReflection>();
    reflection.reflectionCamera = &camera;
    reflection.reflectionPlane = &plane.transform();
    reflection.outputTexture = ReflectionTexture(rt);
    reflection.copyCameraParamerers = true;
    // The callback holds a reference that can come back empty instead of a bare pointer, so a
    // capture asked for after the lake is gone does nothing.
    engine::Ref<SceneryLake> target = lake.refAs<SceneryLake>();
    reflection.render = [target](const engine::Camera& eye, engine::TextureId texture) {
        if (SceneryLake* l = target.Get()) l->Capture(eye, texture);
    };
    return plane;
}

} // namespace

engine::GameObject* BuildScenery(engine::Runtime& rt, const std::string& areaID) {
    const st::AreaStyle* area = st::FindArea(areaID);
    if (!area) {
        engine::Log::Info("no scenery of its own for " + areaID + "; the alpine one stands in");
        area = st::FindArea(areas::kAlpine);
    }
    // Reached only when the alpine style is missing too. Nothing has been created or tinted yet,
    // so the scene stays as it was.
    if (!area) return nullptr;
    const int tier = SceneryQualityTier();
    // The place's light falls on the wall and the mat already built in the scene.
    const AreaLight light = LightFor(areaID);
    // The light was looked up by the requested identifier, not by the style found above, so an
    // area that borrows the alpine scenery still asks for its own light.
    for (WallGraphic* wall : rt.FindObjectsOfType<WallGraphic>()) wall->light = light.wall;
    for (LandingZoneGraphic* mat : rt.FindObjectsOfType<LandingZoneGraphic>()) mat->light = light.mat;

    engine::GameObject& root = Child(rt, nullptr, "Scenery");
    auto& sky = Child(rt, &root, "Sky").AddComponent<ScenerySky>();
    sky.area = area;
    sky.tier = tier;

    // The layers this tier draws, far to near; each one's ground runs to the next one's.
    std::vector<const st::LayerStyle*> shown;
    // Pointers into the area's own list, not copies: the layers built below keep them as their
    // style.
    for (const st::LayerStyle& layer : area->layers)
        if (tier >= layer.minTier) shown.push_back(&layer);

    std::vector<engine::Ref<SceneryLayer>> behind;
    engine::GameObject* reflection = nullptr;
    for (size_t i = 0; i < shown.size(); ++i) {
        const st::LayerStyle& style = *shown[i];
        // Not-a-number stands for "no ground in front". Otherwise the ground ends at the depth of
        // the next shown layer whose ground is not fully transparent: with ground alphas 1, 0, 1
        // the first layer runs to the depth of the third.
        float groundEnd = std::numeric_limits<float>::quiet_NaN();
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (shown[j]->ground.a > 0) {
                groundEnd = shown[j]->depth;
                break;
            }
        engine::GameObject& object = Child(rt, &root, "Layer" + std::to_string(i));
        SceneryLayer* layer = nullptr;
        if (style.kind == st::SceneryKind::Lake) {
            auto& lake = object.AddComponent<SceneryLake>();
            lake.sky = sky.refAs<ScenerySky>();
            // At this point the list holds the layers before this one, so the lake mirrors what
            // stands behind it and not itself.
            lake.mirrored = behind;
            layer = &lake;
        } else {
            layer = &object.AddComponent<SceneryLayer>();
        }
        layer->area = area;
        layer->style = &style;
        layer->groundEndDepth = groundEnd;
        layer->tier = tier;
        // Counted over the shown layers, so a layer left out by the tier leaves no gap: if the
        // second of three is dropped, the other two get the first order and the one after it.
        layer->sortingOrder = st::kFirstLayerOrder + static_cast<int>(i);
        behind.push_back(layer->refAs<SceneryLayer>());
        // Must follow the assignments above, because the mirror is placed at the depth in the
        // lake's style. The cast holds since this kind was created as a lake. With several lakes,
        // the last one's reflection is returned.
        if (style.kind == st::SceneryKind::Lake) reflection = &BuildReflection(rt, root, static_cast<SceneryLake&>(*layer));
    }
    return reflection;
}

} // namespace scenes

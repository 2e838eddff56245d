#include "engine/render/Renderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/ScreenRegions.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Notes its name when asked to draw, and leaves a mark in the list.
class Marker : public Graphic {
public:
    std::vector<std::string>* drawn = nullptr;
    std::string label;
    void Draw(DrawContext& context) override {
        drawn->push_back(label);
        // Each graphic starts with no transform, whatever the last one left behind.
        EXPECT_EQ(context.shapes.transform().tx, 0);
        context.shapes.SetTransform(Affine2::Translate({100, 100}));
        context.shapes.Rect({0, 0}, {10, 10}, {1, 1, 1, 1});
        EXPECT_EQ(context.screenSize, Vector2(320, 200));
    }
};

TEST(RendererTest, GraphicsDrawInSortingOrderThenCreationOrder) {
    Runtime rt;
    Renderer& renderer = rt.EnableDrawing();
    std::vector<std::string> drawn;
    auto add = [&](const std::string& label, int order) -> Marker& {
        Marker& m = rt.CreateObject(label).AddComponent<Marker>();
        m.drawn = &drawn;
        m.label = label;
        m.sortingOrder = order;
        return m;
    };
    add("front", 10);
    add("back", -5);
    add("middle one", 0);
    add("middle two", 0);
    add("off", 0).SetEnabled(false);
    add("hidden", -10).gameObject().SetActive(false);
    const DrawList& list = renderer.BuildFrame(rt, {320, 200});
    EXPECT_EQ(drawn, (std::vector<std::string>{"back", "middle one", "middle two", "front"}));
    // The backdrop and four graphics' rectangles; the next frame starts afresh.
    const size_t perFrame = list.TriangleCount();
    EXPECT_GT(perFrame, 0u);
    renderer.BuildFrame(rt, {320, 200});
    EXPECT_EQ(renderer.drawList().TriangleCount(), perFrame);
}

TEST(RendererTest, ARunDrawsOnceDrawingIsOn) {
    Runtime rt;
    EXPECT_EQ(rt.renderer(), nullptr);
    Renderer& renderer = rt.EnableDrawing();
    EXPECT_EQ(rt.renderer(), &renderer);
    EXPECT_EQ(&rt.EnableDrawing(), &renderer);
    EXPECT_TRUE(renderer.text().ready());
}

TEST(RendererTest, RenderTargetsAreDrawnInSoftware) {
    Renderer renderer;
    DrawList scene;
    scene.clearColor = {0, 0, 1, 1};
    ShapeBuilder(scene).Rect({0, 0}, {2, 4}, {1, 0, 0, 1});
    const TextureId reflection = renderer.textures().Create(Picture(1, 1));
    const uint64_t version = renderer.textures().Version(reflection);
    renderer.RenderToTexture(scene, reflection, 4, 4);
    const Picture* picture = renderer.textures().Get(reflection);
    ASSERT_EQ(picture->width, 4);
    EXPECT_EQ(picture->At(0, 0), PackRgba(255, 0, 0, 255));
    EXPECT_EQ(picture->At(3, 3), PackRgba(0, 0, 255, 255));
    EXPECT_GT(renderer.textures().Version(reflection), version);
}

// A square on the z = 0 plane round its object, drawn through the frame's view; counts how
// often it is asked to draw.
class Tile : public Graphic {
public:
    int draws = 0;
    bool stays = false;
    uint64_t look = 0;
    Color color{0.8f, 0.3f, 0.2f, 1};
    bool Still() const override { return stays; }
    uint64_t Look() const override { return look; }
    void Draw(DrawContext& context) override {
        ++draws;
        Vector2 centre;
        float ppu = 0;
        if (!context.view.Project(transform().position(), centre, ppu)) return;
        context.shapes.Rect(centre - Vector2{ppu, ppu} * 0.5f, {ppu, ppu}, color);
    }
};

struct ViewRig {
    Runtime rt;
    Renderer renderer;
    Camera* camera = nullptr;
    ViewRig() {
        GameObject& eye = rt.CreateObject("eye");
        eye.tag = "MainCamera";
        camera = &eye.AddComponent<Camera>();
        camera->orthographicSize = 5; // ten rows on a 200 x 200 screen
        eye.transform().localPosition = {0, 0, -10};
    }
    Tile& AddTile(float y, float reach) {
        GameObject& object = rt.CreateObject("tile");
        object.transform().localPosition = {0, y, 0};
        Tile& tile = object.AddComponent<Tile>();
        tile.rowReach = reach;
        return tile;
    }
    // Drawn over a picture of green, as a screen still showing something else would be.
    Picture Frame() {
        Picture picture(200, 200, PackRgba(0, 255, 0, 255));
        SoftwareRasterizer().Render(renderer.BuildFrame(rt, {200, 200}), renderer.textures(), picture);
        return picture;
    }
};

TEST(RendererTest, GraphicsThatStayOnTheirRowsDrawOnlyWhileTheRowsAreOnScreen) {
    ViewRig rig;
    Tile& here = rig.AddTile(0, 0.5f);
    Tile& far = rig.AddTile(50, 0.5f);
    Tile& anywhere = rig.AddTile(50, -1);
    // Reaching down from well above the screen into its top row.
    Tile& tall = rig.AddTile(7, 3);
    rig.Frame();
    EXPECT_EQ(here.draws, 1);
    EXPECT_EQ(far.draws, 0);
    EXPECT_EQ(anywhere.draws, 1) << "graphics that may draw anywhere are always asked";
    EXPECT_EQ(tall.draws, 1);
    rig.camera->transform().localPosition = {0, 50, -10};
    rig.Frame();
    EXPECT_EQ(here.draws, 1);
    EXPECT_EQ(far.draws, 1);
    EXPECT_EQ(tall.draws, 1);
    // Gone graphics leave their rows.
    rig.rt.Destroy(far.gameObject());
    rig.Frame();
    EXPECT_EQ(anywhere.draws, 3);
    // Turned away from the plane, the camera could see any row: all are asked.
    rig.camera->transform().localEulerAngles = {0, 90, 0};
    rig.Frame();
    EXPECT_EQ(here.draws, 2);
}

TEST(RendererTest, StillGraphicsAreShownFromAPictureWhileNothingChanges) {
    ViewRig rig;
    Tile& back = rig.AddTile(0, -1);
    back.stays = true;
    Tile& front = rig.AddTile(1, -1);
    front.sortingOrder = 1;
    const Picture drawn = rig.Frame();
    EXPECT_EQ(back.draws, 1);
    // Held still for a frame: painted into its picture once, then shown from it.
    rig.Frame();
    EXPECT_EQ(back.draws, 2);
    const Picture kept = rig.Frame();
    EXPECT_EQ(back.draws, 2);
    EXPECT_EQ(front.draws, 3) << "graphics that are not still draw every frame";
    EXPECT_EQ(kept.rgba, drawn.rgba) << "the picture shows what drawing would";
    EXPECT_FALSE(rig.renderer.drawList().clearFirst) << "the backdrop and the picture paint every pixel";
    // A new look, or a camera on the move, draws again.
    back.look = 1;
    rig.Frame();
    EXPECT_EQ(back.draws, 3);
    rig.camera->transform().localPosition = {0.5f, 0, -10};
    rig.Frame();
    rig.camera->transform().localPosition = {1, 0, -10};
    rig.Frame();
    EXPECT_EQ(back.draws, 5);
    rig.Frame();
    rig.Frame();
    EXPECT_EQ(back.draws, 6);
}

TEST(RendererTest, WithoutKeptLayersStillGraphicsDrawEveryFrameAndNoPictureIsMade) {
    ViewRig rig;
    rig.renderer.keepStillLayers = false;
    const size_t texturesBefore = rig.renderer.textures().Count();
    Tile& back = rig.AddTile(0, -1);
    back.stays = true;
    const Picture drawn = rig.Frame();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rig.Frame().rgba, drawn.rgba);
    EXPECT_EQ(back.draws, 4);
    EXPECT_EQ(rig.renderer.textures().Count(), texturesBefore) << "no screen-sized picture is kept";
}

// A rectangle of the screen in one colour, still or not; notes the open parts it was given.
class Panel : public Graphic {
public:
    bool stays = false;
    Vector2 at, size;
    Color color{0.2f, 0.4f, 0.9f, 1};
    ScreenRegions open;
    bool Still() const override { return stays; }
    void Draw(DrawContext& context) override {
        open = context.open;
        context.open.ForEach(context.list, 0, context.screenSize.y, [&] { context.shapes.Rect(at, size, color); });
    }
};

TEST(RendererTest, WhatAStillPicturePaintsOpaqueFromSideToSideHidesWhatLiesBehindIt) {
    for (float alpha : {1.0f, 0.5f}) {
        ViewRig rig;
        Panel& sky = rig.rt.CreateObject("sky").AddComponent<Panel>();
        sky.sortingOrder = -1;
        sky.at = {20, 20};
        sky.size = {160, 160};
        Panel& ground = rig.rt.CreateObject("ground").AddComponent<Panel>();
        ground.stays = true;
        ground.at = {0, 120};
        ground.size = {200, 80};
        ground.color.a = alpha;
        const Picture drawn = rig.Frame();
        rig.Frame();
        const Picture kept = rig.Frame();
        EXPECT_EQ(kept.rgba, drawn.rgba) << alpha;
        ASSERT_EQ(sky.open.count, 1);
        // Behind the opaque ground nothing shows; through a see-through one everything does.
        EXPECT_FLOAT_EQ(sky.open.regions[0].bottom, alpha == 1 ? 120 : 200);
        EXPECT_FLOAT_EQ(sky.open.regions[0].top, 0);
        // Moved, the picture is not shown and everything behind it draws again.
        rig.camera->transform().localPosition = {0.5f, 0, -10};
        rig.Frame();
        EXPECT_FLOAT_EQ(sky.open.regions[0].bottom, 200);
    }
}

TEST(RendererTest, WhatTheInterfaceBandsHideIsNotDrawnUnderThemForTheFrameThatToldSo) {
    ViewRig rig;
    Panel& world = rig.rt.CreateObject("world").AddComponent<Panel>();
    world.size = {200, 200};
    Panel& band = rig.rt.CreateObject("band").AddComponent<Panel>();
    band.sortingOrder = 10;
    band.size = {200, 40};
    band.color = {0.1f, 0.1f, 0.1f, 1};
    const Picture whole = rig.Frame();
    auto cut = [&](const DrawList& list, int order) {
        // The top of the clip the panel of that order was drawn with (-1: none).
        for (const DrawCommand& command : list.commands)
            for (uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i)
                if (list.vertices[list.indices[i]].color.r == (order ? 0.1f : 0.2f))
                    return command.clipped ? command.clip.y : -1;
        return -2;
    };
    const long frame = rig.rt.time().frameCount;
    rig.renderer.HideOutside({0, 40}, {200, 200}, 10, frame);
    const DrawList& list = rig.renderer.BuildFrame(rig.rt, {200, 200});
    EXPECT_EQ(cut(list, 0), 38) << "the world stops a little under the band's edge";
    EXPECT_EQ(cut(list, 10), -1) << "the band itself draws whole";
    rig.renderer.HideOutside({0, 40}, {200, 200}, 10, frame);
    EXPECT_EQ(rig.Frame().rgba, whole.rgba) << "the picture is the same";
    // A later frame that is not told draws everything again.
    rig.rt.Frame(1.0 / 60);
    EXPECT_EQ(cut(rig.renderer.BuildFrame(rig.rt, {200, 200}), 0), -1);
}

} // namespace
} // namespace engine

#include "engine/render/Renderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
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

} // namespace
} // namespace engine

/*
 * Checks the painted backdrop behind the climb by building one area at a time in a small runtime
 * and reading back pixels, triangle counts and free screen regions. A rig owns the runtime, its
 * renderer and one camera; its constructor builds the scenery and runs a first frame, and the
 * tests then step time or draw a picture. Graphics are switched off where a test must tell one
 * part's drawing from the rest. Time matters to the sky and water tests, which compare pictures
 * taken before and after a known number of frames.
 */
#include "scenes/Scenery.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "game/climbing/grid/GridData.h"
#include "game/visuals/scenery/PlanarReflection.h"
#include "game/visuals/scenery/SceneryLake.h"
#include "game/visuals/scenery/ScenerySky.h"
#include "engine/render/CameraView.h"
#include "engine/render/ScreenRegions.h"
#include "game/visuals/scenery/SceneryProjection.h"
#include "game/visuals/scenery/SceneryStyle.h"
#include "game/visuals/wall/WallGraphic.h"
#include "tests/engine/ui/UiRasterKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace scenes {
namespace {

namespace st = topout::scenery_style;
// With an orthographic half-height of 6 units, 480 pixels span 12 units, so one unit or wall cell
// is 40 pixels. The pixel numbers in the wall test rest on this.
const engine::Vector2 kScreen{270, 480};

// One area's backdrop behind a climbing camera a few rows up the wall, drawn small.
struct SceneryRig {
    engine::Runtime rt;
    // Members are initialised in the order they are declared, so the runtime must stay above this
    // reference taken from it.
    engine::Renderer& renderer = rt.EnableDrawing();
    engine::Camera* camera = nullptr;

    // The closing frame means a test starts with 1/60 second already run, which counts towards any
    // timing it checks.
    explicit SceneryRig(const std::string& areaID, int quality = 1, bool perspective = false) {
        rt.input.screenSize = kScreen;
        rt.settings().SetInt("Quality", quality);
        engine::GameObject& eye = rt.CreateObject("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().localPosition = {3, 4, -10};
        camera = &eye.AddComponent<engine::Camera>();
        camera->orthographic = !perspective;
        camera->orthographicSize = 6;
        BuildScenery(rt, areaID);
        rt.Frame(1.0 / 60);
    }
    // The small margin keeps rounding in the running sum from adding a frame: 0.2 seconds is 12
    // steps, even if their sum falls a hair short of 0.2.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
            rt.Frame(1.0 / 60);
    }
    ui_test::Pixels Shot() { return ui_test::DrawFrame(renderer, rt, kScreen); }
};

TEST(SceneryTest, EveryAreaShowsItsOwnSkyAboveItsOwnLand) {
    for (const st::AreaStyle& area : st::Areas()) {
        for (bool perspective : {false, true}) {
            SceneryRig rig(std::string(area.areaID), 1, perspective);
            const ui_test::Pixels shot = rig.Shot();
            EXPECT_TRUE(ui_test::Near(shot.At(2, 0), area.skyTop)) << area.areaID;
            // The lowest rows are the area's land or water, not sky.
            const engine::Color low = shot.At(135, 475);
            // The row 475 of 480 is near the bottom, since picture rows count downwards; a match
            // with the horizon colour would mean sky showing where land belongs.
            EXPECT_FALSE(ui_test::Near(low, area.skyHorizon, 0.05f)) << area.areaID;
        }
    }
}

TEST(SceneryTest, AnAreaWithoutScenesOfItsOwnBorrowsTheAlpineOne) {
    // The capture has to stand before the rig, whose constructor already builds the scenery.
    engine::ScopedLogCapture log;
    SceneryRig rig("Moonbase");
    EXPECT_TRUE(ui_test::Near(rig.Shot().At(2, 0), st::FindArea("Alpine")->skyTop));
    EXPECT_EQ(log.sink.Count("no scenery of its own for Moonbase; the alpine one stands in"), 1);
}

TEST(SceneryTest, HigherQualityTiersDrawMoreDetail) {
    for (const st::AreaStyle& area : st::Areas()) {
        size_t triangles[3] = {};
        for (int tier = 0; tier < 3; ++tier) {
            SceneryRig rig(std::string(area.areaID), tier);
            triangles[tier] = rig.renderer.BuildFrame(rig.rt, kScreen).TriangleCount();
        }
        // Strictly fewer at each step, so two tiers that draw the same amount fail as well.
        EXPECT_LT(triangles[0], triangles[1]) << area.areaID;
        EXPECT_LT(triangles[1], triangles[2]) << area.areaID;
    }
}

// Every place with still water: the autumn lake, and the sea below the cliffs.
TEST(SceneryTest, TheSunAndCloudsShowOnScreenAsTheyArePaintedAndDriftOn) {
    for (const st::AreaStyle& area : st::Areas()) {
        SceneryRig rig(std::string(area.areaID), 2, true);
        topout::ScenerySky* sky = rig.rt.FindObjectsOfType<topout::ScenerySky>().front();
        // With the other graphics off, both the pixels and the triangles compared below come from
        // the sky alone.
        for (auto* graphic : rig.rt.FindObjectsOfType<engine::Graphic>())
            if (graphic != sky) graphic->SetEnabled(false);
        sky->SetEnabled(false);
        // The baseline without the sky, subtracted later to leave the sky's own triangles: with
        // three clouds, at most 2 × (3 + 1) = 8.
        const size_t backdrop = rig.renderer.BuildFrame(rig.rt, kScreen).TriangleCount();
        sky->SetEnabled(true);
        std::vector<uint32_t> before;
        for (int look = 0; look < 2; ++look) {
            if (look) rig.Run(4);
            const size_t triangles = rig.renderer.BuildFrame(rig.rt, kScreen).TriangleCount();
            const ui_test::Pixels shot = rig.Shot();
            // The same sky painted afresh, shape by shape.
            engine::DrawList list;
            engine::ShapeBuilder shapes(list);
            // Painted for the runtime's present time, with no step in between, so the clouds stand
            // where they stood in the shot.
            sky->Paint(*rig.camera, list, shapes, engine::Affine2::Identity(), kScreen, rig.rt.time().unscaledTime,
                       true);
            engine::Picture painted(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
            engine::SoftwareRasterizer().Render(list, rig.renderer.textures(), painted);
            // Pictures stand on whole pixels: only the soft rims may differ, and then a little.
            size_t off = 0;
            // A pixel counts once, at its first of three colour bytes more than 24 apart; the top
            // byte is not compared.
            for (size_t i = 0; i < painted.rgba.size(); ++i)
                for (int shift = 0; shift < 24; shift += 8)
                    if (std::abs(static_cast<int>((painted.rgba[i] >> shift) & 0xFF) -
                                 static_cast<int>((shot.rgba[i] >> shift) & 0xFF)) > 24) {
                        ++off;
                        break;
                    }
            // The picture has 270 × 480 = 129,600 pixels, so fewer than 648 may differ.
            EXPECT_LT(off, painted.rgba.size() / 200) << area.areaID;
            // A quad for the sun and one for each cloud.
            EXPECT_LE(triangles - backdrop, 2u * static_cast<size_t>(area.clouds.count + 1)) << area.areaID;
            // The first look has nothing to compare with, and a sky without clouds may stay the
            // same.
            if (look && area.clouds.count > 0) {
                EXPECT_NE(before, shot.rgba) << area.areaID << ": the clouds stood still";
            }
            before = shot.rgba;
        }
    }
}

TEST(SceneryTest, StillWaterMirrorsTheSceneryBehindItOnce0_3SecondsAfterTheStart) {
    int lakes = 0;
    for (const st::AreaStyle& area : st::Areas()) {
        const bool still = std::any_of(area.layers.begin(), area.layers.end(),
                                       [](const st::LayerStyle& l) { return l.kind == st::SceneryKind::Lake; });
        if (!still) continue;
        ++lakes;
        SCOPED_TRACE(std::string(area.areaID));
        SceneryRig rig(std::string(area.areaID));
        auto* reflection = rig.rt.FindObjectOfType<topout::PlanarReflection>();
        auto* lake = rig.rt.FindObjectOfType<topout::SceneryLake>();
        // A failed assert leaves the test here, before either pointer is used.
        ASSERT_TRUE(reflection && lake);
        // A point on the water, halfway between the far shore and the near bank.
        engine::Affine2 far, near;
        // Both views map the same ground point to the screen, one at the lake's depth and one at
        // its near end; the mean of the two heights lies on the water.
        ASSERT_TRUE(topout::SceneryProjection::LayerView(*rig.camera, lake->style->depth, kScreen, far));
        ASSERT_TRUE(lake->GroundEndView(*rig.camera, kScreen, near));
        const float y = (far.Apply({0, st::kGroundY}).y + near.Apply({0, st::kGroundY}).y) / 2;
        const int px = 40, py = static_cast<int>(y);
        const engine::Color plainWater = rig.Shot().At(px, py);

        // Twelve frames after the constructor's one make about 0.217 seconds, still short of 0.3;
        // the nine that follow bring it to about 0.367.
        rig.Run(0.2);
        EXPECT_EQ(reflection->renders(), 0);
        EXPECT_FALSE(lake->captured());
        rig.Run(0.15);
        EXPECT_EQ(reflection->renders(), 1);
        EXPECT_TRUE(lake->captured());
        EXPECT_EQ(lake->captureWidth(), static_cast<int>(kScreen.x)) << "pixel for pixel with the screen";
        rig.Run(1.5);
        EXPECT_EQ(reflection->renders(), 1) << "rendered once";
        EXPECT_FALSE(ui_test::Near(rig.Shot().At(px, py), plainWater, 0.02f)) << "the water shows the reflection";
    }
    // Without this count the test would pass with nothing checked if no area had a lake layer.
    EXPECT_GE(lakes, 2) << "the autumn lake and the sea below the cliffs";
}

TEST(SceneryTest, TheWallLeavesTheBackdropOnlyWhatItDoesNotCover) {
    // 40 pixels a cell: the wall (rows -1.5 to 11, columns -10.5 to 29.5) fills the screen's width.
    SceneryRig rig("Alpine");
    auto& grid = rig.rt.Asset<topout::GridData>("GridData");
    grid.gridDimensions = {7, 10};
    auto& wall = rig.rt.CreateObject("Wall").AddComponent<topout::WallGraphic>();
    // The wall holds a pointer to the grid asset, so the new dimensions set below reach it without
    // rebuilding anything.
    wall.gridData = &grid;
    // Moves the camera, runs a frame and returns the parts of the screen the wall leaves open;
    // when the wall reports no cover, that is the whole screen.
    auto bands = [&rig, &wall](engine::Vector3 eye) {
        rig.camera->transform().localPosition = eye;
        rig.rt.Frame(1.0 / 60);
        float left = 0, top = 0, right = 0, bottom = 0;
        return wall.Cover(engine::CameraView::Of(rig.camera, kScreen), left, top, right, bottom)
                   ? engine::ScreenRegions::Around(kScreen, left, top, right, bottom)
                   : engine::ScreenRegions::WholeScreen(kScreen);
    };
    // Near the top: the sky above the wall's top edge, 3 cells over the middle.
    engine::ScreenRegions open = bands({3, 8, -10});
    ASSERT_EQ(open.count, 1);
    EXPECT_FLOAT_EQ(open.regions[0].top, 0);
    // The top edge at row 11 is 3 cells above the eye at 8, or 120 pixels above the middle; 2
    // pixels of overlap give 122.
    EXPECT_NEAR(open.regions[0].bottom, 240 - 120 + 2, 0.01f) << "reaching just under the wall's soft edge";
    // A short wall seen whole: the sky above it and the ground below its foot.
    grid.gridDimensions = {7, 4};
    open = bands({3, 4, -10});
    ASSERT_EQ(open.count, 2);
    // Four rows put the top edge at row 5, one cell above the eye, and the foot at -1.5, 5.5 cells
    // below it: the open bands end at 202 and begin at 458.
    EXPECT_NEAR(open.regions[0].bottom, 240 - 40 + 2, 0.01f);
    EXPECT_NEAR(open.regions[1].top, 240 + 5.5f * 40 - 2, 0.01f);
    EXPECT_FLOAT_EQ(open.regions[1].bottom, 480);
    // Beside the wall nothing is hidden.
    open = bands({40, 5, -10});
    // The view is 6.75 cells wide, so from column 40 it starts near 36.6, past the wall's end at
    // 29.5.
    ASSERT_EQ(open.count, 1);
    EXPECT_FLOAT_EQ(open.regions[0].bottom, 480);

    // A narrow wall seen square on leaves the strips beside it, the rows in between.
    grid.gridDimensions = {3, 30};
    open = bands({1, 12, -10});
    ASSERT_EQ(open.count, 2);
    EXPECT_FLOAT_EQ(open.regions[0].left, 0);
    // The wall reaches 2.5 cells, or 100 pixels, either side of the middle, so the strips end at
    // 37 and begin at 233.
    EXPECT_NEAR(open.regions[0].right, 135 - 2.5f * 40 + 2, 0.01f);
    EXPECT_NEAR(open.regions[1].left, 135 + 2.5f * 40 - 2, 0.01f);
    EXPECT_FLOAT_EQ(open.regions[1].right, 270);
    EXPECT_FLOAT_EQ(open.regions[1].top, 0);
    EXPECT_FLOAT_EQ(open.regions[1].bottom, 480);

    // In the middle of a tall wall the backdrop draws nothing at all.
    grid.gridDimensions = {7, 30};
    // The eye at row 12 sees rows 6 to 18, all within the wall.
    EXPECT_EQ(bands({3, 12, -10}).count, 0);
    const size_t withScenery = rig.renderer.BuildFrame(rig.rt, kScreen).TriangleCount();
    for (auto* graphic : rig.rt.FindObjectsOfType<engine::Graphic>())
        if (graphic != &wall) graphic->SetEnabled(false);
    // An equal count with everything but the wall switched off shows that the scenery had added no
    // triangles.
    EXPECT_EQ(rig.renderer.BuildFrame(rig.rt, kScreen).TriangleCount(), withScenery);
}

} // namespace
} // namespace scenes

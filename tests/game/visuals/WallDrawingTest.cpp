#include "engine/platform/DeviceCaps.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "game/climbing/grid/HoldMappingTable.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/grid/RouteToGridCreator.h"
#include "game/content/ClimbingData.h"
#include "game/core/EventManager.h"
#include "game/feedback/HoldSelectionUI.h"
#include "game/feedback/RendererFeature.h"
#include "game/visuals/wall/BoltSpawner.h"
#include "game/visuals/wall/ClimbingHoldSpawner.h"
#include "game/visuals/scheme/HoldColorAccesser.h"
#include "game/visuals/wall/LandingZoneGraphic.h"
#include "game/visuals/wall/WallStyle.h"
#include "scenes/WallDressing.h"
#include "tests/game/climbing/ClimbWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace topout {
namespace {

using engine::Color;
using engine::Vector2;

struct Rgb {
    int r, g, b;
};

Rgb Of(Color c) {
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

int Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

std::string Text(Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// A dressed wall drawn in software: 480 x 480 pixels, a flat camera 80 pixels a cell, looking at
// cell (2, 2) unless moved. The route, top row first:
//
//   y=4   1 2 3 4 .      the four plain sizes, and bare wall beside them
//   y=3   . . . . .
//   y=2   5 . 6 . 7      save, top and start
//   y=1   . 3 . 3 .      (1, 1) locked on its left, (3, 1) on its up and down sides
//   y=0   . . . . .
class WallDrawingTest : public ::testing::Test {
protected:
    static constexpr int kSize = 480;
    static constexpr float kCell = 80;

    engine::Runtime rt;
    engine::Renderer& renderer = rt.EnableDrawing();
    engine::Camera* camera = nullptr;
    engine::Picture picture{kSize, kSize};
    engine::GameObject* root = nullptr;
    scenes::WallDressing dressing;

    void SetUp() override {
        // The middle tier: shadows, no grain, so bare plywood has one shade per panel row.
        rt.device().SetQualityLevel(1);
        rt.input.screenSize = {kSize, kSize};
        engine::GameObject& managers = rt.CreateObject("Managers");
        managers.AddComponent<EventManager>();

        auto& editor = rt.Asset<HoldMappingTable>("HoldMapping");
        editor.colorMappings = climb_test::StandardMapping();
        rt.Asset<RouteToGridCreator>("RouteToGridCreator").holdMapping = &editor;
        rt.Asset<GridData>("GridData").gridCreator = &rt.Asset<RouteToGridCreator>("RouteToGridCreator");

        engine::GameObject& cameraObject = rt.CreateObject("Main Camera");
        cameraObject.tag = "MainCamera";
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->orthographicSize = kSize / kCell / 2;
        camera->transform().localPosition = {2, 2, -10};

        root = &rt.CreateObject("Climbing");
        dressing = scenes::BuildWallDressing(rt, *root);

        auto route = std::make_shared<RouteRuntime>(
            climb_test::MakeRoute({"1 2 3 4 .", ". . . . .", "5 . 6 . 7", ". 3 . 3 .", ". . . . ."},
                                  {{1, 1, "1000"}, {3, 1, "0101"}}));
        route->holdColor = 1;
        rt.Asset<ClimbingData>("ClimbingData").routeRuntime = route;
        rt.Asset<GridData>("GridData").CreatePointsFromGymData(*route);
        auto& positions = rt.Asset<PositionData>("PositionData");
        positions.primaryPosition = {0, 4, 0};
        positions.secondaryPosition = {1, 1, 0};
        rt.Frame(1.0 / 60);
        // What the route controller's spawn channel does once the grid is built.
        dressing.holds->OnSpawnVisuals();
        dressing.bolts->SpawnBolts();
        dressing.holdUI->OnRestart(scenes::kHighlightDelay);
    }

    void Shot() {
        const engine::DrawList& list = renderer.BuildFrame(rt, {kSize, kSize});
        engine::SoftwareRasterizer().Render(list, renderer.textures(), picture);
    }

    // The screen pixel of a world point on the wall, for the camera at its current cell.
    Vector2 PixelOf(float x, float y) const {
        const engine::Vector3 eye = camera->transform().localPosition;
        return {kSize / 2.0f + (x - eye.x) * Cell(), kSize / 2.0f - (y - eye.y) * Cell()};
    }
    float Cell() const { return kSize / (2 * camera->orthographicSize); }

    Rgb At(Vector2 p) const {
        const uint32_t v = picture.At(static_cast<int>(p.x), static_cast<int>(p.y));
        return {static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>((v >> 16) & 0xFF)};
    }
    Rgb AtCell(float x, float y, float dx = 0, float dy = 0) const { return At(PixelOf(x + dx, y + dy)); }

    // Pixels of a cell (inside its seams) that differ clearly from the same spot of a bare cell of
    // the same row.
    int Painted(int x, int y, int bareX) const {
        int count = 0;
        const int half = static_cast<int>(Cell() * 0.45f);
        const Vector2 centre = PixelOf(static_cast<float>(x), static_cast<float>(y));
        const Vector2 bare = PixelOf(static_cast<float>(bareX), static_cast<float>(y));
        for (int dy = -half; dy <= half; ++dy)
            for (int dx = -half; dx <= half; ++dx)
                count += Distance(At(centre + Vector2{static_cast<float>(dx), static_cast<float>(dy)}),
                                  At(bare + Vector2{static_cast<float>(dx), static_cast<float>(dy)})) > 60;
        return count;
    }
};

TEST_F(WallDrawingTest, HoldsGrowFromCrimpToJug) {
    Shot();
    const int tiny = Painted(0, 4, 4), small = Painted(1, 4, 4), medium = Painted(2, 4, 4),
              large = Painted(3, 4, 4);
    EXPECT_GT(tiny, 40);
    EXPECT_GT(small, tiny * 3 / 2);
    EXPECT_GT(medium, small * 3 / 2);
    EXPECT_GT(large, medium * 6 / 5);
    // A tiny crimp is wide and low; a medium blob about as tall as wide.
    EXPECT_GT(Distance(AtCell(0, 4, 0.1f, 0), AtCell(4, 4, 0.1f, 0)), 60);
    EXPECT_LT(Distance(AtCell(0, 4, 0, 0.1f), AtCell(4, 4, 0, 0.1f)), 30);
    EXPECT_GT(Distance(AtCell(2, 4, 0, 0.2f), AtCell(4, 4, 0, 0.2f)), 60);
}

TEST_F(WallDrawingTest, AHoldRecolouredOrZoomedIsDrawnAnew) {
    Shot();
    const int before = Painted(2, 4, 4);
    HoldColorAccesser* medium = nullptr;
    for (HoldColorAccesser* paint : rt.FindObjectsOfType<HoldColorAccesser>())
        if (paint->transform().position() == engine::Vector3{1, 1, 0}) medium = paint;
    ASSERT_NE(medium, nullptr);
    medium->SetColor(4);
    Shot();
    EXPECT_LT(Distance(AtCell(1, 1, 0, -0.18f), Of(wall_style::kHoldColors[4].dark)), 20)
        << Text(AtCell(1, 1, 0, -0.18f));
    EXPECT_LT(Distance(AtCell(3, 1, 0, -0.18f), Of(wall_style::kHoldColors[1].dark)), 20)
        << "the other holds keep theirs";

    // Twice as close, in the same frame and in the next ones: four times the pixels.
    camera->orthographicSize /= 2;
    camera->transform().localPosition = {3, 4, -10};
    Shot();
    EXPECT_NEAR(Painted(2, 4, 4) / 4.0, before, before * 0.25) << "drawn in the frame the zoom changed";
    rt.Frame(1.0 / 60);
    rt.Frame(1.0 / 60);
    Shot();
    EXPECT_NEAR(Painted(2, 4, 4) / 4.0, before, before * 0.25);
}

TEST_F(WallDrawingTest, TheWallShowsPlywoodBoltsAndTheRouteColour) {
    Shot();
    // Bare plywood between the bolts, a dark bolt hole at the centre of every bare cell.
    EXPECT_LT(Distance(AtCell(4, 3, 0.3f, 0), Of(wall_style::kPlywood)), 30) << Text(AtCell(4, 3, 0.3f, 0));
    const Rgb bolt = AtCell(4, 3);
    EXPECT_LT(bolt.r + bolt.g + bolt.b, 300) << Text(bolt);
    // The jug in the route's colour (coral) below its hollow.
    const Rgb body = AtCell(3, 4, 0, -0.18f);
    EXPECT_LT(Distance(body, Of(wall_style::kHoldColors[1].dark)), 20) << Text(body);
}

TEST_F(WallDrawingTest, MarkedHoldsCarryTheirTape) {
    Shot();
    const Rgb white{255, 255, 255};
    // Save: a white ring round it.
    EXPECT_LT(Distance(AtCell(0, 2, 0, -0.33f), white), 40) << Text(AtCell(0, 2, 0, -0.33f));
    EXPECT_LT(Distance(AtCell(0, 2, -0.33f, 0), white), 40);
    // Top: a gold star above it, checked tape below.
    EXPECT_LT(Distance(AtCell(2, 2, 0, 0.47f), Of(wall_style::kStar)), 40) << Text(AtCell(2, 2, 0, 0.47f));
    const Rgb tape = AtCell(2, 2, -0.25f, -0.30f);
    EXPECT_TRUE(Distance(tape, white) < 40 || Distance(tape, Of(wall_style::kTapeGold)) < 40) << Text(tape);
    // Start: two white strips below it.
    EXPECT_LT(Distance(AtCell(4, 2, -0.15f, -0.36f), white), 40) << Text(AtCell(4, 2, -0.15f, -0.36f));
    EXPECT_LT(Distance(AtCell(4, 2, 0.15f, -0.36f), white), 40);
    // None of it on a plain medium hold.
    EXPECT_GT(Distance(AtCell(1, 1, 0, -0.33f), white), 100);
}

TEST_F(WallDrawingTest, HighContrastRingsEveryHoldInInkAndPatternsTheRouteColour) {
    const Rgb ink = Of(wall_style::kInk), white{255, 255, 255};
    // Just outside the jug's rim and at the medium hold's middle (the coral route's centre dot).
    auto rim = [&] { return AtCell(3, 4, 0.38f, -0.02f); };
    auto middle = [&] { return AtCell(1, 1); };
    Shot();
    EXPECT_GT(Distance(rim(), ink), 150) << "no outline by default: " << Text(rim());
    EXPECT_GT(Distance(middle(), white), 100) << Text(middle());

    rt.settings().SetString("HighContrast", "True");
    rt.Frame(1.0 / 60);
    Shot();
    EXPECT_LT(Distance(rim(), ink), 40) << Text(rim());
    EXPECT_LT(Distance(middle(), white), 60) << Text(middle());
    // The kinds keep their shapes and markings: the save ring, the start tape.
    EXPECT_LT(Distance(AtCell(0, 2, 0, -0.33f), white), 40);
    EXPECT_LT(Distance(AtCell(4, 2, -0.15f, -0.36f), white), 40);

    rt.settings().SetString("HighContrast", "False");
    rt.Frame(1.0 / 60);
    Shot();
    EXPECT_GT(Distance(rim(), ink), 150) << "switched off again: " << Text(rim());
}

TEST_F(WallDrawingTest, LockMarkersSitOnExactlyTheLockedSides) {
    Shot();
    const Rgb slate = Of(wall_style::Rgb(0x2E3440));
    struct Case {
        int x, y;
        const char* sides; // left, up, right, down
    };
    const Case cases[] = {{1, 1, "1000"}, {3, 1, "0101"}};
    const Vector2 offsets[] = {{-0.32f, 0}, {0, 0.32f}, {0.32f, 0}, {0, -0.32f}};
    for (const Case& c : cases)
        for (int side = 0; side < 4; ++side) {
            const Rgb seen =
                AtCell(static_cast<float>(c.x), static_cast<float>(c.y), offsets[side].x, offsets[side].y);
            SCOPED_TRACE("hold (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") side " +
                         std::to_string(side) + ": " + Text(seen));
            if (c.sides[side] == '1')
                EXPECT_LT(Distance(seen, slate), 30);
            else
                EXPECT_GT(Distance(seen, slate), 200);
        }
}

TEST_F(WallDrawingTest, TheClimbersHoldsAreOverlaidAndTheHoldsSettingHidesIt) {
    // The highlights come half a second after the holds, and take a moment to fade in.
    for (int i = 0; i < 60; ++i)
        rt.Frame(1.0 / 60);
    Shot();
    // Just under the tiny crimp the hands hold: plywood under the overlay.
    const Rgb lit = AtCell(0, 4, 0, -0.1f);
    const Rgb feetLit = AtCell(1, 1, 0, -0.18f);
    const Rgb unused = AtCell(3, 1, 0, -0.18f);

    EventManager::TriggerEvent(EventManager::HOLDS_TOGGLE, false);
    EXPECT_FALSE(rt.Asset<RendererFeature>("HoldHighlights").isActive);
    Shot();
    const Rgb plain = AtCell(0, 4, 0, -0.1f);
    EXPECT_LT(Distance(plain, Of(wall_style::kPlywoodLight)), 40) << Text(plain);
    const Rgb expected{static_cast<int>(std::lround(plain.r + (255 - plain.r) * 0.6)),
                       static_cast<int>(std::lround(plain.g + (255 - plain.g) * 0.6)),
                       static_cast<int>(std::lround(plain.b + (255 - plain.b) * 0.6))};
    EXPECT_LT(Distance(lit, expected), 8) << Text(lit) << " over " << Text(plain);
    // The feet's medium hold is lit too; a hold nobody uses is not.
    EXPECT_GT(Distance(feetLit, AtCell(1, 1, 0, -0.18f)), 60);
    EXPECT_LT(Distance(unused, AtCell(3, 1, 0, -0.18f)), 3);
    EventManager::TriggerEvent(EventManager::HOLDS_TOGGLE, true);
    Shot();
    EXPECT_LT(Distance(AtCell(0, 4, 0, -0.1f), lit), 3);
}

TEST_F(WallDrawingTest, TheWallStandsOnTheLandingMat) {
    engine::GameObject* mat = rt.Find("LandingZone");
    ASSERT_NE(mat, nullptr);
    EXPECT_EQ(mat->tag, "LandingZone");
    camera->transform().localPosition = {2, 0.5f, -10};
    Shot();
    // The foot of the wall is at y = -1.5; the mat's face hangs below it.
    const Rgb face = AtCell(2.3f, -2.0f);
    EXPECT_GT(face.b, face.r + 30) << Text(face);
    EXPECT_LT(Distance(face, Of(wall_style::kMat)), 60) << Text(face);
    EXPECT_LT(Distance(AtCell(2.3f, -1.3f), Of(wall_style::kPlywood)), 40) << Text(AtCell(2.3f, -1.3f));

    // Wall and mat are sized to the 5-wide route: a cell of wall beside it, the mat a little wider.
    const auto* landing = mat->GetComponent<LandingZoneGraphic>();
    EXPECT_EQ(landing->BoundsMin(), (engine::Vector3{-2.1f, -2.7f, -1.4f}));
    EXPECT_EQ(landing->BoundsMax(), (engine::Vector3{6.1f, -1.5f, 0}));
    camera->transform().localPosition = {-1, 2, -10};
    Shot();
    EXPECT_GT(Distance(AtCell(-2, 2), Of(wall_style::kPlywood)), 60) << "no wall beyond its side";
    EXPECT_GT(Distance(AtCell(-3, 2), Of(wall_style::kBoltInner)), 100) << "nor bolts";
    EXPECT_LT(Distance(AtCell(-1, 2, 0.3f, 0), Of(wall_style::kPlywood)), 40);
}

TEST_F(WallDrawingTest, APerspectiveCameraDrawsTheHoldsAtTheirCells) {
    camera->orthographic = false;
    // 60 degrees high from 10 cells away: about 41.6 pixels a cell at the wall.
    Shot();
    const Rgb centre = At({kSize / 2.0f, kSize / 2.0f + 0.2f * 41.6f});
    EXPECT_LT(Distance(centre, Of(wall_style::kHoldColors[1].dark)), 30) << Text(centre);
    const Rgb bare = At({kSize / 2.0f + 41.6f, kSize / 2.0f + 12});
    EXPECT_LT(
        std::min(Distance(bare, Of(wall_style::kPlywood)), Distance(bare, Of(wall_style::kPlywoodLight))), 25)
        << Text(bare);
}

} // namespace
} // namespace topout

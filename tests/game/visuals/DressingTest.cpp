/*
 * Checks what is put on a climbing wall: hold objects with their locks and colours, and the field
 * of bolts behind them. A route is loaded into the grid first, and the spawner then turns the
 * grid's points into objects under its own transform. With a main camera, holds and bolts exist
 * only for the rows near its view and follow it as frames run. A wall seen from far off has no
 * such objects; when far textures are set its holds are drawn as one picture. Spawning again has
 * to replace the old objects and not add to them.
 */
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Runtime.h"
#include "game/climbing/grid/HoldMappingTable.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/grid/RouteToGridCreator.h"
#include "game/content/ClimbingData.h"
#include "game/feedback/LockSwitcher.h"
#include "game/visuals/wall/BoltSpawner.h"
#include "game/visuals/wall/ClimbingHoldSpawner.h"
#include "game/visuals/scheme/ColorHolder.h"
#include "game/visuals/scheme/HoldColorAccesser.h"
#include "game/visuals/wall/HoldGraphic.h"
#include "game/visuals/wall/HoldObjectData.h"
#include "scenes/WallDressing.h"
#include "tests/game/climbing/ClimbWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace topout {
namespace {

using engine::Vector3;

// A runtime with the hold mapping the game ships with, the authored hold objects and a spawner.
class DressingTest : public ::testing::Test {
protected:
    // Declared first, since the references below are initialised from it.
    engine::Runtime rt;
    GridData& grid = rt.Asset<GridData>("grid");
    HoldMappingTable& editor = rt.Asset<HoldMappingTable>("editor");
    RouteToGridCreator& creator = rt.Asset<RouteToGridCreator>("creator");
    ClimbingData& climbing = rt.Asset<ClimbingData>("climbing");
    ColorHolder& colors = rt.Asset<ColorHolder>("colors");
    HoldObjectData& holdObjects = rt.Asset<HoldObjectData>("holdObjects");
    ClimbingHoldSpawner* spawner = nullptr;

    void SetUp() override {
        editor.colorMappings = climb_test::StandardMapping();
        creator.holdMapping = &editor;
        grid.gridCreator = &creator;
        scenes::FillColorHolder(colors);
        // Entry 0 stands for bare wall and makes nothing, so that a hold code can be used directly
        // as an index. Codes 1 to 7 follow, which puts 8 and above past the end.
        holdObjects.holdObjectArray.emplace_back();
        for (int code = 1; code <= 7; ++code)
            holdObjects.holdObjectArray.emplace_back(
                [this, code](engine::Runtime& r) { return scenes::MakeHoldObject(r, code, &colors); });
        // The spawner is wired up but spawns nothing yet: a test loads a route and then calls
        // OnSpawnVisuals itself.
        spawner = &rt.CreateObject("Holds").AddComponent<ClimbingHoldSpawner>();
        spawner->holdObjects = &holdObjects;
        spawner->gridData = &grid;
        spawner->climbingData = &climbing;
    }

    // Rows are given top first, so the last string is row 0 of the grid. This changes only the
    // route and the grid; holds already spawned stay until the next spawn.
    void Load(const std::vector<std::string>& rows, const std::vector<climb_test::LockAt>& locks = {},
              int holdColor = 0) {
        auto route = std::make_shared<RouteRuntime>(climb_test::MakeRoute(rows, locks));
        route->holdColor = holdColor;
        climbing.routeRuntime = route;
        grid.CreatePointsFromGymData(*route);
    }

    // Leaves out children already marked destroyed, so the count is right straight after a
    // respawn, before a frame has run.
    std::vector<engine::GameObject*> LiveHolds() const {
        std::vector<engine::GameObject*> holds;
        for (engine::Transform* child : spawner->transform().children())
            if (!child->gameObject().destroyed()) holds.push_back(&child->gameObject());
        return holds;
    }

    // Null covers both a cell without an entry and an entry whose object is gone.
    engine::GameObject* HoldAt(int x, int y) {
        return spawner->allHolds.At(x, y) ? spawner->allHolds.At(x, y)->Get() : nullptr;
    }
};

TEST_F(DressingTest, EveryPointWithAHoldObjectGetsOneAtItsCell) {
    // Codes 8 and 9 have mapping rows nowhere, and bare wall (0) has no hold object.
    editor.colorMappings.push_back(editor.colorMappings[3]);
    // Code 9 gets a mapping row copied from another code, so it reaches the grid as a hold and is
    // stopped only by the list of hold objects.
    editor.colorMappings.back().holdID = 9;
    Load({"9 . 6", "3 4 5", "1 2 7"});
    spawner->OnSpawnVisuals();
    // Nine cells less the 9 and the bare one leave seven.
    EXPECT_EQ(LiveHolds().size(), 7u);
    EXPECT_EQ(HoldAt(0, 2), nullptr) << "a code beyond the hold objects spawns nothing";
    EXPECT_EQ(HoldAt(1, 2), nullptr);
    ASSERT_NE(HoldAt(1, 1), nullptr);
    EXPECT_EQ(HoldAt(1, 1)->transform().position(), (Vector3{1, 1, 0}));
    EXPECT_EQ(HoldAt(1, 1)->GetComponent<HoldGraphic>()->holdCode, 4);
    EXPECT_EQ(HoldAt(2, 2)->GetComponent<HoldGraphic>()->holdCode, 6);
}

TEST_F(DressingTest, OnATallRouteOnlyTheRowsNearTheViewHaveHoldsAndTheyFollowIt) {
    engine::GameObject& cameraObject = rt.CreateObject("Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 5;  // 11 rows seen
    cameraObject.transform().localPosition = {0, 100, -10};
    // One column of 200 rows, with row 0 then replaced by a different code.
    std::vector<std::string> rows(200, "3");
    rows.back() = "7";
    Load(rows, {}, 2);
    spawner->OnSpawnVisuals();
    // The view covers rows 95 to 105, and a margin of 4 on each side makes it 91 to 109, which is
    // 19 rows.
    EXPECT_EQ(LiveHolds().size(), 19u);
    EXPECT_NE(HoldAt(0, 91), nullptr);
    EXPECT_NE(HoldAt(0, 109), nullptr);
    EXPECT_EQ(HoldAt(0, 90), nullptr);

    cameraObject.transform().localPosition = {0, 20, -10};
    rt.Frame(1.0 / 60);
    rt.Frame(1.0 / 60);
    EXPECT_EQ(LiveHolds().size(), 19u);
    // Around row 20 the window is 11 to 29: the same number of holds, but row 100 must have been
    // given up and row 11 made.
    EXPECT_EQ(HoldAt(0, 100), nullptr);
    ASSERT_NE(HoldAt(0, 11), nullptr);
    EXPECT_EQ(HoldAt(0, 11)->GetComponent<HoldColorAccesser>()->holdColor, 2) << "in the route's colour";
}

TEST_F(DressingTest, ATallWallSeenFromAfarIsOnePictureAndIsDressedASliceAFrameWhenNear) {
    engine::Renderer& renderer = rt.EnableDrawing();
    // At size 150 the view is 300 rows high, so 480 pixels give 1.6 per row; at size 10 it is 20
    // rows high and each gets 24.
    rt.input.screenSize = {480, 480};
    // The far picture needs this asset, which the other tests here leave unset.
    spawner->farTextures = &rt.Asset<FarHoldTextures>("far");
    engine::GameObject& cameraObject = rt.CreateObject("Camera");
    cameraObject.tag = "MainCamera";
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = 150;  // the whole wall, a row under two pixels
    cameraObject.transform().localPosition = {32, 150, -10};
    std::string row = "3";
    for (int x = 1; x < 64; ++x) row += " 3";
    std::vector<std::string> rows(300, row);
    // Each code is one character, so replacing the first one changes the cell at (0, 0).
    rows.back()[0] = '7';
    Load(rows);
    spawner->OnSpawnVisuals();
    EXPECT_TRUE(LiveHolds().empty()) << "no hold object is made for a wall seen from afar";
    // Builds a real frame and looks for a command that draws any level of the far picture; a
    // command without indices draws nothing and does not count.
    const auto drawsFarPicture = [&] {
        const engine::DrawList& list = renderer.BuildFrame(rt, rt.input.screenSize);
        for (const engine::DrawCommand& command : list.commands)
            for (engine::TextureId level : spawner->farTextures->levels)
                if (command.texture == level && command.indexCount > 0) return true;
        return false;
    };
    ASSERT_TRUE(drawsFarPicture());
    // A dab where each hold is, bare wall between them; row 0 at the bottom of the picture.
    const engine::Picture& finest = *renderer.textures().Get(spawner->farTextures->levels.front());
    constexpr int k = ClimbingHoldSpawner::kFarTexelsPerCell;
    ASSERT_EQ(finest.width, 64 * k);
    ASSERT_EQ(finest.height, 300 * k);
    // Picture rows run downwards, so grid row 7 is cell row 299 - 7 = 292 from the top. Alpha is
    // the top byte: the middle of the cell is painted, its corner is clear.
    EXPECT_GT(finest.At(5 * k + k / 2, (299 - 7) * k + k / 2) >> 24, 0u);
    EXPECT_EQ(finest.At(5 * k, (299 - 7) * k) >> 24, 0u);

    // Near again: the middle of the view first, no more than a frame's share at a time, until
    // every row in view has its holds and the picture is no longer drawn.
    camera.orthographicSize = 10;  // rows 140..160 seen, 136..164 with the margin
    rt.Frame(1.0 / 60);
    const size_t firstSlice = LiveHolds().size();
    EXPECT_GT(firstSlice, 0u);
    // The limit may be passed by at most one row of 64 holds.
    EXPECT_LE(firstSlice, static_cast<size_t>(ClimbingHoldSpawner::kHoldsPerFrame + 64));
    // Row 150 is the middle of the view and comes first; row 136, at the edge, still has to wait.
    EXPECT_NE(HoldAt(0, 150), nullptr);
    EXPECT_EQ(HoldAt(0, 136), nullptr);
    for (int i = 0; i < 4; ++i) rt.Frame(1.0 / 60);
    // Rows 136 to 164 are 29 rows of 64, or 1856 holds, all made within five frames.
    EXPECT_EQ(LiveHolds().size(), 29u * 64u);
    EXPECT_NE(HoldAt(63, 136), nullptr);
    EXPECT_NE(HoldAt(0, 164), nullptr);
    EXPECT_FALSE(drawsFarPicture());
}

TEST_F(DressingTest, SpawningAgainLeavesOneHoldPerPoint) {
    Load({"3 3", "7 3"});
    spawner->OnSpawnVisuals();
    // The second spawn finds a full set of holds and has to replace it.
    spawner->OnSpawnVisuals();
    EXPECT_EQ(LiveHolds().size(), 4u);
    rt.Frame(1.0 / 60);
    // This counts across the whole runtime and not just under the spawner, so an old hold left
    // anywhere would show up.
    EXPECT_EQ(rt.FindObjectsOfType<HoldGraphic>().size(), 4u);

    // A smaller route next: the old holds go, the grid of holds shrinks with it.
    Load({"3"});
    spawner->OnSpawnVisuals();
    EXPECT_EQ(LiveHolds().size(), 1u);
    EXPECT_EQ(spawner->allHolds.width(), 1);
}

TEST_F(DressingTest, HoldsShowTheirLocksAndTheRouteColour) {
    // The lock at (1, 1) closes left and right, the one at (0, 0) only down; the last argument is
    // the route's colour index.
    Load({"3 3", "3 4"}, {{1, 1, "1010"}, {0, 0, "0001"}}, 2);
    spawner->OnSpawnVisuals();
    // Left, up, right, down; a hold that never had a lock keeps no list of markers at all.
    auto shown = [&](int x, int y) {
        const auto& sprites = HoldAt(x, y)->GetComponent<LockSwitcher>()->lockSprites;
        std::string sides;
        // The length is checked before indexing, as a hold may have no marker list. A side then
        // counts only if its marker exists and is active.
        for (size_t side = 0; side < 4; ++side)
            sides += side < sprites.size() && sprites[side].Get() && sprites[side]->activeSelf() ? '1' : '0';
        return sides;
    };
    // Counts hidden markers too, unlike the lambda above, which sees only active ones.
    auto markers = [&](int x, int y) { return HoldAt(x, y)->transform().children().size(); };
    EXPECT_EQ(shown(1, 1), "1010");
    EXPECT_EQ(shown(0, 0), "0001");
    EXPECT_EQ(shown(0, 1), "0000");
    EXPECT_EQ(markers(1, 1), 2u) << "markers only on the locked sides";
    EXPECT_EQ(markers(0, 1), 0u) << "a hold without locks carries no markers";
    // Locked another way later: the new side's marker is made, the old one hidden and kept.
    HoldAt(0, 0)->GetComponent<LockSwitcher>()->SetLock({1, 0, 0, 0});
    EXPECT_EQ(shown(0, 0), "1000");
    // The hidden marker for down and the new one for left.
    EXPECT_EQ(markers(0, 0), 2u);
    EXPECT_EQ(HoldAt(1, 0)->GetComponent<HoldGraphic>()->MaterialColor(0),
              colors.holdColors[2].colorHoldDark);
    EXPECT_EQ(HoldAt(1, 0)->GetComponent<HoldColorAccesser>()->holdColor, 2);
}

TEST_F(DressingTest, TheBoltFieldCoversFortyColumnsFromTheRowUnderTheRoute) {
    auto& bolts = rt.CreateObject("Bolts").AddComponent<BoltSpawner>();
    bolts.gridData = &grid;
    // A plain object is enough, since only positions and counts are checked.
    bolts.bolt = [](engine::Runtime& r) { return &r.CreateObject("Bolt"); };
    // The size is set directly, because bolts need the grid's dimensions but no route.
    grid.gridDimensions = {3, 12};
    bolts.SpawnBolts();
    int count = 0;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (engine::Transform* child : bolts.transform().children()) {
        const Vector3 p = child->position();
        ++count;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Columns -10 to 29 are 40 and rows -1 to 11 are 13. The route is only 3 wide, which does not
    // narrow the field.
    EXPECT_EQ(count, 40 * 13);
    EXPECT_EQ(minX, -10);
    EXPECT_EQ(maxX, 29);
    EXPECT_EQ(minY, -1);
    EXPECT_EQ(maxY, 11);

    // Spawned again (the same scene playing a route again): still one field.
    bolts.SpawnBolts();
    // The count below includes every child, so a frame runs first to let the replaced bolts go.
    rt.Frame(1.0 / 60);
    EXPECT_EQ(bolts.transform().children().size(), 40u * 13u);
}

TEST_F(DressingTest, OnATallRouteOnlyTheRowsNearTheViewHaveBoltsAndTheyFollowIt) {
    engine::GameObject& cameraObject = rt.CreateObject("Camera");
    cameraObject.tag = "MainCamera";
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = 5;  // rows 95..105 seen
    cameraObject.transform().localPosition = {10, 100, -10};
    auto& bolts = rt.CreateObject("Bolts").AddComponent<BoltSpawner>();
    bolts.gridData = &grid;
    bolts.bolt = [](engine::Runtime& r) { return &r.CreateObject("Bolt"); };
    grid.gridDimensions = {5, 512};
    // Gives the lowest and highest row that still has a live bolt. Without any, the start values
    // 1e9 and -1e9 come back and match no expected pair.
    const auto rows = [&bolts] {
        float low = 1e9f, high = -1e9f;
        for (engine::Transform* child : bolts.transform().children())
            if (!child->gameObject().destroyed()) {
                low = std::min(low, child->position().y);
                high = std::max(high, child->position().y);
            }
        return std::pair{low, high};
    };
    bolts.SpawnBolts();
    // The same margin of 4 as for the holds: 95 - 4 = 91 and 105 + 4 = 109.
    EXPECT_EQ(rows(), (std::pair{91.0f, 109.0f}));
    EXPECT_EQ(bolts.transform().children().size(), 40u * 19u);

    cameraObject.transform().localPosition = {10, 3, -10};  // down at the start: nothing under row -1
    rt.Frame(1.0 / 60);
    rt.Frame(1.0 / 60);
    // The view of -2 to 8 widens to -6 to 12, and the lower end is cut off at row -1.
    EXPECT_EQ(rows(), (std::pair{-1.0f, 12.0f}));
    cameraObject.transform().localPosition = {10, 520, -10};  // above the top: up to row 511
    rt.Frame(1.0 / 60);
    rt.Frame(1.0 / 60);
    // The view starts at 515 and its margin reaches down to 511, which is just the last of the 512
    // rows.
    EXPECT_EQ(rows(), (std::pair{511.0f, 511.0f}));

    // The whole wall in view, a row a few pixels tall: no bolt could be seen, none is kept; back
    // near the wall they come again.
    camera.orthographicSize = 260;
    cameraObject.transform().localPosition = {10, 256, -10};
    rt.Frame(1.0 / 60);
    rt.Frame(1.0 / 60);
    size_t kept = 0;
    // Adds 1 for each child that is not destroyed.
    for (engine::Transform* child : bolts.transform().children()) kept += !child->gameObject().destroyed();
    EXPECT_EQ(kept, 0u);
    camera.orthographicSize = 5;
    rt.Frame(1.0 / 60);
    rt.Frame(1.0 / 60);
    // Around row 256 the view is 251 to 261, so with the margin 247 to 265.
    EXPECT_EQ(rows(), (std::pair{247.0f, 265.0f}));
}

} // namespace
} // namespace topout

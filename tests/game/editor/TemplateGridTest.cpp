/*
 * Checks the two grids that turn route data into cells. The custom grid unpacks flat hold and lock
 * arrays, filling in whatever is too short. The template grid owns hold objects, finds them by
 * position or by pointer, and builds their scene objects from a table kept by a component in the
 * scene.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/climbing/legacy/Grid.h"
#include "game/climbing/legacy/HoldDB.h"
#include "game/content/ContentRecords.h"
#include "game/editor/CustomGrid.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using engine::Vector4;

TEST(CustomGrid, ReadsTheFlatArraysByColumnAndRow) {
    topout::RouteContent route;
    route.routeData.dimensions = {2, 2};
    route.holdsData.holdArrayFlat = {1, 2, 3, 4};
    route.holdsData.lockArrayFlat = {"1000", "0000", "0000", "0001"};
    topout::CustomGrid grid;
    grid.LoadRoute(route);
    // The arrays run row by row from the bottom, index = y * width + x: (1, 0) is index 1 and
    // holds 2, (0, 1) is index 2 and holds 3.
    EXPECT_EQ(*grid.holdPositions.At(1, 0), 2);
    EXPECT_EQ(*grid.holdPositions.At(0, 1), 3);
    EXPECT_EQ(*grid.lockPositions.At(0, 0), Vector4(1, 0, 0, 0));
    EXPECT_EQ(*grid.lockPositions.At(1, 1), Vector4(0, 0, 0, 1));

    // Without lock strings (and with too few codes) the cells are bare and unlocked.
    route.routeData.dimensions = {3, 2};
    // Four codes now serve six cells; (2, 1) is index 1 * 3 + 2 = 5, past the end, and reads as
    // bare.
    route.holdsData.lockArrayFlat.clear();
    grid.LoadRoute(route);
    EXPECT_EQ(grid.Width(), 3);
    EXPECT_EQ(*grid.holdPositions.At(2, 1), 0);
    EXPECT_EQ(*grid.lockPositions.At(2, 0), Vector4());
}

TEST(TemplateGrid, FindsHoldsByPositionAndByIdentity) {
    topout::Grid grid(3, 2, 4);
    topout::HoldGrid holds(3, 2);
    *holds.At(1, 1) = std::make_unique<topout::Hold>(4);
    // Moving the grid hands over the owning pointers but leaves the holds where they are, so this
    // address remains valid.
    topout::Hold* hold = holds.At(1, 1)->get();
    grid.SetHolds(std::move(holds));
    // The cell is the whole part of the position, so (1.7, 1.2) is cell (1, 1); rounding would
    // give column 2.
    EXPECT_EQ(grid.GetHoldAtGridPos({1.7f, 1.2f}), hold);
    EXPECT_EQ(grid.GetHoldAtGridPos({3, 0}), nullptr) << "(width, 0) lies outside";
    EXPECT_EQ(grid.GetHoldAtGridPos({0, 0}), nullptr);
    EXPECT_TRUE(grid.ContainsHold(hold));
    topout::Hold stranger(4);
    EXPECT_FALSE(grid.ContainsHold(&stranger));
    // Columns run from 0 up to but not including the width. At -0.5 the position must be refused
    // before it is cut to a whole number, which would make it 0.
    EXPECT_FALSE(grid.ContainsPosition({3, 0}));
    EXPECT_TRUE(grid.ContainsPosition({2.5f, 0}));
    EXPECT_FALSE(grid.ContainsPosition({-0.5f, 0}));
    grid.SetGridType(false);
    EXPECT_TRUE(grid.CheckForDualGrid());
}

TEST(TemplateGrid, SpawnsHoldsFromTheLevelBuilderTable) {
    engine::Runtime rt;
    auto& db = rt.CreateObject("LevelBuilder").AddComponent<topout::HoldDB>();
    db.types = {topout::HoldType::boulderHold};
    // Types and templates are matched by index, so a hold type missing from the first list gets no
    // object.
    db.templates = {[](engine::Runtime& r) { return &r.CreateObject("jug"); }};
    topout::Grid grid(2, 1, 0);
    topout::HoldGrid holds(2, 1);
    for (int x = 0; x < 2; ++x) {
        *holds.At(x, 0) = std::make_unique<topout::Hold>(0);
        holds.At(x, 0)->get()->SetWorldPosition({static_cast<float>(x), 0});
    }
    holds.At(1, 0)->get()->holdType = topout::HoldType::slackline; // no template for it
    grid.SetHolds(std::move(holds));
    // The holds must be handed over first, since this walks the grid's own cells.
    grid.InstantiateHolds();
    const topout::Hold* jug = grid.GetHoldAtGridPos({0, 0});
    ASSERT_NE(jug->holdObject, nullptr);
    EXPECT_EQ(jug->holdObject->name, "jug");
    EXPECT_EQ(grid.GetHoldAtGridPos({1, 0})->holdObject, nullptr);
}

} // namespace

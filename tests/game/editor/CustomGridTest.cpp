/*
 * Checks how a route's flat hold and lock arrays are laid out as a grid of columns and rows, also
 * when the arrays are too short for it.
 */
#include "game/content/ContentRecords.h"
#include "game/editor/CustomGrid.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector4;

TEST(CustomGrid, ReadsTheFlatArraysByColumnAndRow) {
    topout::RouteContent route;
    route.routeData.dimensions = {2, 2};
    route.holdsData.holdArrayFlat = {1, 2, 3, 4};
    route.holdsData.lockArrayFlat = {"1000", "0000", "0000", "0001"};
    topout::CustomGrid grid;
    grid.LoadRoute(route);
    // The index is y * width + x: (1, 0) is entry 1, code 2, and (0, 1) is entry 2, code 3.
    EXPECT_EQ(*grid.holdPositions.At(1, 0), 2);
    EXPECT_EQ(*grid.holdPositions.At(0, 1), 3);
    EXPECT_EQ(*grid.lockPositions.At(0, 0), Vector4(1, 0, 0, 0));
    EXPECT_EQ(*grid.lockPositions.At(1, 1), Vector4(0, 0, 0, 1));

    // Without lock strings (and with too few codes) the cells are bare and unlocked.
    route.routeData.dimensions = {3, 2};
    route.holdsData.lockArrayFlat.clear();
    grid.LoadRoute(route);
    EXPECT_EQ(grid.Width(), 3);
    // Entry 1 * 3 + 2 = 5 lies past the four codes given.
    EXPECT_EQ(*grid.holdPositions.At(2, 1), 0);
    EXPECT_EQ(*grid.lockPositions.At(2, 0), Vector4());
}

} // namespace

/*
 * Builds grids from a route's flat hold and lock arrays and checks what the look-ups answer, then
 * checks the reader of the JSON hold mapping. CreatePointsFromGymData takes the route, the
 * RouteToGridCreator turns each hold code into a Point through the mapping table, and the lock
 * strings become vectors beside them. A look-up outside the built cells answers null, a zero lock
 * or false. ParseHoldMapping either replaces the caller's rows or, on an error, leaves them as
 * they were. The last test covers the boulders' camera record.
 */
#include "tests/game/climbing/ClimbWorld.h"

#include "engine/scene/GameObject.h"
#include "game/climbing/legacy/BoulderData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace climb_test {
namespace {

using engine::Vector2;
using engine::Vector4;
using topout::GridData;
using topout::Point;
using topout::RouteRuntime;
using topout::RouteToGridCreator;

// The grid model alone: a mapping table, a builder and the grid.
class GridTest : public ::testing::Test {
protected:
    // The grid refers to the creator and the creator to the table. Members are destroyed in
    // reverse order of declaration, so this order keeps each one alive for as long as something
    // refers to it.
    topout::HoldMappingTable editor;
    RouteToGridCreator creator;
    GridData grid;

    void SetUp() override {
        editor.colorMappings = StandardMapping();
        creator.holdMapping = &editor;
        grid.gridCreator = &creator;
    }
};

TEST_F(GridTest, PointsComeFromTheFirstMappingRowOfTheirCode) {
    // 3 x 2, bottom row first: 1 2 3 / 4 7 6.
    RouteRuntime route = MakeRoute({"4 7 6", "1 2 3"});
    // The copy keeps its code and changes only the difficulty to 0.01, so reading back 0.5 below
    // shows which of the two rows was used.
    topout::ColorToPoint shadow = editor.colorMappings[2];
    shadow.difficulty = 0.01f;
    editor.colorMappings.push_back(shadow); // a second row for code 2 is never read
    grid.CreatePointsFromGymData(route);

    const Point* p = grid.GetPointAt({1, 0, 0});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pointTypeID, 2);
    EXPECT_FLOAT_EQ(p->difficulty, 0.5f);
    EXPECT_EQ(p->position, Vector2(1, 0));
    // The upper row is "4 7 6", so column 1 of row 1 holds code 7, a save point, and column 2
    // holds code 6, an end point.
    EXPECT_EQ(grid.GetPointAt({1, 1, 0})->typeOfPoint, topout::PointType::savePoint);
    EXPECT_EQ(grid.GetPointAt({2, 1, 0})->typeOfPoint, topout::PointType::endPoint);
    // Positions are truncated to their cell.
    EXPECT_EQ(grid.GetPointAt({2.9f, 1.2f, 0}), grid.GetPointAt({2, 1, 0}));
    EXPECT_EQ(grid.gridDimensions, Vector2(3, 2));
    EXPECT_EQ(grid.gridOrigin, Vector3::Zero());
}

TEST_F(GridTest, LookUpsOutsideTheGridNeverFail) {
    grid.CreatePointsFromGymData(MakeRoute({"4 4 4", "4 4 4"}, {{0, 0, "1111"}}));
    // The cells run from 0 to 2 across and 0 to 1 up, so the whole-number cases lie just past each
    // edge. Converting NaN or infinity to an integer is undefined in C++, so a look-up has to test
    // the float before it casts.
    const Vector3 outside[] = {{-1, 0, 0},   {3, 0, 0},   {0, 2, 0},       {0, -1, 0},
                               {1e9f, 0, 0}, {NAN, 0, 0}, {0, INFINITY, 0}};
    for (const Vector3& p : outside) {
        EXPECT_EQ(grid.GetPointAt(p), nullptr) << p.x << "," << p.y;
        EXPECT_EQ(grid.GetLockAt(p), Vector4()) << p.x << "," << p.y;
        EXPECT_FALSE(grid.PointIsClimbable(p));
        EXPECT_EQ(grid.GetPointRefAt(p), nullptr);
    }
    // Truncation is toward zero: -0.5 is still column 0.
    EXPECT_NE(grid.GetPointAt({-0.5f, 0, 0}), nullptr);
}

TEST_F(GridTest, UnmappedCodesLeaveEmptyCellsAndBareWallIsNotClimbable) {
    // Code 9 has no mapping row and gives no Point at all, while code 0 gives a Point that is not
    // climbable. Callers of GetPointAt must therefore handle null as well as a point that cannot
    // be held.
    grid.CreatePointsFromGymData(MakeRoute({"9 0 4"}));
    EXPECT_EQ(grid.GetPointAt({0, 0, 0}), nullptr);
    EXPECT_FALSE(grid.PointIsClimbable({0, 0, 0}));
    ASSERT_NE(grid.GetPointAt({1, 0, 0}), nullptr);
    EXPECT_FALSE(grid.PointIsClimbable({1, 0, 0}));
    EXPECT_TRUE(grid.PointIsClimbable({2, 0, 0}));
}

TEST_F(GridTest, ClimbableLookUpIsRelativeToTheOrigin) {
    grid.CreatePointsFromGymData(MakeRoute({". 4"}));
    // The origin is subtracted at look-up time, with no rebuild. Position 0 becomes 0 - (-1) =
    // column 1, which holds the 4, and position 1 becomes column 2, past the end of a grid two
    // cells wide.
    grid.gridOrigin = {-1, 0, 0};
    EXPECT_TRUE(grid.PointIsClimbable({0, 0, 0}));
    EXPECT_FALSE(grid.PointIsClimbable({1, 0, 0}));
    // The point look-up ignores the origin.
    ASSERT_NE(grid.GetPointAt({1, 0, 0}), nullptr);
    EXPECT_TRUE(grid.GetPointAt({1, 0, 0})->isClimbable);
}

// One row of the lock table. The first four characters become x, y, z and w and guard the left,
// upper, right and lower side in that order. Missing characters count as 0, so "10" decodes to (1,
// 0, 0, 0), and those after the fourth are dropped, so "000110" decodes to (0, 0, 0, 1).
struct LockCase {
    const char* lock;
    // Values other than 0 and 1 are kept as decoded: "a000" gives -1 and "2000" gives 2. Neither
    // refuses a move, because a side is closed only when its number is exactly 1.
    Vector4 decoded;
    // Which arrivals are refused: from the left, from above, from the right, from below.
    bool refuses[4];
};

// ClimbWorld already brings the gtest base class, so only the parameter interface is added.
// TestWithParam would bring in a second ::testing::Test.
class LockStrings : public ClimbWorld, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockStrings, DecodeAndRefuseOnlyTheSidesEqualToOne) {
    const LockCase& c = GetParam();
    // The centre and its four neighbours are holds, so a refused move can only be due to the lock
    // on the centre.
    Load(MakeRoute({". 4 .", "4 4 4", ". 4 ."}, {{1, 1, c.lock}}));
    EXPECT_EQ(grid.GetLockAt({1, 1, 0}), c.decoded);
    const Vector3 target{1, 1, 0};
    // The order must match refuses[]: left, above, right, below. Rows count upwards, so above is y
    // = 2.
    const Vector3 from[4] = {{0, 1, 0}, {1, 2, 0}, {2, 1, 0}, {1, 0, 0}};
    for (int side = 0; side < 4; ++side)
        EXPECT_EQ(mc->MoveIsAllowed(from[side], target), !c.refuses[side]) << "side " << side;
    // The cell itself (no direction) matches no side.
    EXPECT_TRUE(mc->MoveIsAllowed(target, target));
}

// The first six rows cover no side, each side alone and all four together. The others hold text of
// another length or with characters beyond 0 and 1.
INSTANTIATE_TEST_SUITE_P(Table, LockStrings,
                         ::testing::Values(LockCase{"0000", {0, 0, 0, 0}, {false, false, false, false}},
                                           LockCase{"1000", {1, 0, 0, 0}, {true, false, false, false}},
                                           LockCase{"0100", {0, 1, 0, 0}, {false, true, false, false}},
                                           LockCase{"0010", {0, 0, 1, 0}, {false, false, true, false}},
                                           LockCase{"0001", {0, 0, 0, 1}, {false, false, false, true}},
                                           LockCase{"1111", {1, 1, 1, 1}, {true, true, true, true}},
                                           LockCase{"10", {1, 0, 0, 0}, {true, false, false, false}},
                                           LockCase{"a000", {-1, 0, 0, 0}, {false, false, false, false}},
                                           LockCase{"2000", {2, 0, 0, 0}, {false, false, false, false}},
                                           LockCase{"", {0, 0, 0, 0}, {false, false, false, false}},
                                           LockCase{"000110", {0, 0, 0, 1}, {false, false, false, true}}));

TEST_F(GridTest, RouteWithoutLockDataHasNoLocks) {
    RouteRuntime route = MakeRoute({"4 4", "4 4"});
    route.holds.lockArrayFlat.clear();
    grid.CreatePointsFromGymData(route);
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            EXPECT_EQ(grid.GetLockAt({float(x), float(y), 0}), Vector4());
    // With an empty array there is no index to read, so the text for an unlocked cell comes back.
    EXPECT_EQ(RouteToGridCreator::GetLockType({}, 1, 1, 2), "0000");
}

TEST_F(GridTest, ShortFlatArraysReadAsBareWallWithoutLocks) {
    RouteRuntime route = MakeRoute({"4 4 4", "4 4 4"}, {{0, 0, "1000"}, {2, 1, "0001"}});
    // Cells are stored row by row from the bottom, three to a row. Indices 0 to 3 remain, which is
    // the bottom row plus cell (0, 1). Cell (2, 1) has index 2 + 1 x 3 = 5 and reads as code 0, a
    // mapped point that cannot be climbed.
    route.holds.holdArrayFlat.resize(4); // the top row is cut after its first cell
    // Only the lock of cell (0, 0) is left, so the "0001" set on cell (2, 1) is lost and reads as
    // no lock.
    route.holds.lockArrayFlat.resize(1);
    grid.CreatePointsFromGymData(route);
    EXPECT_TRUE(grid.PointIsClimbable({0, 1, 0}));
    ASSERT_NE(grid.GetPointAt({2, 1, 0}), nullptr);
    EXPECT_EQ(grid.GetPointAt({2, 1, 0})->pointTypeID, 0);
    EXPECT_EQ(grid.GetLockAt({0, 0, 0}), Vector4(1, 0, 0, 0));
    EXPECT_EQ(grid.GetLockAt({2, 1, 0}), Vector4());
    // Coordinates 5 and 5 at width 3 give index 5 + 5 x 3 = 20, far past the two entries. That and
    // a negative coordinate both answer code 0.
    EXPECT_EQ(RouteToGridCreator::GetHoldType({4, 4}, 5, 5, 3), 0);
    EXPECT_EQ(RouteToGridCreator::GetHoldType({4, 4}, -1, 0, 3), 0);
}

TEST_F(GridTest, DimensionsComeFromTheRouteAndOddOnesDoNotBreakTheBuild) {
    RouteRuntime route = MakeRoute({"4 4 4", "4 4 4"});
    route.holds.dimensions = {1, 1}; // ignored: the route's own dimensions count
    grid.CreatePointsFromGymData(route);
    EXPECT_TRUE(grid.PointIsClimbable({2, 1, 0}));

    // Fractional sizes truncate; the stored dimensions stay as given and the look-ups keep to
    // the cells that were built.
    route.dimensions = {2.7f, 1.5f};
    grid.CreatePointsFromGymData(route);
    EXPECT_EQ(grid.gridDimensions, Vector2(2.7f, 1.5f));
    EXPECT_TRUE(grid.PointIsClimbable({1, 0, 0}));
    EXPECT_FALSE(grid.PointIsClimbable({2, 0, 0}));
    EXPECT_FALSE(grid.PointIsClimbable({1, 1, 0}));
    // 2.5 and 1.2 are below the stored 2.7 and 1.5 but truncate to column 2 and row 1, while only
    // columns 0 and 1 of row 0 were built. Checking against gridDimensions alone would let this
    // through.
    EXPECT_EQ(grid.GetPointAt({2.5f, 1.2f, 0}), nullptr);

    // The limits are 64 across and 512 up, each checked by itself: 65 x 10 is refused with only
    // 650 cells, while 64 x 512 is built with 32768. 100000 x 100000 would also overflow a 32-bit
    // cell count.
    const Vector2 broken[] = {{-3, 2},       {3, -1},        {0, 0},          {NAN, 2},
                              {3, INFINITY}, {1e30f, 1e30f}, {100000, 100000},
                              {5, 100000},   {65, 10},       {10, 513}};
    for (const Vector2& d : broken) {
        route.dimensions = d;
        // The same grid held a good build before the loop, so a refused route must also clear what
        // was there. Otherwise look-ups would keep answering from the earlier route.
        grid.CreatePointsFromGymData(route);
        EXPECT_EQ(grid.climbablePoints.width() * grid.climbablePoints.height(), 0) << d.x << "x" << d.y;
        EXPECT_EQ(grid.GetPointAt({0, 0, 0}), nullptr);
        EXPECT_EQ(grid.GetLockAt({0, 0, 0}), Vector4());
    }
    // The capture starts after the loop above, whose refused sizes would otherwise add to the
    // count.
    engine::ScopedLogCapture log;
    route.dimensions = {5, 100000};
    grid.CreatePointsFromGymData(route);
    EXPECT_EQ(log.sink.Count("route test_route is too large to build"), 1);
    // The hold array still has only six entries. The size of the build follows the dimensions, and
    // the cells without an entry read as bare wall.
    route.dimensions = {64, 512};  // the largest route is built
    grid.CreatePointsFromGymData(route);
    EXPECT_EQ(grid.climbablePoints.width() * grid.climbablePoints.height(), 64 * 512);
}

TEST_F(GridTest, PointsKeepTheirIdentityAcrossARebuild) {
    grid.CreatePointsFromGymData(MakeRoute({"2 2"}));
    // Holding this reference keeps the old point alive, so its address cannot be reused by the
    // rebuild and the inequality below is a real test of identity.
    const topout::PointRef first = grid.GetPointRefAt({0, 0, 0});
    EXPECT_EQ(first, grid.GetPointRefAt({0, 0, 0}));
    EXPECT_EQ(first.get(), grid.GetPointAt({0, 0, 0}));
    // Both cells have code 2, yet each has its own point. Identity belongs to the cell, not to the
    // code.
    EXPECT_NE(first, grid.GetPointRefAt({1, 0, 0}));

    grid.CreatePointsFromGymData(MakeRoute({"2 2"}));
    // The old point lives on for its holder and is never the new grid's point.
    EXPECT_NE(first, grid.GetPointRefAt({0, 0, 0}));
    EXPECT_EQ(first->pointTypeID, 2);
}

TEST(GridWithoutBuilder, LogsAndBuildsLocksOnly) {
    engine::ScopedLogCapture log;
    GridData grid;
    // Points need the creator's mapping table, but locks are decoded without it, so the lock on
    // cell (1, 0) is still there.
    grid.CreatePointsFromGymData(MakeRoute({"4 4"}, {{1, 0, "0001"}}, "lonely"));
    EXPECT_EQ(grid.GetPointAt({0, 0, 0}), nullptr);
    EXPECT_EQ(grid.GetLockAt({1, 0, 0}), Vector4(0, 0, 0, 1));
    EXPECT_TRUE(log.sink.Contains("GridData has no grid creator: route lonely has no holds"));
}

// ---------------------------------------------------------------- the hold mapping resource

std::string ReadAsset(const std::string& name) {
    // Returns an empty string when the file cannot be opened, so a wrong path shows up in the
    // caller's parse check.
    std::ifstream in(std::string(TOPOUT_ASSETS_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HoldMapping, PackagedTableIsTheOneTheRulesAreWrittenFor) {
    std::vector<topout::ColorToPoint> rows;
    std::string error;
    ASSERT_TRUE(topout::ParseHoldMapping(ReadAsset("holdMapping.json"), rows, error)) << error;
    const auto expected = StandardMapping();
    // The loop indexes both lists, so the sizes must agree first. Row order matters too, since the
    // first row of a code is the one that counts.
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].holdID, expected[i].holdID);
        EXPECT_EQ(rows[i].type, expected[i].type);
        EXPECT_FLOAT_EQ(rows[i].difficulty, expected[i].difficulty);
        EXPECT_EQ(rows[i].isClimbable, expected[i].isClimbable);
    }
}

// Only holdID is required. The second row gives nothing else and ends up not climbable with
// difficulty 1, and the unknown member "extra" is passed over without an error.
TEST(HoldMapping, ReadsEveryMemberAndDefaultsTheAbsentOnes) {
    std::vector<topout::ColorToPoint> rows;
    std::string error;
    ASSERT_TRUE(topout::ParseHoldMapping(
        R"([{"color":{"r":1,"g":0.5,"b":0,"a":0.25},"type":2,"difficulty":0.3,"isClimbable":true,
             "holdID":5,"scenicDirection":3,"lockType":1,"extra":"ignored"},{"holdID":9}])",
        rows, error))
        << error;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].color, engine::Color(1, 0.5f, 0, 0.25f));
    EXPECT_EQ(rows[0].type, topout::PointType::savePoint);
    EXPECT_FLOAT_EQ(rows[0].difficulty, 0.3f);
    EXPECT_TRUE(rows[0].isClimbable);
    EXPECT_EQ(rows[0].holdID, 5);
    EXPECT_EQ(rows[0].scenicDirection, 3);
    EXPECT_EQ(rows[0].lockType, 1);
    EXPECT_EQ(rows[1].holdID, 9);
    EXPECT_FALSE(rows[1].isClimbable);
    EXPECT_FLOAT_EQ(rows[1].difficulty, 1);
}

TEST(HoldMapping, ErrorsNameTheRowAndTheMemberAndKeepTheOldRows) {
    // Rows are numbered from 0, so the second entry is reported as row 1. "Out of range" is about
    // the target type: 99999999999 is more than a 32-bit integer holds, and 1e39 is more than a
    // float holds.
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "holdMapping: must be an array of rows"},
        {"[{\"holdID\":1},", "holdMapping: not valid JSON"},
        {"[{\"holdID\":1}, 3]", "holdMapping row 1: must be an object"},
        {"[{\"type\":0}]", "holdMapping row 0: \"holdID\" is missing"},
        {"[{\"holdID\":\"1\"}]", "holdMapping row 0: \"holdID\" must be a whole number"},
        {"[{\"holdID\":1.5}]", "holdMapping row 0: \"holdID\" must be a whole number"},
        {"[{\"holdID\":1},{\"holdID\":2,\"difficulty\":\"hard\"}]",
         "holdMapping row 1: \"difficulty\" must be a number"},
        {"[{\"holdID\":1,\"isClimbable\":1}]", "holdMapping row 0: \"isClimbable\" must be true or false"},
        {"[{\"holdID\":1,\"type\":7}]", "holdMapping row 0: \"type\" must be 0 to 4"},
        {"[{\"holdID\":1,\"color\":{\"r\":\"red\"}}]", "holdMapping row 0 color: \"r\" must be a number"},
        {"[{\"holdID\":1,\"color\":[1,0,0,1]}]", "holdMapping row 0: \"color\" must be an object"},
        {"[{\"holdID\":99999999999}]", "holdMapping row 0: \"holdID\" is out of range"},
        {"[{\"holdID\":1,\"difficulty\":1e39}]", "holdMapping row 0: \"difficulty\" is out of range"},
        // a hold with no time to it drops the climber the moment they reach it
        {"[{\"holdID\":1,\"difficulty\":0}]", "holdMapping row 0: \"difficulty\" must be above 0"},
        {"[{\"holdID\":1,\"difficulty\":-2}]", "holdMapping row 0: \"difficulty\" must be above 0"},
        {"[{\"holdID\":1,\"color\":{\"g\":-1e300}}]", "holdMapping row 0 color: \"g\" is out of range"},
    };
    for (const auto& [text, message] : cases) {
        std::vector<topout::ColorToPoint> rows(1);
        // 42 marks the caller's old row. Several texts have a good row ahead of the bad one, and
        // finding 42 afterwards shows that rows are not handed over one at a time.
        rows[0].holdID = 42;
        std::string error;
        EXPECT_FALSE(topout::ParseHoldMapping(text, rows, error)) << text;
        EXPECT_EQ(error, message) << text;
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].holdID, 42);
    }
}

// ---------------------------------------------------------------- the boulders' camera record

TEST(RouteRecords, BoulderCameraPointsWithAMissingEntry) {
    engine::ScopedLogCapture log;
    topout::BoulderData boulders;
    boulders.cameraPoints = {{1, 2, 3}, {4, 5, 6}};
    // Boulder 1 has a camera point but no zoom at index 1. The zoom falls back to 1 with a log
    // line and does not borrow the 7 of boulder 0.
    boulders.cameraZoom = {7};
    boulders.currentBoulder = 1;
    EXPECT_EQ(boulders.GetCurrentCameraPoint(), Vector3(4, 5, 6));
    EXPECT_FLOAT_EQ(boulders.GetCurrentCameraZoom(), 1);
    EXPECT_TRUE(log.sink.Contains("no camera zoom for boulder 1"));
}

} // namespace
} // namespace climb_test

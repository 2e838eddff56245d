/*
 * Exercises the plain route records with no runtime behind them: holds and locks addressed by
 * cell, the start position, the decoding of lock strings, and the check on route identifiers.
 * Cells lie row by row from the bottom, so cell (x, y) is entry y * width + x of a flat array.
 * Grid leaves the lock array empty, which lets the lock tests watch it being created.
 */
#include "game/content/ContentRecords.h"

#include <gtest/gtest.h>

#include <limits>

namespace topout {
namespace {

HoldDataRuntime Grid(int width, int height, std::vector<int> holds) {
    HoldDataRuntime h;
    h.dimensions = {static_cast<float>(width), static_cast<float>(height)};
    h.holdArrayFlat = std::move(holds);
    return h;
}

TEST(HoldDataRuntimeTest, StartIsTheLowestThenLeftmostCodeSeven) {
    struct Case {
        HoldDataRuntime holds;
        engine::Vector2 start;
        const char* why;
    };
    // In the first case code 7 sits at index 4 of a grid 3 wide: 4 % 3 = 1 and 4 / 3 = 1, so (1,
    // 1). Without a usable start the answer is (0, 1), not (0, 0).
    const Case cases[] = {
        {Grid(3, 2, {1, 2, 3, 4, 7, 6}), {1, 1}, "one start hold"},
        {Grid(3, 2, {1, 2, 3, 7, 0, 7}), {0, 1}, "the smaller flat index wins"},
        {Grid(3, 3, {0, 0, 0, 0, 0, 0, 0, 0, 7}), {2, 2}, "top right"},
        {Grid(3, 2, {1, 2, 3, 4, 5, 6}), {0, 1}, "no start hold"},
        {Grid(0, 2, {7, 7}), {0, 1}, "no width to place it by"},
        {Grid(3, 2, {}), {0, 1}, "no holds at all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.holds.GetStartPosition(), c.start);
    }
}

TEST(HoldDataRuntimeTest, EditingAddressesTheFlatArrayAndIgnoresCellsOutsideIt) {
    HoldDataRuntime h = Grid(3, 2, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(h.GetHoldType(0, 0), 1);
    EXPECT_EQ(h.GetHoldType(2, 1), 6);
    h.UpdateHoldType(1, 1, 9);
    EXPECT_EQ(h.holdArrayFlat, (std::vector<int>{1, 2, 3, 4, 9, 6}));

    // Cells (0, 2) and (3, 1) both work out to index 6, one past the end; the largest int would
    // overflow if the index were computed before the range check.
    for (auto [x, y] : {std::pair{0, 2}, {3, 1}, {-1, 0}, {0, -1}, {std::numeric_limits<int>::max(), 1}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_EQ(h.GetHoldType(x, y), 0);
        h.UpdateHoldType(x, y, 42);
        EXPECT_EQ(h.GetLockType(x, y), "0000");
        h.UpdateLockType(x, y, "1111");
    }
    EXPECT_EQ(h.holdArrayFlat, (std::vector<int>{1, 2, 3, 4, 9, 6}));
    EXPECT_EQ(h.lockArrayFlat, std::vector<std::string>(6)) << "only the empty entries the first read made";
}

TEST(HoldDataRuntimeTest, AnEmptyLockArrayIsCreatedOnFirstUse) {
    HoldDataRuntime read = Grid(3, 2, {});
    EXPECT_EQ(read.GetLockType(1, 1), "0000");
    EXPECT_EQ(read.lockArrayFlat.size(), 6u);
    // The read that creates the array answers "0000", the next one returns the stored empty
    // string, so callers must take both as four zeros.
    EXPECT_EQ(read.GetLockType(1, 1), "") << "an entry made empty holds no lock string yet";
    EXPECT_EQ(read.GetLockTypeAsVector(1, 1), engine::Vector4(0, 0, 0, 0));

    HoldDataRuntime write = Grid(3, 2, {});
    write.UpdateLockType(2, 1, "0100");
    ASSERT_EQ(write.lockArrayFlat.size(), 6u);
    EXPECT_EQ(write.lockArrayFlat[5], "0100");
    EXPECT_EQ(write.GetLockTypeAsVector(2, 1), engine::Vector4(0, 1, 0, 0));

    // Dimensions no wall has: nothing is allocated and nothing breaks.
    for (engine::Vector2 dims : {engine::Vector2(-3, 2), engine::Vector2(1e30f, 1e30f),
                                 engine::Vector2(std::numeric_limits<float>::quiet_NaN(), 2)}) {
        HoldDataRuntime odd;
        odd.dimensions = dims;
        // Converting NaN or 1e30 to int is undefined in C++, so the size must be judged before any
        // cast.
        EXPECT_EQ(odd.GetLockType(0, 0), "0000");
        odd.UpdateLockType(0, 0, "1000");
        EXPECT_TRUE(odd.lockArrayFlat.empty());
        EXPECT_EQ(odd.GetHoldType(1, 1), 0);
        EXPECT_EQ(odd.GetStartPosition(), engine::Vector2(0, 1));
    }
}

TEST(LockStringTest, DigitsGiveTheirValueOtherCharactersMinusOne) {
    struct Case {
        const char* lock;
        engine::Vector4 sides;
    };
    // Positions the string does not reach give 0, and characters after the fourth are ignored.
    const Case cases[] = {
        {"1000", {1, 0, 0, 0}},
        {"0001", {0, 0, 0, 1}},
        {"10", {1, 0, 0, 0}},
        {"a000", {-1, 0, 0, 0}},
        {"2000", {2, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
        {"0000"
         "1",
         {0, 0, 0, 0}},
        {"9 1-", {9, -1, 1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lock);
        EXPECT_EQ(DecodeLockString(c.lock), c.sides);
    }
}

TEST(RouteIdTest, IdentifiersThatCouldLeaveTheirFolderAreRefused) {
    for (const char* id : {"right_left_right", "count-your.steps", "Grüße", "a.b", ""})
        EXPECT_TRUE(IsSafeRouteId(id)) << id;
    for (const char* id : {"../save", "a/b", "a\\b", "..", "x..y", "/abs"})
        EXPECT_FALSE(IsSafeRouteId(id)) << id;
    // The explicit length keeps the zero byte; built from the literal alone, the string would end
    // after "a" and pass.
    EXPECT_FALSE(IsSafeRouteId(std::string("a\0b", 3)));
}

} // namespace
} // namespace topout

/*
 * Pins down the checks on route files and catalogue entries by their exact problem texts. Most
 * route tests start from the parts of a sound 2 x 3 route, change some of them, and let the
 * helpers build the JSON, parse it and run the content check. The reader test instead goes from
 * text to route in one call, with and without a list that collects repairs. The catalogue test
 * needs no JSON: it fills the entry structs by hand and checks them directly.
 */
#include "game/content/ContentJson.h"
#include "game/content/ContentRecords.h"
#include "game/content/RouteFileCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace topout {
namespace {

// A 2 x 3 route file: a start on the middle row (the feet under it), a top at the top.
struct Fields {
    // The parts are JSON text that is pasted in as it stands, so a test can write sizes such as
    // 2.5 or 1e30 cells.
    std::string routeSize = R"({"x":2,"y":3})";
    std::string holdsSize = R"({"x":2,"y":3})";
    // Cells run along a row and then up, so index = row * 2 + column. The start (7) at index 2 is
    // row 1, column 0, with index 0 as the cell below it; the top (6) at index 5 is row 2, column
    // 1.
    std::string holds = "[1,0, 7,0, 0,6]";
    std::string locks = "[]";
};

// Both sections carry the id "r", which the reader test relies on. Each section takes its own
// size, so the two can be made to disagree.
std::string File(const Fields& f) {
    return R"({"routeData":{"routeID":"r","dimensions":)" + f.routeSize + R"(},"holdsData":{"routeID":"r",)" +
           R"("holdArrayFlat":)" + f.holds + R"(,"lockArrayFlat":)" + f.locks + R"(,"dimensions":)" + f.holdsSize +
           "}}";
}

// An empty result means the route passed, so callers compare one string for both outcomes. A file
// meant to fail here must still parse: a parse error is recorded as a test failure of its own and
// the function carries on.
std::string Check(const Fields& f) {
    RouteContent content;
    std::string problem;
    EXPECT_TRUE(ParseRouteContent(File(f), content, problem)) << problem;
    return CheckRouteContent(content, problem) ? "" : problem;
}

TEST(RouteFileCheck, ASoundRouteAndTheLargestOnePass) {
    EXPECT_EQ(Check({}), "");
    Fields locks;
    // One lock string per cell, 2 x 3 = 6, is the accepted alternative to the empty list of the
    // default.
    locks.locks = R"(["0000","0000","1000","0000","0000","0000"])";
    EXPECT_EQ(Check(locks), "");
    Fields largest;
    largest.routeSize = largest.holdsSize = R"({"x":64,"y":512})";
    largest.holds = "[0";
    // The opening "0" is cell 0, the loop adds cells 1 to 32766 and the closing "6" is cell 32767,
    // which makes 64 * 512 = 32768 entries. Cell 64 is the first cell of the second row, so the
    // start has cell 0 under it.
    for (int cell = 1; cell < 64 * 512 - 1; ++cell)
        largest.holds += cell == 64 ? ",7" : ",0";
    largest.holds += ",6]";
    EXPECT_EQ(Check(largest), "");
}

TEST(RouteFileCheck, AFileThatCannotBePlayedAsMeantNamesTheFieldAndWhatIsWrong) {
    struct Case {
        Fields fields;
        const char* problem;
    };
    // Starts each row of the table from the sound route, so the change it names is the reason for
    // the problem.
    const auto with = [](auto change) {
        Fields f;
        change(f);
        return f;
    };
    // Most size rows change both sizes alike, since a difference between them is a problem of its
    // own. The order of the checks matters too: 5 x 100000 still comes with six holds, yet the
    // size is what must be reported, not the count. In the lock row with "xyz", the shorter "10"
    // and "" come earlier and must pass for index 4 to be the one named.
    const Case cases[] = {
        {with([](Fields& f) { f.holdsSize = R"({"x":3,"y":3})"; }),
         "holdsData.dimensions: 3 x 3 differs from routeData.dimensions 2 x 3"},
        {with([](Fields& f) { f.routeSize = f.holdsSize = R"({"x":2.5,"y":3})"; }),
         "routeData.dimensions: expected whole numbers of cells from 1, got 2.5 x 3"},
        {with([](Fields& f) { f.routeSize = f.holdsSize = R"({"x":0,"y":3})"; }),
         "routeData.dimensions: expected whole numbers of cells from 1, got 0 x 3"},
        {with([](Fields& f) { f.routeSize = f.holdsSize = R"({"x":5,"y":100000})"; }),
         "dimensions 5 x 100000 are larger than the 64 x 512 cells a route may have"},
        {with([](Fields& f) { f.routeSize = f.holdsSize = R"({"x":65,"y":3})"; }),
         "dimensions 65 x 3 are larger than the 64 x 512 cells a route may have"},
        {with([](Fields& f) { f.holds = "[1,0,7,0,6]"; }), "holdsData.holdArrayFlat: 5 entries, expected 2 x 3 = 6"},
        {with([](Fields& f) { f.holds = "[1,0,7,0,6,0,0]"; }),
         "holdsData.holdArrayFlat: 7 entries, expected 2 x 3 = 6"},
        {with([](Fields& f) { f.locks = R"(["0000"])"; }),
         "holdsData.lockArrayFlat: 1 entries, expected none or 2 x 3 = 6"},
        {with([](Fields& f) { f.holds = "[0,0,1,0,0,6]"; }),
         "holdsData.holdArrayFlat: 0 start holds (code 7), expected one"},
        {with([](Fields& f) { f.holds = "[7,7,1,0,0,6]"; }),
         "holdsData.holdArrayFlat: 2 start holds (code 7), expected one"},
        {with([](Fields& f) { f.holds = "[1,0,7,0,0,5]"; }), "holdsData.holdArrayFlat: no top hold (code 6)"},
        // The feet start under the hands: a start on the lowest row would put them off the wall.
        {with([](Fields& f) { f.holds = "[7,0,1,0,0,6]"; }),
         "holdsData.holdArrayFlat[0]: the start hold is on the lowest row, with no cell for the feet under it"},
        {with([](Fields& f) { f.holds = "[1,99,7,0,0,6]"; }), "holdsData.holdArrayFlat[1]: hold code 99, expected 0 to 7 or a code of the hold mapping"},
        {with([](Fields& f) { f.holds = "[1,0,7,-1,0,6]"; }), "holdsData.holdArrayFlat[3]: hold code -1, expected 0 to 7 or a code of the hold mapping"},
        {with([](Fields& f) { f.locks = R"(["0000","10","","0001","xyz","0000"])"; }),
         "holdsData.lockArrayFlat[4]: lock string \"xyz\", expected up to four digits, one per side"},
        {with([](Fields& f) { f.locks = R"(["00000","0000","0000","0000","0000","0000"])"; }),
         "holdsData.lockArrayFlat[0]: lock string \"00000\", expected up to four digits, one per side"},
        {with([](Fields& f) { f.routeSize = f.holdsSize = R"({"x":1e30,"y":1e30})"; }),
         "dimensions 1e+30 x 1e+30 are larger than the 64 x 512 cells a route may have"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Check(c.fields), c.problem) << File(c.fields);
}

// The same parsed content is checked three times, so the set of mapped codes alone decides. Code 8
// fails without a set, passes with {8} and fails again with {9}: having some mapping is not
// enough, it must hold that very code.
TEST(RouteFileCheck, ACodeAboveSevenIsAHoldOnlyWhenTheHoldMappingHasARowForIt) {
    Fields mapped;
    mapped.holds = "[1,8,7,0,0,6]";
    RouteContent content;
    std::string problem;
    ASSERT_TRUE(ParseRouteContent(File(mapped), content, problem)) << problem;
    EXPECT_FALSE(CheckRouteContent(content, problem));
    EXPECT_TRUE(CheckRouteContent(content, problem, HoldCodes{{8}})) << problem;
    EXPECT_FALSE(CheckRouteContent(content, problem, HoldCodes{{9}}));
}

TEST(RouteFileCheck, TheOneReaderRefusesAFileThatNamesAnotherRouteAndRepairsOnlyWhatCanBeMended) {
    RouteContent route;
    std::string problem;
    EXPECT_TRUE(ReadRouteText(File({}), "r", route, problem)) << problem;
    EXPECT_FALSE(ReadRouteText(File({}), "other_route", route, problem));
    EXPECT_EQ(problem, "the route file names the route 'r'");

    // An author's import mends negative codes and lock strings, and reads a route still without a top...
    Fields mendable;
    // Two faults are in the holds: -1 at index 3, which becomes 0, and the absence of a 6, which
    // stays and is reported as the last entry of the fixes. 99 is kept although no mapping is
    // given.
    mendable.holds = "[1,99,7,-1,0,0]";
    mendable.locks = R"(["xyz","0000","0000","0000","0000","0000"])";
    std::vector<std::string> fixes;
    ASSERT_TRUE(ReadRouteText(File(mendable), "", route, problem, &fixes)) << problem;
    EXPECT_EQ(route.holdsData.holdArrayFlat, (std::vector<int>{1, 99, 7, 0, 0, 0})) << "99 is the project's to map";
    EXPECT_EQ(route.holdsData.lockArrayFlat[0], "0000");
    EXPECT_EQ(fixes.back(), "still: no top hold (code 6)");
    // ...but makes up no size for a grid that no route has.
    Fields huge;
    huge.routeSize = huge.holdsSize = R"({"x":1e30,"y":1e30})";
    // A refused read must leave the caller's route as it was, so the holds mended above are
    // compared with this copy afterwards.
    RouteContent kept = route;
    EXPECT_FALSE(ReadRouteText(File(huge), "", route, problem, &fixes));
    EXPECT_EQ(problem, "dimensions 1e+30 x 1e+30 are larger than the 64 x 512 cells a route may have");
    EXPECT_EQ(route.holdsData.holdArrayFlat, kept.holdsData.holdArrayFlat);
}

// Equal goals such as 7 7 7 are in order; a rise such as 7 9 12 is not. With 12 0 0 the first bad
// goal is named, index 1.
TEST(RouteFileCheck, CatalogueEntriesNeedThreeGoalsLoosestFirstAndAThresholdThatStarsCanReach) {
    const std::pair<std::vector<int>, const char*> goals[] = {
        {{12, 9, 7}, ""},
        {{7, 7, 7}, ""},
        {{12, 9}, "moveGoals: 2 star goals, expected three"},
        {std::vector<int>(1000, 5), "moveGoals: 1000 star goals, expected three"},
        {{12, 9, -1}, "moveGoals[2]: -1 moves, expected 1 to 99998"},
        {{12, 0, 0}, "moveGoals[1]: 0 moves, expected 1 to 99998"},
        {{7, 9, 12}, "moveGoals: 7 9 12 are not loosest first"},
    };
    for (const auto& [list, expected] : goals) {
        RouteMetadata entry;
        entry.routeID = "r";
        entry.moveGoals = list;
        std::string problem;
        EXPECT_EQ(CheckRouteEntry(entry, problem) ? "" : problem, expected);
    }
    RouteMetadata unsafe;
    unsafe.routeID = "../../x";
    // The goals are sound here, so the id is the one thing left to refuse.
    unsafe.moveGoals = {3, 2, 1};
    std::string problem;
    EXPECT_FALSE(CheckRouteEntry(unsafe, problem));
    EXPECT_EQ(problem, "routeID: the id cannot name a route file");
    // The first element spells out std::pair so that the braces after it can take their type from
    // it. The threshold may be 0 and may reach 99999; a negative one and the largest int are
    // refused.
    for (const auto& [points, ok] : {std::pair{0, true}, {99999, true}, {-1, false}, {2147483647, false}}) {
        AreaMetadata area;
        area.unlockPoints = points;
        EXPECT_EQ(CheckAreaEntry(area, problem), ok) << points;
    }
}

} // namespace
} // namespace topout

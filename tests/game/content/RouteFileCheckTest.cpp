/*
 * Builds small route files as JSON, parses them and checks whether the route can be played,
 * comparing the exact problem text. Fields holds the parts of a sound file, File joins them, and
 * Check returns an empty string for a sound route or the reported problem. A case changes one
 * aspect of the sound file, so the message can be traced to that change.
 */
#include "game/content/ContentJson.h"
#include "game/content/ContentRecords.h"
#include "game/content/RouteFileCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace topout {
namespace {

// A 2 x 3 route file: a start at the bottom, a top at the top.
struct Fields {
    std::string routeSize = R"({"x":2,"y":3})";
    std::string holdsSize = R"({"x":2,"y":3})";
    // Rows of two from the bottom: the start, code 7, is at (0, 0) and the top, code 6, at (1, 2).
    std::string holds = "[7,0, 1,0, 0,6]";
    std::string locks = "[]";
};

std::string File(const Fields& f) {
    return R"({"routeData":{"routeID":"r","dimensions":)" + f.routeSize + R"(},"holdsData":{"routeID":"r",)" +
           R"("holdArrayFlat":)" + f.holds + R"(,"lockArrayFlat":)" + f.locks + R"(,"dimensions":)" + f.holdsSize +
           "}}";
}

std::string Check(const Fields& f) {
    RouteContent content;
    std::string problem;
    // These files must at least parse; a parse failure fails the test here, apart from the content
    // check.
    EXPECT_TRUE(ParseRouteContent(File(f), content, problem)) << problem;
    return CheckRouteContent(content, problem) ? "" : problem;
}

TEST(RouteFileCheck, ASoundRouteAndTheLargestOnePass) {
    EXPECT_EQ(Check({}), "");
    Fields locks;
    locks.locks = R"(["0000","0000","1000","0000","0000","0000"])";
    EXPECT_EQ(Check(locks), "");
    Fields largest;
    largest.routeSize = largest.holdsSize = R"({"x":64,"y":512})";
    largest.holds = "[7";
    // The start, 32766 zeros and the top make 64 * 512 = 32768 entries, exactly the limit.
    for (int cell = 1; cell < 64 * 512 - 1; ++cell)
        largest.holds += ",0";
    largest.holds += ",6]";
    EXPECT_EQ(Check(largest), "");
}

TEST(RouteFileCheck, AFileThatCannotBePlayedAsMeantNamesTheFieldAndWhatIsWrong) {
    struct Case {
        Fields fields;
        const char* problem;
    };
    const auto with = [](auto change) {
        Fields f;
        change(f);
        return f;
    };
    // Size problems are reported before array lengths: at 2.5 x 3 the six holds no longer fit
    // either, but the dimensions are named. The limit applies to each side, so 65 x 3 is refused
    // although it has only 195 cells. An empty lock array is allowed, a partly filled one is not.
    const Case cases[] = {
        {with([](Fields& f) { f.holdsSize = R"({"x":3,"y":3})"; }),
         "holdsData.dimensions: 3 x 3 differs from routeData.dimensions 2 x 3"},
        {with([](Fields& f) { f.routeSize = f.holdsSize = R"({"x":2.5,"y":3})"; }),
         "routeData.dimensions: expected whole numbers of cells from 1, got 2.5 x 3"},
        {with([](Fields& f) { f.routeSize = f.holdsSize = R"({"x":0,"y":3})"; }),
         "routeData.dimensions: expected whole numbers of cells from 1, got 0 x 3"},
        {with([](Fields& f) { f.routeSize = f.holdsSize = R"({"x":5,"y":100000})"; }),
         "routeData.dimensions: 5 x 100000 is larger than the 64 x 512 cells a route may have"},
        {with([](Fields& f) { f.routeSize = f.holdsSize = R"({"x":65,"y":3})"; }),
         "routeData.dimensions: 65 x 3 is larger than the 64 x 512 cells a route may have"},
        {with([](Fields& f) { f.holds = "[7,0,1,0,6]"; }), "holdsData.holdArrayFlat: 5 entries, expected 2 x 3 = 6"},
        {with([](Fields& f) { f.holds = "[7,0,1,0,6,0,0]"; }),
         "holdsData.holdArrayFlat: 7 entries, expected 2 x 3 = 6"},
        {with([](Fields& f) { f.locks = R"(["0000"])"; }),
         "holdsData.lockArrayFlat: 1 entries, expected none or 2 x 3 = 6"},
        {with([](Fields& f) { f.holds = "[0,0,1,0,0,6]"; }),
         "holdsData.holdArrayFlat: 0 start holds (code 7), expected one"},
        {with([](Fields& f) { f.holds = "[7,7,1,0,0,6]"; }),
         "holdsData.holdArrayFlat: 2 start holds (code 7), expected one"},
        {with([](Fields& f) { f.holds = "[7,0,1,0,0,5]"; }), "holdsData.holdArrayFlat: no top hold (code 6)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Check(c.fields), c.problem) << File(c.fields);
}

} // namespace
} // namespace topout

/*
 * Checks the calendar arithmetic behind daily routes and the routes made from a date. Dates are
 * parsed and turned into running day numbers and back; MakeDailyRoute then takes a date, a walking
 * or jumping form, the solver rules and a number of draws. The results are solved again, put
 * through the content folder check and compared with kept files. Passing 0 draws forces the fixed
 * fallback route, which two tests use.
 */
#include "game/daily/DailyRoute.h"

#include "engine/store/Resources.h"
#include "game/content/ContentJson.h"
#include "game/editor/RouteCheck.h"
#include "game/solver/RouteSolver.h"
#include "tests/engine/store/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace topout;
using store_test::ReadRaw;
using store_test::TempDir;
using store_test::WriteRaw;

SolverRules PackagedRules() {
    const engine::Resources tables("", TOPOUT_ASSETS_DIR);
    SolverRules rules;
    std::string error;
    EXPECT_TRUE(LoadSolverRules(tables, false, rules, error)) << error;
    return rules;
}

TEST(DailyDate, ParsesOnlyRealDaysOfTheFormYYYYMMDD) {
    struct Case {
        const char* text;
        bool ok;
        const char* problem;
    };
    // Leap years follow the Gregorian rule: 2000 has a 29 February, 1900 has not. '20-7-01-03' has
    // dashes at both right places but another inside the year, and '+027' holds a sign that a
    // plain number parser would take.
    const Case cases[] = {
        {"2027-01-03", true, ""},
        {"2028-02-29", true, ""},
        {"2000-02-29", true, ""},
        {"2027-02-29", false, "2027-02-29: February 2027 has 28 days"},
        {"2027-02-30", false, "2027-02-30: February 2027 has 28 days"},
        {"1900-02-29", false, "1900-02-29: February 1900 has 28 days"},
        {"2027-04-31", false, "2027-04-31: April 2027 has 30 days"},
        {"2027-13-01", false, "2027-13-01: there is no month 13"},
        {"2027-00-10", false, "2027-00-10: there is no month 0"},
        {"2027-01-00", false, "2027-01-00: January 2027 has 31 days"},
        {"0000-01-01", false, "0000-01-01: there is no year 0"},
        {"2027-1-3", false, "'2027-1-3' is not a date of the form YYYY-MM-DD"},
        {"20-7-01-03", false, "'20-7-01-03' is not a date of the form YYYY-MM-DD"},
        {"2027/01/03", false, "'2027/01/03' is not a date of the form YYYY-MM-DD"},
        {"+027-01-03", false, "'+027-01-03' is not a date of the form YYYY-MM-DD"},
        {"", false, "'' is not a date of the form YYYY-MM-DD"},
    };
    for (const Case& c : cases) {
        DailyDate date;
        std::string problem;
        EXPECT_EQ(ParseDailyDate(c.text, date, problem), c.ok) << c.text;
        EXPECT_EQ(problem, c.problem) << c.text;
        if (c.ok) {
            EXPECT_EQ(DateText(date), c.text);
        }
    }
}

TEST(DailyDate, DayNumbersRunWithoutGapsAcrossMonthsYearsAndLeapDays) {
    EXPECT_EQ(DayNumber({1970, 1, 1}), 0);
    // Counted from 1970: 57 years of 365 days make 20805, 14 leap days (1972 to 2024) make 20819,
    // and 3 January adds 2.
    EXPECT_EQ(DayNumber({2027, 1, 3}), 20821);
    EXPECT_EQ(DateOfDay(DayNumber({2028, 2, 29}) + 1), (DailyDate{2028, 3, 1}));
    EXPECT_EQ(DateOfDay(DayNumber({2026, 12, 31}) + 1), (DailyDate{2027, 1, 1}));
    // Steps through each day from December 1999 to February 2001, across 29 February 2000 and two
    // year ends.
    for (std::int64_t day = DayNumber({1999, 12, 1}); day < DayNumber({2001, 3, 1}); ++day) {
        const DailyDate date = DateOfDay(day);
        ASSERT_TRUE(IsRealDate(date)) << day;
        ASSERT_EQ(DayNumber(date), day) << DateText(date);
    }
    EXPECT_EQ(ShortDateText({2027, 1, 3}), "3 Jan");
    EXPECT_EQ(ShortDateText({2027, 12, 25}), "25 Dec");
}

TEST(DailyRoute, IdsNameTheDateAndTheForm) {
    EXPECT_EQ(DailyRouteId({2027, 1, 3}, false), "daily-2027-01-03");
    EXPECT_EQ(DailyRouteId({2027, 1, 3}, true), "daily-2027-01-03-jumps");
    DailyDate date;
    bool jumps = false;
    ASSERT_TRUE(ParseDailyRouteId("daily-2027-01-03-jumps", date, jumps));
    EXPECT_EQ(date, (DailyDate{2027, 1, 3}));
    EXPECT_TRUE(jumps);
    EXPECT_FALSE(ParseDailyRouteId("daily-2027-02-30", date, jumps));
    EXPECT_FALSE(ParseDailyRouteId("right_left_right", date, jumps));
}

TEST(DailyRoute, StarGoalsStepAnEighthOfTheOptimumAtLeastTwoMoves) {
    // The goals run from the loosest to the optimum in equal steps. The step is an eighth rounded
    // up, at least 2: 12 gives 2, 17 gives 3 (23, 20, 17) and 40 gives 5.
    EXPECT_EQ(DailyStarGoals(12), (std::vector<int>{16, 14, 12}));
    EXPECT_EQ(DailyStarGoals(16), (std::vector<int>{20, 18, 16}));
    EXPECT_EQ(DailyStarGoals(17), (std::vector<int>{23, 20, 17}));
    EXPECT_EQ(DailyStarGoals(40), (std::vector<int>{50, 45, 40}));
}

// A year of days in both forms, all of them in one content folder that `route check` proves:
// every route solvable in its area, its goals meetable, each within the move range, each the
// solver's optimum with the player's moves, and no day the same route as the day before.
TEST(DailyRoute, AYearOfDaysAllPassTheRouteCheckAndDifferDayToDay) {
    const SolverRules rules = PackagedRules();
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "routes");
    Metadata catalogue;
    std::string error;
    ASSERT_TRUE(
        ParseMetadata(ReadRaw(std::string(TOPOUT_ASSETS_DIR) + "/metadataFile.json"), catalogue, error));
    // Keeps the rest of the packaged catalogue and drops its routes, so the check covers the daily
    // ones alone.
    catalogue.routes.clear();
    // One text per form, indexed by jumps (false 0, true 1), so a walk is compared with the walk
    // of the day before.
    std::string before[2];
    // The day before the year is the fixed route a day gets when none of its draws passes.
    const std::int64_t first = DayNumber({2027, 1, 3});
    for (std::int64_t day = first - 1; day < first + 365; ++day)
        for (const bool jumps : {false, true}) {
            const bool fixed = day < first;
            // With 0 draws the day before the year must be the fallback; on the 365 days after it
            // one of the draws must pass.
            const DailyRoute daily = MakeDailyRoute(DateOfDay(day), jumps, rules, fixed ? 0 : kDailyDraws);
            const std::string id = daily.entry.routeID;
            ASSERT_EQ(daily.fallback, fixed) << id;
            EXPECT_GE(daily.optimum, kDailyFewestMoves) << id;
            EXPECT_LE(daily.optimum, kDailyMostMoves) << id;
            // Each form is solved with its own rules: a copy with jumps set to match.
            SolverRules player = rules;
            player.jumps = jumps;
            EXPECT_EQ(SolveRoute(daily.content, player).optimum, daily.optimum) << id;
            EXPECT_EQ(daily.entry.moveGoals.back(), daily.optimum) << id;
            const std::string text = WriteRouteContent(daily.content);
            EXPECT_NE(text, before[jumps]) << id;
            before[jumps] = text;
            WriteRaw((dir.path() / "routes" / (id + ".json")).string(), text + "\n");
            catalogue.routes.push_back(daily.entry);
        }
    WriteRaw((dir.path() / "metadataFile.json").string(), WriteMetadata(catalogue));
    // content is given the temporary folder alone; tables also get the packaged assets, since the
    // folder holds only the catalogue and the routes.
    const engine::Resources content(dir.path().string(), "");
    const engine::Resources tables(dir.path().string(), TOPOUT_ASSETS_DIR);
    std::vector<RouteCheckLine> lines;
    ASSERT_TRUE(CheckContentFolder(content, tables, lines, error)) << error;
    // 366 days in two forms: 366 * 2 = 732 lines, one per route.
    ASSERT_EQ(lines.size(), 732u);
    for (const RouteCheckLine& line : lines)
        EXPECT_TRUE(line.ok) << line.routeID << ": " << line.text;
}

TEST(DailyRoute, TheJumpFormNeedsItsJumpsTheFixedRouteToo) {
    const SolverRules rules = PackagedRules();
    // The second round, with 0 draws, puts the same demands on the fixed fallback route.
    for (const int draws : {kDailyDraws, 0}) {
        const DailyRoute jumps = MakeDailyRoute({2027, 1, 3}, true, rules, draws);
        // Solved with the rules as loaded; a solution here would mean the route can be climbed
        // without jumps.
        const SolveResult walked = SolveRoute(jumps.content, rules);
        EXPECT_FALSE(walked.solvable) << "the jump form can be walked: " << walked.Verdict();
        const DailyRoute walk = MakeDailyRoute({2027, 1, 3}, false, rules, draws);
        EXPECT_TRUE(SolveRoute(walk.content, rules).solvable);
        EXPECT_NE(WriteRouteContent(walk.content), WriteRouteContent(jumps.content));
    }
}

// Any change to how a day's route is drawn shows here: the file of one date is kept as it was
// first made.
TEST(DailyRoute, TheRouteOfAFixedDateIsTheKeptFileByteForByte) {
    const SolverRules rules = PackagedRules();
    for (const bool jumps : {false, true}) {
        const DailyRoute daily = MakeDailyRoute({2027, 1, 3}, jumps, rules);
        const std::string kept =
            std::string(TOPOUT_SOURCE_DIR) + "/tests/game/daily/routes/" + daily.entry.routeID + ".json";
        // WriteRouteContent adds no final newline and the kept file has one, so it is appended
        // here. A deliberate change to the drawing needs new kept files.
        EXPECT_EQ(WriteRouteContent(daily.content) + "\n", ReadRaw(kept)) << kept;
    }
}

} // namespace

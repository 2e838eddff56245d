/*
 * Checks the record of daily climbs as plain data, with no runtime. Climbs go in through
 * RecordDailyClimb, DailyStreak counts backwards from a given day, and the save functions parse,
 * merge and write the same records. The shared rule is that a day appears once, with its fewest
 * moves, and that 99999 stands for a day without a top.
 */
#include "game/content/DailyProgress.h"

#include "game/content/ContentJson.h"
#include "game/content/SaveMerge.h"

#include <gtest/gtest.h>

namespace {

using namespace topout;

// Builds the record through RecordDailyClimb in the order given, so repeated days are folded
// together by the code under test.
std::vector<DailyRecord> Climbed(const std::vector<std::pair<DailyDate, int>>& tops) {
    std::vector<DailyRecord> days;
    for (const auto& [date, moves] : tops)
        RecordDailyClimb(days, date, moves, true);
    return days;
}

TEST(DailyStreak, CountsDaysToppedInARowEndingOnTheDay) {
    struct Case {
        const char* what;
        std::vector<std::pair<DailyDate, int>> tops;
        DailyDate on;
        int streak;
    };
    // Dates cross month, year and leap-day borders to show that neighbours are found by calendar:
    // 28 and 29 February and 1 March 2028 make 3. A day not yet topped gives 0, even after a top
    // the day before.
    const Case cases[] = {
        {"no climb", {}, {2027, 1, 3}, 0},
        {"one day", {{{2027, 1, 3}, 20}}, {2027, 1, 3}, 1},
        {"three in a row over the new year",
         {{{2026, 12, 31}, 20}, {{2027, 1, 1}, 20}, {{2027, 1, 2}, 20}},
         {2027, 1, 2},
         3},
        {"a gap resets", {{{2027, 1, 1}, 20}, {{2027, 1, 3}, 20}}, {2027, 1, 3}, 1},
        {"the same day twice counts once",
         {{{2027, 1, 2}, 25}, {{2027, 1, 3}, 20}, {{2027, 1, 3}, 18}},
         {2027, 1, 3},
         2},
        {"over a leap day", {{{2028, 2, 28}, 20}, {{2028, 2, 29}, 20}, {{2028, 3, 1}, 20}}, {2028, 3, 1}, 3},
        {"the day not done yet", {{{2027, 1, 2}, 20}}, {2027, 1, 3}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyStreak(Climbed(c.tops), c.on), c.streak) << c.what;
}

TEST(DailyStreak, AFallLeavesTheDayOpenAndATopKeepsTheFewestMoves) {
    std::vector<DailyRecord> days;
    RecordDailyClimb(days, {2027, 1, 3}, 7, false);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_FALSE(days[0].done);
    EXPECT_EQ(days[0].bestMoves, 99999);
    EXPECT_EQ(DailyStreak(days, {2027, 1, 3}), 0);
    RecordDailyClimb(days, {2027, 1, 3}, 24, true);
    // A worse top of 30 must not replace the 24, nor add a second entry.
    RecordDailyClimb(days, {2027, 1, 3}, 30, true);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_TRUE(days[0].done);
    EXPECT_EQ(days[0].bestMoves, 24);
}

TEST(DailySave, ASaveWithoutDaysReadsAndOneWithThemSurvivesAMerge) {
    // A save of an older build: no "daily" member; written back it stays as it was.
    const std::string older = R"({"levels":["a"],"stars":[2],"attempts":[1],"bestMoves":[19],"sends":[true],)"
                              R"("flashes":[true]})";
    SaveGame save;
    std::string error;
    ASSERT_TRUE(ParseSaveGame(older, save, error)) << error;
    EXPECT_TRUE(save.daily.empty());
    EXPECT_EQ(WriteSaveGame(save), older);

    // Another game on the folder topped other days and one of ours in fewer moves.
    SaveGame file = save, ours = save;
    file.daily = {{"2027-01-01", 30, true}, {"2027-01-03", 22, true}};
    ours.daily = {{"2027-01-02", 28, true},
                  {"2027-01-03", 25, true},
                  {"2027-02-30", 5, true},
                  {"2027-01-04", 0, false}};
    const SaveGame merged = MergeSaves(file, ours, {});
    // Six entries come in and four remain: 3 January is in both lists and keeps the smaller of 22
    // and 25, and 30 February is dropped as no real date. The result is sorted by date, so 1, 2
    // and 3 January give a streak of 3.
    ASSERT_EQ(merged.daily.size(), 4u) << WriteSaveGame(merged);
    EXPECT_EQ(merged.levels, save.levels);
    EXPECT_EQ(merged.daily[0].date, "2027-01-01");
    EXPECT_EQ(merged.daily[2].date, "2027-01-03");
    EXPECT_EQ(merged.daily[2].bestMoves, 22);
    EXPECT_EQ(merged.daily[3].bestMoves, 99999) << "a best of 0 moves is no result";
    EXPECT_EQ(DailyStreak(merged.daily, {2027, 1, 3}), 3);

    SaveGame back;
    ASSERT_TRUE(ParseSaveGame(WriteSaveGame(merged), back, error)) << error;
    EXPECT_EQ(WriteSaveGame(back), WriteSaveGame(merged));
    EXPECT_EQ(back.daily.size(), 4u);
}

TEST(DailySave, ADayOfTheWrongShapeIsNamed) {
    SaveGame save;
    std::string error;
    EXPECT_FALSE(ParseSaveGame(R"({"levels":[],"daily":[{"date":"2027-01-03","done":"yes"}]})", save, error));
    EXPECT_EQ(error, "daily[0].done: expected true or false");
}

} // namespace

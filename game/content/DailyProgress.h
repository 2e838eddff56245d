#pragma once

#include "game/content/ContentRecords.h"
#include "game/content/DailyDate.h"

#include <vector>

// The daily routes' part of the player's record: one entry a day climbed, and the streak of
// days in a row they make.

namespace topout {

// One climb of the day's route: a top marks the day done and may lower its best; a fall only
// leaves the day's entry there.
void RecordDailyClimb(std::vector<DailyRecord>& days, const DailyDate& date, int moves, bool topped);

// The day's entry, or nothing.
const DailyRecord* FindDaily(const std::vector<DailyRecord>& days, const DailyDate& date);

// Days topped in a row, ending on `date`: 0 when that day is not done.
int DailyStreak(const std::vector<DailyRecord>& days, const DailyDate& date);

// Both records as one, in the order of their dates: a day done in either is done, with the fewer
// of the two bests. An entry whose date is no real day is dropped, and a best outside 1 to 99999
// moves is no result.
std::vector<DailyRecord> MergeDailyRecords(const std::vector<DailyRecord>& file,
                                           const std::vector<DailyRecord>& ours);

} // namespace topout

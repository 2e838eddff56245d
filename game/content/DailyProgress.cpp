/*
 * Keeps the list of daily records and derives the streak from it. New days and other lists both
 * enter through MergeDailyRecords, whose result has one entry per date in date order. Lookups
 * compare the date's text, and the pointers they return last only until the list changes.
 */
#include "game/content/DailyProgress.h"

#include <algorithm>
#include <map>

namespace topout {

namespace {

// Stands for no result yet; as the largest best allowed, it gives way to any smaller count in
// std::min.
constexpr int kNoMoves = 99999;

DailyRecord* FindDay(std::vector<DailyRecord>& days, const std::string& date) {
    const auto it =
        std::find_if(days.begin(), days.end(), [&](const DailyRecord& d) { return d.date == date; });
    return it == days.end() ? nullptr : &*it;
}

} // namespace

void RecordDailyClimb(std::vector<DailyRecord>& days, const DailyDate& date, int moves, bool topped) {
    const std::string text = DateText(date);
    DailyRecord* day = FindDay(days, text);
    if (!day) {
        // Merging puts the new day in its sorted place but replaces the list, hence the second
        // search. `date` must be real, since the merge keeps no other.
        days = MergeDailyRecords(days, {DailyRecord{text, kNoMoves, false}});
        day = FindDay(days, text);
    }
    if (!topped || moves < 1) return;
    day->done = true;
    day->bestMoves = std::min(day->bestMoves, moves);
}

const DailyRecord* FindDaily(const std::vector<DailyRecord>& days, const DailyDate& date) {
    const std::string text = DateText(date);
    const auto it =
        std::find_if(days.begin(), days.end(), [&](const DailyRecord& d) { return d.date == text; });
    return it == days.end() ? nullptr : &*it;
}

int DailyStreak(const std::vector<DailyRecord>& days, const DailyDate& date) {
    int streak = 0;
    // Stepping by day number carries the streak across month and year ends; the first day missing
    // or not done stops it.
    for (std::int64_t day = DayNumber(date);; --day) {
        const DailyRecord* record = FindDaily(days, DateOfDay(day));
        if (!record || !record->done) return streak;
        ++streak;
    }
}

std::vector<DailyRecord> MergeDailyRecords(const std::vector<DailyRecord>& file,
                                           const std::vector<DailyRecord>& ours) {
    // Dates as "YYYY-MM-DD" sort as the days do.
    std::map<std::string, DailyRecord> byDate;
    for (const auto* list : {&file, &ours})
        for (DailyRecord day : *list) {
            DailyDate date;
            std::string problem;
            if (!ParseDailyDate(day.date, date, problem)) continue;
            // Done before the minimum is taken, or a stored 0 would beat every real best.
            if (day.bestMoves < 1 || day.bestMoves > kNoMoves) day.bestMoves = kNoMoves;
            // An existing entry stays and is combined below, so a date repeated within one list is
            // folded too: bests of 99999 and 20 give 20.
            const auto [at, added] = byDate.try_emplace(day.date, day);
            if (added) continue;
            at->second.done = at->second.done || day.done;
            at->second.bestMoves = std::min(at->second.bestMoves, day.bestMoves);
        }
    std::vector<DailyRecord> merged;
    merged.reserve(byDate.size());
    for (auto& [date, day] : byDate)
        merged.push_back(std::move(day));
    return merged;
}

} // namespace topout

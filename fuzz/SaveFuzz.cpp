// The save file: any text reads or fails with a message, and a save the game writes reads back
// to the same record. Merged with itself a record keeps its routes and its days, and names each
// assisted route once; the days of the daily route come out real, in order, once each, and a
// streak never counts more of them.
#include "fuzz/FuzzKit.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentRecords.h"
#include "game/content/DailyProgress.h"
#include "game/content/SaveMerge.h"

#include <unordered_set>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    topout::SaveGame save;
    std::string error;
    if (!topout::ParseSaveGame(fuzz::Text(data, size), save, error)) return 0;
    const std::string written = topout::WriteSaveGame(save);
    topout::SaveGame again;
    fuzz::Require(topout::ParseSaveGame(written, again, error), "a written save does not read back");
    fuzz::Require(topout::WriteSaveGame(again) == written, "a written save reads back changed");

    const std::vector<topout::DailyRecord> days = topout::MergeDailyRecords(save.daily, save.daily);
    for (size_t i = 0; i < days.size(); ++i) {
        topout::DailyDate date;
        fuzz::Require(topout::ParseDailyDate(days[i].date, date, error), "a merged day is no real day");
        fuzz::Require(i == 0 || days[i - 1].date < days[i].date, "merged days out of order or twice");
        fuzz::Require(days[i].bestMoves >= 1 && days[i].bestMoves <= 99999, "a merged best out of range");
        fuzz::Require(topout::DailyStreak(days, date) <= static_cast<int>(i) + 1,
                      "a streak longer than its days");
    }
    fuzz::Require(topout::MergeDailyRecords(days, {}).size() == days.size(),
                  "merging the days again changes them");
    if (!topout::SaveShapeProblem(save).empty()) return 0;
    const topout::SaveGame merged = topout::MergeSaves(save, save, {});
    fuzz::Require(merged.daily.size() == days.size(), "a merge loses or adds days");
    fuzz::Require(topout::SaveShapeProblem(merged).empty(), "a merged save lost its shape");
    std::unordered_set<std::string> assisted;
    for (const std::string& id : merged.assisted)
        fuzz::Require(assisted.insert(id).second, "a merged save names an assisted route twice");
    return 0;
}

/*
 * Joins two records of progress, each held as parallel lists, into one that keeps the better
 * result per route. MergeSaves walks the file's routes first, folding in ours where both have the
 * route, then appends the routes the file lacks, so the file's order survives. Records pass
 * through ClampRecord before they are compared or copied. The merge indexes the lists without
 * checking their lengths, so it needs saves for which SaveShapeProblem returns an empty string.
 */
#include "game/content/SaveMerge.h"

#include "game/content/DailyProgress.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_set>

namespace topout {

namespace {

// Means no result yet. As the largest value allowed, it loses to a real best when MergeSaves takes
// the minimum.
constexpr int kNoMoves = 99999;
constexpr int kMaxStars = 3;

void Append(SaveGame& save, const std::string& id, const RouteRecord& r) {
    save.levels.push_back(id);
    save.stars.push_back(r.stars);
    save.attempts.push_back(r.attempts);
    save.bestMoves.push_back(r.bestMoves);
    save.sends.push_back(r.send);
    save.flashes.push_back(r.flash);
}

// Adds in 64 bits because the int sum could overflow, then stops at the largest int. Only the
// upper end is capped.
int SaturatingSum(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

} // namespace

RouteRecord ClampRecord(RouteRecord record) {
    record.attempts = std::max(record.attempts, 1);
    record.stars = std::clamp(record.stars, 0, kMaxStars);
    // Both 0 and 100000 become 99999. Raising 0 to 1 instead would turn a missing result into an
    // unbeatable best.
    if (record.bestMoves < 1 || record.bestMoves > kNoMoves) record.bestMoves = kNoMoves;
    return record;
}

RouteRecord RecordAt(const SaveGame& save, size_t i) {
    return {save.stars[i], save.attempts[i], save.bestMoves[i], save.sends[i], save.flashes[i]};
}

std::string SaveShapeProblem(const SaveGame& save) {
    const std::pair<const char*, size_t> lists[] = {{"stars", save.stars.size()},
                                                    {"attempts", save.attempts.size()},
                                                    {"bestMoves", save.bestMoves.size()},
                                                    {"sends", save.sends.size()},
                                                    {"flashes", save.flashes.size()}};
    for (const auto& [name, size] : lists)
        if (size != save.levels.size())
            return "the " + std::string(name) + " list has " + std::to_string(size) + " entries for " +
                   std::to_string(save.levels.size()) + " routes in \"levels\"";
    // MergeSaves finds our entry by identifier and would see just the first of two, so a repeated
    // route is reported here.
    std::unordered_set<std::string> seen;
    for (const std::string& id : save.levels)
        if (!seen.insert(id).second) return "the route \"" + id + "\" is listed twice";
    return "";
}

SaveGame MergeSaves(const SaveGame& file, const SaveGame& ours, const std::unordered_map<std::string, int>& fresh) {
    std::unordered_map<std::string, size_t> mine;
    for (size_t i = 0; i < ours.levels.size(); ++i) mine.emplace(ours.levels[i], i);
    SaveGame merged;
    std::unordered_set<std::string> done;
    for (size_t i = 0; i < file.levels.size(); ++i) {
        const std::string& id = file.levels[i];
        RouteRecord record = ClampRecord(RecordAt(file, i));
        if (const auto at = mine.find(id); at != mine.end()) {
            const RouteRecord own = ClampRecord(RecordAt(ours, at->second));
            const auto added = fresh.find(id);
            // Adding our whole total would count the shared attempts twice. With 5 in the file, 7
            // in ours and 2 fresh, the result is 7, not 12.
            record.attempts = SaturatingSum(record.attempts, added == fresh.end() ? 0 : added->second);
            record.stars = std::max(record.stars, own.stars);
            record.bestMoves = std::min(record.bestMoves, own.bestMoves);
            record.send = record.send || own.send;
            record.flash = record.flash || own.flash;
        }
        Append(merged, id, record);
        done.insert(id);
    }
    for (size_t i = 0; i < ours.levels.size(); ++i)
        if (!done.count(ours.levels[i])) Append(merged, ours.levels[i], ClampRecord(RecordAt(ours, i)));
    merged.daily = MergeDailyRecords(file.daily, ours.daily);
    // An assisted top in either stays one, each route named once.
    std::unordered_set<std::string> assisted;
    for (const auto* list : {&file.assisted, &ours.assisted})
        for (const std::string& id : *list)
            if (assisted.insert(id).second) merged.assisted.push_back(id);
    return merged;
}

} // namespace topout

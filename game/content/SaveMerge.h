#pragma once

#include "game/content/ContentRecords.h"

#include <string>
#include <unordered_map>

// How two records of the same player's progress become one: what another game on the same data
// folder wrote since we last looked, and ours.

namespace topout {

// One route's entry of the save file.
struct RouteRecord {
    int stars = 0;
    int attempts = 1;
    int bestMoves = 99999;
    bool send = false;
    bool flash = false;
};

// Values no climb can give brought into range: a record has been tried at least once, stars run
// 0 to 3, and a best outside 1 to 99999 moves is no result.
RouteRecord ClampRecord(RouteRecord record);

// Entry i of every list of `save` (which must have one).
RouteRecord RecordAt(const SaveGame& save, size_t i);

// "" when the lists of `save` run in parallel, one entry for each of "levels" and no route
// twice; else what is wrong, e.g. "the stars list has 3 entries for 2 routes in \"levels\"".
std::string SaveShapeProblem(const SaveGame& save);

// Ours written into the file's record: per route the most stars, the fewest best moves, a send
// or a flash in either, and the file's attempts plus `fresh` (ours the file does not have yet);
// a route topped with slower timers in either is so in the merge.
// Routes only in one of them are kept as they are; the file's come first, in its order. The days
// of the daily routes merge as MergeDailyRecords does.
SaveGame MergeSaves(const SaveGame& file, const SaveGame& ours, const std::unordered_map<std::string, int>& fresh);

} // namespace topout

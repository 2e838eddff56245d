#pragma once

#include <string>

namespace topout {

struct ReplayFile;

// The best climb of each route, kept as "replays/<routeID>.json" in the data folder.
namespace replay_store {

// Letters, digits, '_' and '-', 1 to 64 of them: a route id that could name another file is
// never turned into a path.
bool IsPlainName(const std::string& routeID);
// "" for a route id that is not a plain name, or without a data folder.
std::string PathOf(const std::string& routeID);
// Reads a file made by WriteReplay. A file that cannot be read as one is moved aside to
// "<path>.bad" and reported; false then, and when there is no file.
bool Load(const std::string& path, ReplayFile& out);
// Writes `climb` (atomically, off the frame) when it beats the kept one of the same route
// holds, or none is kept; true when it does.
bool KeepIfBetter(const ReplayFile& climb);
// Removes every kept climb, and the broken ones set aside beside them, when progress is reset.
// Only files of our own naming go; anything else in the folder stays.
void RemoveAll();

} // namespace replay_store

} // namespace topout

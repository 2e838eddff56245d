#pragma once

#include "game/replay/ReplayMove.h"

#include <functional>
#include <string>
#include <vector>

namespace topout {

struct RouteRuntime;

// A climb kept on disk: the route it was made on, a fingerprint of that route's holds and
// locks, the moves counted and the time from the first move to the top, and the steps.
struct ReplayFile {
    // The layout written; a file of another version is refused rather than guessed at.
    static constexpr int kVersion = 1;

    int version = kVersion;
    std::string routeID;
    std::string content;
    int moves = 0;
    float time = 0;
    std::vector<ReplayMove> steps;

    // Fewer moves, then less time.
    bool BetterThan(const ReplayFile& other) const {
        return moves != other.moves ? moves < other.moves : time < other.time;
    }
};

// Holds and locks of the route as one short text: a replay made on a changed route no longer
// matches it.
std::string RouteFingerprint(const RouteRuntime& route);

// Compact JSON, one line.
std::string WriteReplay(const ReplayFile& replay);
// False with a message naming where the text is wrong; `out` is left as it was then.
bool ParseReplay(const std::string& text, ReplayFile& out, std::string& error);

// Whether every step fits `route`: its cells on the grid and its animations known to
// `knownAnimation`. False with a message naming the step ("step 3: ...").
bool ReplayFitsRoute(const ReplayFile& replay, const RouteRuntime& route,
                     const std::function<bool(const std::string&)>& knownAnimation, std::string& error);

} // namespace topout

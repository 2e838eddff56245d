#pragma once

#include "game/replay/ReplayMove.h"

#include "engine/core/Vector.h"

#include <functional>
#include <string>
#include <vector>

namespace topout {

class GridData;
struct RouteRuntime;

// A climb kept on disk: the route it was made on, a fingerprint of that route's holds and
// locks, the moves counted and the time from the first move to the top, and the steps.
struct ReplayFile {
    // The layout written. Layout 2 adds each step's command to layout 1.
    static constexpr int kVersion = 2;
    // The oldest reader that can read what this game writes: a reader reads every file whose
    // `oldestReader` is at or below its own version (a layout-1 file names none: its own).
    static constexpr int kOldestReader = 1;

    int version = kVersion;
    int oldestReader = kOldestReader;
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

// What a replay is checked against besides its route: the route's grid as built for a climb, the
// allowed stances, and which animations the climber has (none given: any name goes).
struct ReplayCheck {
    const GridData* grid = nullptr;
    const std::vector<engine::Vector2>* stances = nullptr;
    std::function<bool(const std::string&)> knownAnimation;
};

// Whether the replay is a climb of `route` as it stands: made on that route and on its holds
// of today, its cells on the grid, its animations known, and every step one the climbing rules
// take from where the step before left the climber (a return to the latest save after a fall
// aside), none after the top. False with a message naming the step ("step 3: ...").
bool ReplayFitsRoute(const ReplayFile& replay, const RouteRuntime& route, const ReplayCheck& check,
                     std::string& error);

} // namespace topout

#pragma once

#include "engine/core/Vector.h"

#include <string>
#include <vector>

// The records the content files carry: the catalogue of areas and routes, and one route file per
// route. Field order is the order of the JSON members.

namespace topout {

struct RouteMetadata {
    std::string routeID;
    std::string sceneID;
    std::string displayName;
    int grade = 0;
    int unlockPoints = 0;
    std::vector<int> moveGoals;
};

struct AreaMetadata {
    std::string sceneID;
    std::string displayName;
    int unlockPoints = 0;
};

// The catalogue ("metadataFile").
struct Metadata {
    std::vector<RouteMetadata> routes;
    std::vector<AreaMetadata> areas;
};

// The hold grid of one route: a hold code and a lock string per cell, row-major from the lowest
// row (cell (x, y) at index x + y * width).
struct HoldDataRuntime {
    std::string routeID;
    std::vector<int> holdArrayFlat;
    std::vector<std::string> lockArrayFlat;
    engine::Vector2 dimensions;

    // The lowest, then leftmost start hold; (0, 1) without one.
    engine::Vector2 GetStartPosition() const;

    // The editing operations address the flat arrays at trunc(dimensions.x * y + x). A read
    // outside the array gives 0 (hold) or "0000" (lock); a write outside it is ignored.
    int GetHoldType(int x, int y) const;
    void UpdateHoldType(int x, int y, int newType);
    // An empty lock array is first replaced by width x height empty entries.
    std::string GetLockType(int x, int y);
    void UpdateLockType(int x, int y, const std::string& newType);
    engine::Vector4 GetLockTypeAsVector(int x, int y);
    void UpdateArray(std::vector<int> newArray) { holdArrayFlat = std::move(newArray); }
    void UpdateLockArray(std::vector<std::string> newArray) { lockArrayFlat = std::move(newArray); }
};

// A playable route.
struct RouteRuntime {
    std::string routeID;
    std::string routeName;
    std::string gymID;
    int grade = 0;
    engine::Vector2 dimensions;
    std::vector<int> starMoves;
    int boulderID = 0;
    int holdColor = 0;
    bool canTop = true;
    // While the route is played: the hold grid of its route file.
    HoldDataRuntime holds;

    HoldDataRuntime& GetHolds() { return holds; }
};

// One route file.
struct RouteContent {
    RouteRuntime routeData;
    HoldDataRuntime holdsData;
};

// One day's daily route in the save: whether it was topped and in how few moves. Days without
// a climb have no entry.
struct DailyRecord {
    // "2027-01-03".
    std::string date;
    int bestMoves = 99999;
    bool done = false;
};

// The save file's record: parallel lists, entry i of every list belongs to levels[i]; the daily
// routes' days after them (a member older saves lack and older builds pass over).
struct SaveGame {
    std::vector<std::string> levels;
    std::vector<int> stars;
    std::vector<int> attempts;
    std::vector<int> bestMoves;
    std::vector<bool> sends;
    std::vector<bool> flashes;
    std::vector<DailyRecord> daily;
    // The routes topped with slower hold timers at least once (a later list: a save without it
    // has none, and the file has it only when there are some).
    std::vector<std::string> assisted;
};

// Lock string ("LURD" digits) to lock vector: digits give their value, other characters -1,
// missing ones 0. Only a side equal to 1 locks. Characters after the fourth are ignored.
engine::Vector4 DecodeLockString(const std::string& lock);

// Route identifiers come from content files and end up in resource and file names; one that
// could step out of its folder (a path separator, "..") or cut the name short (a NUL byte) is
// refused.
bool IsSafeRouteId(const std::string& id);

} // namespace topout

#pragma once

#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace topout {

struct AreaMetadata;
struct RouteContent;
struct RouteMetadata;

// The largest route the game plays, in cells: a bigger one is refused when its file is read,
// before anything of it is built.
inline constexpr int kMaxRouteWidth = 64;
inline constexpr int kMaxRouteHeight = 512;
// The most stars an area may ask for and the most moves a star goal may allow.
inline constexpr int kMaxUnlockPoints = 99999;
inline constexpr int kMaxMoveGoal = 99998;

// The hold codes a route may use: 0 to 7, and any other the hold mapping has a row for.
struct HoldCodes {
    std::vector<int> mapped;
    bool Knows(int code) const;
};
// The codes of the hold mapping of these resources ("holdMapping.json"); 0 to 7 alone when it
// cannot be read (the game then says so where it reads the mapping).
HoldCodes KnownHoldCodes(const engine::Resources& resources);

// Empty when both records' dimensions are within the largest route (64 x 512); otherwise why
// not: "dimensions 3e+09 x 3 are larger than the 64 x 512 cells a route may have". Such a file
// is refused rather than cut down.
std::string RouteSizeProblem(const RouteContent& route);

// Whether a parsed route file describes a route that can be played as it is meant: whole,
// positive dimensions within the largest route, the same in routeData and holdsData; a known
// hold code per cell and a lock string of up to four digits per cell (or none); exactly one
// start hold, above the lowest row so the feet have a cell under the hands, and at least one
// top hold. When not, `problem` names the field and what is wrong with it, e.g.
// "holdsData.dimensions: 6 x 10 differs from routeData.dimensions 5 x 10".
bool CheckRouteContent(const RouteContent& content, std::string& problem, const HoldCodes& codes = {});

// Whether a catalogue entry can be played or shown as it is meant: three star goals of 1 to
// 99998 moves, loosest first, and (for an area) 0 to 99999 stars to unlock it.
bool CheckRouteEntry(const RouteMetadata& entry, std::string& problem);
bool CheckAreaEntry(const AreaMetadata& area, std::string& problem);

// The one reader of route files, for the game, `route check`, the editor and `route import`.
// Parses `text` and checks it (CheckRouteContent); when `routeID` is not empty the file must
// name that route, since the catalogue's id is the route's id. With `fixes` the reader repairs
// what an author's tool can safely repair (RepairRoute) before the check, and a route that has
// no start or no top yet is still read, with those listed after "still: " (codes above 7 are
// left to the project's hold mapping then). On failure `problem`
// says what is wrong, without the file's name, and `out` is left as it was.
bool ReadRouteText(const std::string& text, const std::string& routeID, RouteContent& out, std::string& problem,
                   std::vector<std::string>* fixes = nullptr, const HoldCodes& codes = {});

// Reads the route file of `routeID` from the resources ("routes/<routeID>.json") with
// ReadRouteText, knowing the codes of their hold mapping. `problem` starts with the file's
// name: "routes/x.json: not found".
bool LoadRouteFile(const engine::Resources& resources, const std::string& routeID, RouteContent& out,
                   std::string& problem);

// Makes a route file consistent with itself, and says what it changed: whole positive
// dimensions shared by both records, the hold array and the lock array of width x height
// entries, no negative hold codes, lock strings of four 0/1 sides, the hold grid's id the
// route's. Problems it cannot fix (no start or no top hold) are listed too, after "still: ".
// Dimensions that are not a size the game plays are not made up: ReadRouteText refuses them.
std::vector<std::string> RepairRoute(RouteContent& route);

} // namespace topout

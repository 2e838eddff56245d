#pragma once

#include "game/content/ContentRecords.h"
#include "game/content/RouteFileCheck.h"

#include <string>
#include <vector>

// Where an author's routes live, and the checks a route passes before it is written there.
// A project folder keeps its content under "Assets/Levels/": the catalogue "metadataFile.json"
// and one route file per route in "routes/", the same layout the game reads with --content.

namespace topout {

// "Assets/Levels", the content folder of a project.
std::string ProjectContentDir(const std::string& projectDir);
// "Assets/Levels/routes/<routeID>.json" below the project folder.
std::string ProjectRoutePath(const std::string& projectDir, const std::string& routeID);
std::string ProjectCataloguePath(const std::string& projectDir);
// The same paths in a content folder itself: the player's data folder keeps their own routes
// this way, "routes/<routeID>.json" beside a "metadataFile.json" of their entries.
std::string ContentRoutePath(const std::string& contentDir, const std::string& routeID);
std::string ContentCataloguePath(const std::string& contentDir);

// Empty when `id` may name a route file; otherwise why not. Ids are 1 to 64 of the characters
// A-Z, a-z, 0-9, '_' and '-'.
std::string RouteIdProblem(const std::string& id);

// Grids an author may make: the routes the game plays, 1 to 64 columns, 1 to 512 rows.
bool IsAuthorGridSize(int width, int height);
inline constexpr int kMaxAuthorColumns = kMaxRouteWidth;
inline constexpr int kMaxAuthorRows = kMaxRouteHeight;

// Reads a route file from disk (ReadRouteText, repairing it when `fixes` is given). False with
// `error` ("<path>: <what>") when it cannot.
bool ReadRouteFile(const std::string& path, RouteContent& route, std::string& error,
                   std::vector<std::string>* fixes = nullptr);
// Writes it atomically.
bool WriteRouteFile(const std::string& path, const RouteContent& route, std::string& error);

// Adds or updates the catalogue entry of `entry.routeID` in the project's catalogue. A project
// without a catalogue starts from `areas` and no routes.
bool UpdateProjectCatalogue(const std::string& projectDir, const RouteMetadata& entry,
                            const std::vector<AreaMetadata>& areas, std::string& error);
bool UpdateContentCatalogue(const std::string& contentDir, const RouteMetadata& entry,
                            const std::vector<AreaMetadata>& areas, std::string& error);
// The project's catalogue; an empty one (and true) when there is none yet.
bool ReadProjectCatalogue(const std::string& projectDir, Metadata& catalogue, std::string& error);
bool ReadContentCatalogue(const std::string& contentDir, Metadata& catalogue, std::string& error);

} // namespace topout

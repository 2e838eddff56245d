#include "game/editor/RouteProject.h"

#include "engine/store/AtomicFile.h"
#include "game/content/ContentJson.h"
#include "game/content/HoldCode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace topout {

namespace {

constexpr size_t kMaxIdLength = 64;

bool IdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// A lock string as an author writes it: four sides, each 0 or 1.
std::string CleanLock(const std::string& lock) {
    std::string clean = "0000";
    for (size_t i = 0; i < 4 && i < lock.size(); ++i) clean[i] = lock[i] == '1' ? '1' : '0';
    return clean;
}

// Compared as a float first: a side beyond an int's range must not reach the conversion.
int Side(float value, int largest) {
    if (!std::isfinite(value) || value < 1) return 1;
    if (value >= static_cast<float>(largest)) return largest;
    return static_cast<int>(std::lround(value));
}

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

} // namespace

std::string ProjectContentDir(const std::string& projectDir) { return projectDir + "/Assets/Levels"; }

std::string ProjectRoutePath(const std::string& projectDir, const std::string& routeID) {
    return ProjectContentDir(projectDir) + "/routes/" + routeID + ".json";
}

std::string ProjectCataloguePath(const std::string& projectDir) {
    return ProjectContentDir(projectDir) + "/metadataFile.json";
}

std::string RouteIdProblem(const std::string& id) {
    if (id.empty()) return "a route id must not be empty";
    if (id.find('/') != std::string::npos || id.find('\\') != std::string::npos)
        return "route id '" + id + "' contains a path separator";
    if (id.find("..") != std::string::npos) return "route id '" + id + "' contains \"..\"";
    if (id.size() > kMaxIdLength) return "route id '" + id.substr(0, 16) + "...' is longer than 64 characters";
    if (!std::all_of(id.begin(), id.end(), IdCharacter))
        return "route id '" + id + "' may only use the letters A-Z and a-z, the digits 0-9, '_' and '-'";
    return "";
}

bool IsAuthorGridSize(int width, int height) {
    return width >= 1 && height >= 1 && width <= kMaxAuthorColumns && height <= kMaxAuthorRows;
}

std::string RouteSizeProblem(const RouteContent& route) {
    for (const engine::Vector2 size : {route.routeData.dimensions, route.holdsData.dimensions})
        if (size.x > kMaxAuthorColumns + 0.5f || size.y > kMaxAuthorRows + 0.5f)
            return "dimensions " + Number(size.x) + " x " + Number(size.y) + " are larger than the " +
                   std::to_string(kMaxAuthorColumns) + " x " + std::to_string(kMaxAuthorRows) + " cells a route may have";
    return "";
}

std::vector<std::string> RepairRoute(RouteContent& route) {
    std::vector<std::string> fixes;
    RouteRuntime& data = route.routeData;
    HoldDataRuntime& holds = route.holdsData;
    const engine::Vector2 was = data.dimensions;
    // Within both caps a grid is always an author's size.
    const int width = Side(data.dimensions.x, kMaxAuthorColumns), height = Side(data.dimensions.y, kMaxAuthorRows);
    const engine::Vector2 size{static_cast<float>(width), static_cast<float>(height)};
    if (!(was == size))
        fixes.push_back("dimensions " + Number(was.x) + " x " + Number(was.y) + " made " +
                        std::to_string(width) + " x " + std::to_string(height));
    if (!(holds.dimensions == size)) {
        if (!(holds.dimensions == was)) fixes.push_back("the hold grid's dimensions made the route's");
        holds.dimensions = size;
    }
    data.dimensions = size;
    const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (holds.holdArrayFlat.size() != cells) {
        fixes.push_back("hold array of " + std::to_string(holds.holdArrayFlat.size()) + " entries made " +
                        std::to_string(cells) + (holds.holdArrayFlat.size() < cells ? " (bare wall added)" : ""));
        holds.holdArrayFlat.resize(cells, 0);
    }
    int negative = 0;
    for (int& code : holds.holdArrayFlat)
        if (code < 0) {
            code = 0;
            ++negative;
        }
    if (negative) fixes.push_back(std::to_string(negative) + " negative hold codes made bare wall");
    if (holds.lockArrayFlat.size() != cells) {
        if (!holds.lockArrayFlat.empty())
            fixes.push_back("lock array of " + std::to_string(holds.lockArrayFlat.size()) + " entries made " +
                            std::to_string(cells));
        holds.lockArrayFlat.resize(cells, "0000");
    }
    int odd = 0;
    for (std::string& lock : holds.lockArrayFlat) {
        const std::string clean = CleanLock(lock);
        if (clean != lock && !lock.empty() && lock != "0" && lock != "00" && lock != "000") ++odd;
        lock = clean;
    }
    if (odd) fixes.push_back(std::to_string(odd) + " lock strings made four sides of 0 or 1");
    if (holds.routeID != data.routeID) {
        fixes.push_back("the hold grid's id '" + holds.routeID + "' made '" + data.routeID + "'");
        holds.routeID = data.routeID;
    }
    const auto& codes = holds.holdArrayFlat;
    if (std::find(codes.begin(), codes.end(), CodeNumber(HoldCode::Start)) == codes.end())
        fixes.push_back("still: no start hold (code 7); the hands start at (0, 1)");
    if (std::find(codes.begin(), codes.end(), CodeNumber(HoldCode::Top)) == codes.end())
        fixes.push_back("still: no top hold (code 6)");
    return fixes;
}

bool ReadRouteFile(const std::string& path, RouteContent& route, std::string& error) {
    std::string text, why;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": is a folder, not a route file";
        return false;
    }
    if (!engine::FileExists(path)) {
        error = path + ": no such file";
        return false;
    }
    if (!engine::ReadWholeFile(path, text, &why)) {
        error = path + ": " + why;
        return false;
    }
    RouteContent parsed;
    if (!ParseRouteContent(text, parsed, why)) {
        error = path + ": " + why;
        return false;
    }
    route = std::move(parsed);
    return true;
}

bool WriteRouteFile(const std::string& path, const RouteContent& route, std::string& error) {
    std::string why;
    if (engine::WriteFileAtomic(path, WriteRouteContent(route) + "\n", &why)) return true;
    error = path + ": " + why;
    return false;
}

bool ReadProjectCatalogue(const std::string& projectDir, Metadata& catalogue, std::string& error) {
    const std::string path = ProjectCataloguePath(projectDir);
    catalogue = {};
    if (!engine::FileExists(path)) return true;
    std::string text, why;
    if (!engine::ReadWholeFile(path, text, &why) || !ParseMetadata(text, catalogue, why)) {
        error = path + ": " + why;
        return false;
    }
    return true;
}

bool UpdateProjectCatalogue(const std::string& projectDir, const RouteMetadata& entry,
                            const std::vector<AreaMetadata>& areas, std::string& error) {
    Metadata catalogue;
    if (!ReadProjectCatalogue(projectDir, catalogue, error)) return false;
    if (catalogue.areas.empty()) catalogue.areas = areas;
    auto same = [&](const RouteMetadata& r) { return r.routeID == entry.routeID; };
    if (auto it = std::find_if(catalogue.routes.begin(), catalogue.routes.end(), same); it != catalogue.routes.end())
        *it = entry;
    else
        catalogue.routes.push_back(entry);
    std::string why;
    if (engine::WriteFileAtomic(ProjectCataloguePath(projectDir), WriteMetadata(catalogue) + "\n", &why)) return true;
    error = ProjectCataloguePath(projectDir) + ": " + why;
    return false;
}

} // namespace topout

/*
 * Builds the paths of an author's content folder, checks route ids and grid sizes, and reads and
 * writes route files and the catalogue. The project functions are the content functions applied to
 * the project's "Assets/Levels" folder. The path functions join their parts unchecked, so an id
 * has to pass RouteIdProblem before a path is made from it. Reads and writes that fail return
 * false with a message that begins with the file's path.
 */
#include "game/editor/RouteProject.h"

#include "engine/store/AtomicFile.h"
#include "game/content/ContentJson.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace topout {

namespace {

// The message in RouteIdProblem spells out 64, so change both together.
constexpr size_t kMaxIdLength = 64;

// Plain ranges keep the answer independent of the locale and refuse the bytes of non-ASCII
// letters.
bool IdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

} // namespace

std::string ProjectContentDir(const std::string& projectDir) { return projectDir + "/Assets/Levels"; }

std::string ProjectRoutePath(const std::string& projectDir, const std::string& routeID) {
    return ContentRoutePath(ProjectContentDir(projectDir), routeID);
}

std::string ProjectCataloguePath(const std::string& projectDir) {
    return ContentCataloguePath(ProjectContentDir(projectDir));
}

std::string ContentRoutePath(const std::string& contentDir, const std::string& routeID) {
    return contentDir + "/routes/" + routeID + ".json";
}

std::string ContentCataloguePath(const std::string& contentDir) { return contentDir + "/metadataFile.json"; }

// The first problem found is the one reported. Separators and ".." would fail the character test
// too, but are tested earlier to get a message of their own: "a/b" is told about the separator.
std::string RouteIdProblem(const std::string& id) {
    if (id.empty()) return "a route id must not be empty";
    if (id.find('/') != std::string::npos || id.find('\\') != std::string::npos)
        return "route id '" + id + "' contains a path separator";
    if (id.find("..") != std::string::npos) return "route id '" + id + "' contains \"..\"";
    // Quotes just the first 16 characters, to keep the message short however long the id is.
    if (id.size() > kMaxIdLength) return "route id '" + id.substr(0, 16) + "...' is longer than 64 characters";
    if (!std::all_of(id.begin(), id.end(), IdCharacter))
        return "route id '" + id + "' may only use the letters A-Z and a-z, the digits 0-9, '_' and '-'";
    return "";
}

bool IsAuthorGridSize(int width, int height) {
    return width >= 1 && height >= 1 && width <= kMaxAuthorColumns && height <= kMaxAuthorRows;
}

bool ReadRouteFile(const std::string& path, RouteContent& route, std::string& error,
                   std::vector<std::string>* fixes) {
    std::string text, why;
    std::error_code ec;
    // With an error code the query does not throw; if it fails it returns false, and the checks
    // below report the problem.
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
    // The repair list is passed straight through, so a null `fixes` asks for reading without
    // repairs.
    if (!ReadRouteText(text, "", route, why, fixes)) {
        error = path + ": " + why;
        return false;
    }
    return true;
}

bool WriteRouteFile(const std::string& path, const RouteContent& route, std::string& error) {
    std::string why;
    if (engine::WriteFileAtomic(path, WriteRouteContent(route) + "\n", &why)) return true;
    error = path + ": " + why;
    return false;
}

bool ReadProjectCatalogue(const std::string& projectDir, Metadata& catalogue, std::string& error) {
    return ReadContentCatalogue(ProjectContentDir(projectDir), catalogue, error);
}

// Clears the caller's catalogue before looking for the file, so a folder without one yields an
// empty catalogue, not leftovers from an earlier read.
bool ReadContentCatalogue(const std::string& contentDir, Metadata& catalogue, std::string& error) {
    const std::string path = ContentCataloguePath(contentDir);
    catalogue = {};
    if (!engine::FileExists(path)) return true;
    std::string text, why;
    // Parsing runs only if the read succeeded; either step leaves its reason in `why`.
    if (!engine::ReadWholeFile(path, text, &why) || !ParseMetadata(text, catalogue, why)) {
        error = path + ": " + why;
        return false;
    }
    return true;
}

bool UpdateProjectCatalogue(const std::string& projectDir, const RouteMetadata& entry,
                            const std::vector<AreaMetadata>& areas, std::string& error) {
    return UpdateContentCatalogue(ProjectContentDir(projectDir), entry, areas, error);
}

// Reads the whole catalogue, changes one entry and writes it all back. If the existing file cannot
// be read or parsed it stops before writing, so that file stays as it was.
bool UpdateContentCatalogue(const std::string& contentDir, const RouteMetadata& entry,
                            const std::vector<AreaMetadata>& areas, std::string& error) {
    Metadata catalogue;
    if (!ReadContentCatalogue(contentDir, catalogue, error)) return false;
    // The given areas only fill an empty list; areas already in the catalogue win.
    if (catalogue.areas.empty()) catalogue.areas = areas;
    auto same = [&](const RouteMetadata& r) { return r.routeID == entry.routeID; };
    // An existing entry is replaced where it stands, so updating b in a, b, c keeps the order; a
    // new id goes to the end. If an id occurs twice, just the first is replaced.
    if (auto it = std::find_if(catalogue.routes.begin(), catalogue.routes.end(), same); it != catalogue.routes.end())
        *it = entry;
    else
        catalogue.routes.push_back(entry);
    std::string why;
    const std::string path = ContentCataloguePath(contentDir);
    if (engine::WriteFileAtomic(path, WriteMetadata(catalogue) + "\n", &why)) return true;
    error = path + ": " + why;
    return false;
}

} // namespace topout

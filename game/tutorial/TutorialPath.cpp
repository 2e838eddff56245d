/*
 * Turns the tutorial's JSON text into lessons per route, and keeps track of which cells of a
 * guided path were reached. ParseTutorialContent works from the top down, handing colors, cells
 * and paths to small readers that return false and fill `error` at the first fault they find. It
 * gathers everything in a local object, so the caller's content changes only after the last route
 * was read. The TutorialPath methods work on two parallel lists, cells and flags, and look a cell
 * up by near-equality.
 */
#include "game/tutorial/TutorialPath.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace topout {

using json = nlohmann::json;

namespace {

// Compares squared distance, so cells less than 0.00001 apart are the same: (2, 3) matches
// (2.000001, 3) but not (2, 4).
bool SameCell(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

// A missing key is no error and leaves `out` as it came in, which is how the default colors of
// TutorialContent survive.
bool ReadColor(const json& doc, const char* key, engine::Color& out, std::string& error) {
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_array() || it->size() != 4 ||
        !std::all_of(it->begin(), it->end(), [](const json& v) { return v.is_number(); })) {
        error = std::string("\"") + key + "\" must be four numbers";
        return false;
    }
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
    return true;
}

// Takes [3, 7] but refuses [3.0, 7], since the JSON library holds 3.0 as a float. `out` is
// untouched on failure.
bool ReadCell(const json& cell, engine::Vector2& out, std::string& error) {
    if (!cell.is_array() || cell.size() != 2 || !cell[0].is_number_integer() || !cell[1].is_number_integer()) {
        error = "a cell must be [x, y] in whole numbers";
        return false;
    }
    out = {cell[0].get<float>(), cell[1].get<float>()};
    return true;
}

// `item` must already be known to be an object. Cells are appended, so `path` has to come in
// empty; after a failure it may hold some of them.
bool ReadPath(const json& item, TutorialPath& path, std::string& error) {
    const auto part = item.find("bodyPart");
    if (part == item.end() || !part->is_string() || (*part != "hands" && *part != "feet")) {
        error = "a path's \"bodyPart\" must be \"hands\" or \"feet\"";
        return false;
    }
    path.bodyPart = *part == "hands" ? 0 : 1;
    const auto cells = item.find("cells");
    if (cells == item.end() || !cells->is_array()) {
        error = "a path needs \"cells\", a list of [x, y]";
        return false;
    }
    for (const json& cell : *cells) {
        engine::Vector2 at;
        if (!ReadCell(cell, at, error)) return false;
        path.positionArray.push_back(at);
    }
    // Sized only once all cells are in, so that each cell has its flag at the same index.
    path.statusArray.assign(path.positionArray.size(), false);
    path.textPrompt = item.value("prompt", "");
    // Has to follow the line above, whose result is the fallback: a path with only "prompt" shows
    // the same words on a desktop.
    path.keysPrompt = item.value("keysPrompt", path.textPrompt);
    return true;
}

} // namespace

void TutorialPath::Reset() { std::fill(statusArray.begin(), statusArray.end(), false); }

bool TutorialPath::HasPosition(engine::Vector2 pos) const {
    return std::any_of(positionArray.begin(), positionArray.end(), [&](engine::Vector2 c) { return SameCell(c, pos); });
}

// The first matching cell decides; a position that is not on the path reads as not reached.
bool TutorialPath::GetPositionStatus(engine::Vector2 pos) const {
    for (size_t i = 0; i < positionArray.size() && i < statusArray.size(); ++i)
        if (SameCell(positionArray[i], pos)) return statusArray[i];
    return false;
}

// Marks every match: with cells (1, 2), (1, 3), (1, 2), reaching (1, 2) sets flags 0 and 2, so a
// repeated cell cannot hold the path open.
void TutorialPath::SetPositionStatus(engine::Vector2 pos, bool status) {
    for (size_t i = 0; i < positionArray.size() && i < statusArray.size(); ++i)
        if (SameCell(positionArray[i], pos)) statusArray[i] = status;
}

bool TutorialPath::IsComplete() const {
    return std::all_of(statusArray.begin(), statusArray.end(), [](bool reached) { return reached; });
}

bool ParseTutorialContent(const std::string& jsonText, TutorialContent& out, std::string& error) {
    // The last argument turns exceptions off: text that is not JSON comes back as a discarded
    // value, tested next.
    const json doc = json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    TutorialContent read;
    if (!ReadColor(doc, "handColor", read.handColor, error) || !ReadColor(doc, "feetColor", read.feetColor, error))
        return false;
    const auto routes = doc.find("routes");
    if (routes == doc.end() || !routes->is_array()) {
        error = "\"routes\" must be a list";
        return false;
    }
    for (const json& route : *routes) {
        // The order of these tests matters: the const operator[] may only be used on a key that is
        // known to exist.
        if (!route.is_object() || !route.contains("routeID") || !route["routeID"].is_string() ||
            (route.contains("paths") && !route["paths"].is_array())) {
            error = "each route needs a \"routeID\"; its \"paths\" are a list";
            return false;
        }
        const std::string routeID = route["routeID"].get<std::string>();
        // Creates the entry on first use. A routeID listed twice shares one entry: its paths and
        // demos add up, while the later flags replace the earlier ones.
        TutorialRoute& lessons = read.routes[routeID];
        // Both triggers are optional, and an absent one leaves its std::optional empty. A bad one
        // names its place, as in "my_route: jumpTrigger: a cell must be...".
        for (const char* key : {"jumpTrigger", "timerTrigger"}) {
            if (!route.contains(key)) continue;
            engine::Vector2 at;
            if (!ReadCell(route[key], at, error)) {
                error = routeID + ": " + key + ": " + error;
                return false;
            }
            (std::string(key) == "jumpTrigger" ? lessons.jumpTrigger : lessons.timerTrigger) = at;
        }
        for (const json& demo : route.value("demos", json::array())) {
            AuthoredDemo authored;
            const bool movesOk = demo.is_object() && demo.contains("moves") && demo["moves"].is_array() &&
                                 std::all_of(demo["moves"].begin(), demo["moves"].end(),
                                             [](const json& m) { return m.is_string(); });
            if (!movesOk || !demo.contains("at") || !ReadCell(demo["at"], authored.at, error)) {
                error = routeID + ": a demonstration needs \"at\" [x, y] and \"moves\", a list of texts";
                return false;
            }
            authored.moves = demo["moves"].get<std::vector<std::string>>();
            lessons.demos.push_back(std::move(authored));
        }
        lessons.lockLesson = route.value("lockLesson", false);
        lessons.afterTutorial = route.value("afterTutorial", false);
        std::vector<TutorialPath>& paths = lessons.paths;
        for (const json& item : route.value("paths", json::array())) {
            TutorialPath path;
            if (!item.is_object() || !ReadPath(item, path, error)) {
                // ReadPath sets a message on each `return false`, so an empty one means that the
                // item was not an object.
                if (error.empty()) error = "a path must be an object";
                error = routeID + ": " + error;
                return false;
            }
            paths.push_back(std::move(path));
        }
    }
    out = std::move(read);
    return true;
}

} // namespace topout

/*
 * Turns the tutorial's JSON text into a TutorialContent and keeps the reached marks of a path's
 * cells. ParseTutorialContent checks the document and its colours, then hands the route entries
 * that carry an id to ReadRoute, which has ReadPath read the guided paths. The readers share one
 * convention: false means the reason is in the string passed in, and that either fails the whole
 * document or lands in `skipped` beside the route's id. Later the TutorialPath methods match
 * positions to cells with SameCell and use the mark at the same index.
 */
#include "game/tutorial/TutorialPath.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace topout {

using json = nlohmann::json;

namespace {

// Compares the squared distance, so two positions are one cell when less than 0.00001 apart:
// 3.000001 matches 3, while 3.001 does not.
bool SameCell(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

// An absent colour keeps the default already in `out`. Whole numbers pass as well, so [1, 0, 0, 1]
// is read as floats; the range of the values is not checked.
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

bool ReadCell(const json& cell, engine::Vector2& out, std::string& error) {
    if (!cell.is_array() || cell.size() != 2 || !cell[0].is_number_integer() || !cell[1].is_number_integer()) {
        error = "a cell must be [x, y] in whole numbers";
        return false;
    }
    out = {cell[0].get<float>(), cell[1].get<float>()};
    return true;
}

bool ReadPath(const json& item, TutorialPath& path, std::string& error);

// An optional member of one type: absent keeps `out`; any other type (null included) is an error.
bool ReadText(const json& item, const char* key, std::string& out, std::string& error) {
    const auto it = item.find(key);
    if (it == item.end()) return true;
    if (!it->is_string()) {
        error = std::string("\"") + key + "\": expected a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// Takes a real boolean only: 0, 1 or a quoted "true" is an error, and an absent key leaves the
// caller's default.
bool ReadFlag(const json& item, const char* key, bool& out, std::string& error) {
    const auto it = item.find(key);
    if (it == item.end()) return true;
    if (!it->is_boolean()) {
        error = std::string("\"") + key + "\": expected true or false";
        return false;
    }
    out = it->get<bool>();
    return true;
}

// Needs `route` to be an object, which the caller checks first. `lessons` is filled along the way,
// so after a false return it may hold part of a route and has to be dropped.
bool ReadRoute(const json& route, TutorialRoute& lessons, std::string& error) {
    for (const char* key : {"jumpTrigger", "timerTrigger"}) {
        if (!route.contains(key)) continue;
        engine::Vector2 at;
        if (!ReadCell(route[key], at, error)) {
            error = std::string(key) + ": " + error;
            return false;
        }
        (std::string(key) == "jumpTrigger" ? lessons.jumpTrigger : lessons.timerTrigger) = at;
    }
    // Tested before the loop because value() hands back whatever type is stored; its empty list
    // stands in only for an absent key. A null is refused here too.
    if (route.contains("demos") && !route["demos"].is_array()) {
        error = "\"demos\" must be a list";
        return false;
    }
    for (const json& demo : route.value("demos", json::array())) {
        AuthoredDemo authored;
        // The order of these tests matters: a const operator[] must not be given a missing key, so
        // contains() comes before the lookup and is_object() before both.
        const bool movesOk = demo.is_object() && demo.contains("moves") && demo["moves"].is_array() &&
                             std::all_of(demo["moves"].begin(), demo["moves"].end(),
                                         [](const json& m) { return m.is_string(); });
        if (!movesOk || !demo.contains("at") || !ReadCell(demo["at"], authored.at, error)) {
            error = "a demonstration needs \"at\" [x, y] and \"moves\", a list of texts";
            return false;
        }
        authored.moves = demo["moves"].get<std::vector<std::string>>();
        lessons.demos.push_back(std::move(authored));
    }
    if (!ReadFlag(route, "lockLesson", lessons.lockLesson, error) ||
        !ReadFlag(route, "afterTutorial", lessons.afterTutorial, error))
        return false;
    if (route.contains("paths") && !route["paths"].is_array()) {
        error = "\"paths\" must be a list";
        return false;
    }
    for (const json& item : route.value("paths", json::array())) {
        TutorialPath path;
        if (!item.is_object()) {
            error = "a path must be an object";
            return false;
        }
        if (!ReadPath(item, path, error)) return false;
        lessons.paths.push_back(std::move(path));
    }
    return true;
}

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
    // Sized once all cells are read, so each mark shares its cell's index: three cells give three
    // false marks.
    path.statusArray.assign(path.positionArray.size(), false);
    if (!ReadText(item, "prompt", path.textPrompt, error)) return false;
    // Copied before "keysPrompt" is read, because ReadText leaves an absent member alone: a path
    // with only "prompt" then has the same words for the keyboard.
    path.keysPrompt = path.textPrompt;
    return ReadText(item, "keysPrompt", path.keysPrompt, error);
}

} // namespace

void TutorialPath::Reset() { std::fill(statusArray.begin(), statusArray.end(), false); }

bool TutorialPath::HasPosition(engine::Vector2 pos) const {
    return std::any_of(positionArray.begin(), positionArray.end(), [&](engine::Vector2 c) { return SameCell(c, pos); });
}

// False means either not reached yet or not a cell of this path; HasPosition tells the two apart.
bool TutorialPath::GetPositionStatus(engine::Vector2 pos) const {
    for (size_t i = 0; i < positionArray.size() && i < statusArray.size(); ++i)
        if (SameCell(positionArray[i], pos)) return statusArray[i];
    return false;
}

// Marks every match, not just the first. With cells (2, 3), (2, 5), (2, 3), one visit to (2, 3)
// sets marks 0 and 2; with mark 0 alone the path could never become complete.
void TutorialPath::SetPositionStatus(engine::Vector2 pos, bool status) {
    for (size_t i = 0; i < positionArray.size() && i < statusArray.size(); ++i)
        if (SameCell(positionArray[i], pos)) statusArray[i] = status;
}

bool TutorialPath::IsComplete() const {
    return std::all_of(statusArray.begin(), statusArray.end(), [](bool reached) { return reached; });
}

bool ParseTutorialContent(const std::string& jsonText, TutorialContent& out, std::string& error) {
    // With the last argument false, bad text gives a discarded value instead of an exception.
    const json doc = json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // Filled apart and moved to `out` as the last step, so a false return leaves the caller's
    // content unchanged.
    TutorialContent read;
    if (!ReadColor(doc, "handColor", read.handColor, error) || !ReadColor(doc, "feetColor", read.feetColor, error))
        return false;
    const auto routes = doc.find("routes");
    if (routes == doc.end() || !routes->is_array()) {
        error = "\"routes\" must be a list";
        return false;
    }
    // A route that cannot be read loses its lessons; the other routes keep theirs.
    for (size_t i = 0; i < routes->size(); ++i) {
        const json& route = (*routes)[i];
        const auto id = route.is_object() ? route.find("routeID") : route.end();
        if (!route.is_object() || id == route.end() || !id->is_string()) {
            read.skipped.push_back("routes[" + std::to_string(i) + "]: needs a \"routeID\" text");
            continue;
        }
        const std::string routeID = id->get<std::string>();
        TutorialRoute lessons;
        // Kept apart from `error`, so a skipped route leaves no message there while the parse
        // still returns true.
        std::string problem;
        if (!ReadRoute(route, lessons, problem)) {
            read.skipped.push_back(routeID + ": " + problem);
            continue;
        }
        // A repeated id replaces the earlier entry, but only if the later one could be read.
        read.routes[routeID] = std::move(lessons);
    }
    out = std::move(read);
    return true;
}

} // namespace topout

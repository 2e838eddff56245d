/*
 * Turns the showcase's JSON text into a checked list of stops. LoadDemoSequence reads the
 * catalogue before the text and hands both to ParseDemoSequence, which takes two strings from each
 * stop and puts them to CheckStop. The first stop that fails ends the parse, and the caller's
 * `sequence` is replaced only once the whole list has passed.
 */
#include "game/demo/DemoSequence.h"

#include "engine/store/Resources.h"
#include "game/content/ContentManager.h"
#include "game/content/ContentRecords.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace topout {

namespace {

using json = nlohmann::json;

// An empty string counts as missing, just like an absent key or a value of another type.
bool Text(const json& stop, const char* key, std::string& value) {
    const auto it = stop.find(key);
    if (it == stop.end() || !it->is_string()) return false;
    value = it->get<std::string>();
    return !value.empty();
}

// Empty when the stop can be played; otherwise what is wrong with it.
std::string CheckStop(const RouteNavData& stop, bool last, const Metadata& catalogue, const std::string& closingScene) {
    const bool closing = stop.routeName == RouteNavData::kEndDemo;
    // The two flags must agree: in a list of three, index 2 has to be the closing stop and indexes
    // 0 and 1 must not be.
    if (last != closing) return last ? "the last stop must be \"EndDemo\"" : "\"EndDemo\" may only close the sequence";
    // The closing stop names no route, so it is settled here, before the catalogue lookup that
    // would refuse it.
    if (closing) return stop.sceneName == closingScene ? "" : "\"EndDemo\" closes in \"" + closingScene + "\"";
    const auto route = std::find_if(catalogue.routes.begin(), catalogue.routes.end(),
                                    [&](const RouteMetadata& r) { return r.routeID == stop.routeName; });
    if (route == catalogue.routes.end()) return "no route '" + stop.routeName + "' in the catalogue";
    if (route->sceneID != stop.sceneName)
        return "route '" + stop.routeName + "' is climbed in " + route->sceneID + ", not " + stop.sceneName;
    return "";
}

} // namespace

bool ParseDemoSequence(const std::string& text, const Metadata& catalogue, const std::string& closingScene,
                       std::vector<RouteNavData>& sequence, std::string& problem) {
    // With exceptions turned off by the last argument, malformed text comes back as a discarded
    // value, which the next check turns into a `problem`.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problem = "not a JSON object";
        return false;
    }
    const auto list = root.find("routeSequence");
    if (list == root.end() || !list->is_array() || list->size() < 2) {
        problem = "routeSequence: expected a list of at least one route and \"EndDemo\"";
        return false;
    }
    std::vector<RouteNavData> read;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& item = (*list)[i];
        RouteNavData stop;
        const std::string where = "routeSequence[" + std::to_string(i) + "]: ";
        if (!item.is_object() || !Text(item, "routeName", stop.routeName) || !Text(item, "sceneName", stop.sceneName)) {
            problem = where + "expected a routeName and a sceneName";
            return false;
        }
        if (std::string wrong = CheckStop(stop, i + 1 == list->size(), catalogue, closingScene); !wrong.empty()) {
            problem = where + wrong;
            return false;
        }
        read.push_back(std::move(stop));
    }
    sequence = std::move(read);
    return true;
}

bool LoadDemoSequence(const engine::Resources& resources, const std::string& closingScene,
                      std::vector<RouteNavData>& sequence, std::string& problem) {
    Metadata catalogue;
    if (!ContentManager::ReadCatalogue(resources, catalogue, problem)) return false;
    const std::optional<std::string> text = resources.LoadText("demo");
    if (!text) {
        problem = "demo.json: not found";
        return false;
    }
    if (!ParseDemoSequence(*text, catalogue, closingScene, sequence, problem)) {
        // The file's name goes in front of the stop's place, giving for example: demo.json:
        // routeSequence[1]: expected a routeName and a sceneName.
        problem = "demo.json: " + problem;
        return false;
    }
    return true;
}

} // namespace topout

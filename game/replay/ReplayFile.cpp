/*
 * Turns a recorded climb into JSON text and back, and checks that a climb can be played on a given
 * route. Reading goes through small helpers that each check one value, and the first failure ends
 * the parse with a message giving the path to the bad value. ParseReplay looks only at the form of
 * the text; ReplayFitsRoute then compares the result with the route's id, grid and animations.
 * Neither compares the fingerprint: callers hold the stored one against RouteFingerprint
 * themselves.
 */
#include "game/replay/ReplayFile.h"

#include "game/content/ContentRecords.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <nlohmann/json.hpp>

namespace topout {

namespace {

using json = nlohmann::json;
using ordered = nlohmann::ordered_json;

// Steps above this are not a climb anybody made; the file is refused before it is held.
constexpr size_t kMaxSteps = 100000;

// Only x and y are written; ReadCell sets z to 0 when the cell is read back.
ordered Cell(engine::Vector3 cell) { return ordered{{"x", cell.x}, {"y", cell.y}}; }

// Always returns false, so a reader can report and leave in one statement. A missing time in the
// fourth step gives "step 3.timeDelta: expected a number".
bool Fail(std::string& error, const std::string& where, const char* what) {
    error = where + ": expected " + what;
    return false;
}

bool Number(const json& record, const char* key, const std::string& where, float& out, std::string& error) {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_number()) return Fail(error, where + "." + key, "a number");
    const double d = it->get<double>();
    // Tested on the double, before the narrowing. The bound of 1e9 also keeps the value inside the
    // range of int, which the cast in Whole relies on.
    if (!std::isfinite(d) || std::fabs(d) > 1e9) return Fail(error, where + "." + key, "a finite number");
    out = static_cast<float>(d);
    return true;
}

bool Whole(const json& record, const char* key, const std::string& where, int& out, std::string& error) {
    float value = 0;
    if (!Number(record, key, where, value, error)) return false;
    // 3 and 3.0 both pass, 2.5 is refused.
    if (value != std::trunc(value)) return Fail(error, where + "." + key, "a whole number");
    out = static_cast<int>(value);
    return true;
}

bool Text(const json& record, const char* key, const std::string& where, std::string& out, std::string& error) {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_string()) return Fail(error, where + "." + key, "a text");
    out = it->get<std::string>();
    return true;
}

bool ReadCell(const json& record, const char* key, const std::string& where, engine::Vector3& out,
              std::string& error) {
    const auto it = record.find(key);
    // The path grows with the nesting, so a bad coordinate is reported as "step 0.endPosHands.x".
    const std::string path = where + "." + key;
    if (it == record.end() || !it->is_object()) return Fail(error, path, "a cell");
    int x = 0, y = 0;
    if (!Whole(*it, "x", path, x, error) || !Whole(*it, "y", path, y, error)) return false;
    out = {static_cast<float>(x), static_cast<float>(y), 0};
    return true;
}

bool ReadStep(const json& v, const std::string& where, ReplayMove& out, std::string& error) {
    if (!v.is_object()) return Fail(error, where, "an object");
    ReplayMove step;
    // The chain stops at its first failure, so the error names the earliest bad field in this
    // order. Values land in a local step, and `out` is assigned only once all of them have passed.
    if (!Number(v, "timeDelta", where, step.timeDelta, error) ||
        !ReadCell(v, "startPosHands", where, step.startPosHands, error) ||
        !ReadCell(v, "endPosHands", where, step.endPosHands, error) ||
        !Whole(v, "activeBodyPart", where, step.activeBodyPart, error) ||
        !Text(v, "animation", where, step.animation, error) ||
        !Number(v, "holdTimerCurrent", where, step.holdTimerCurrent, error) ||
        !Number(v, "holdTimerMax", where, step.holdTimerMax, error))
        return false;
    if (step.activeBodyPart != 0 && step.activeBodyPart != 1)
        return Fail(error, where + ".activeBodyPart", "0 (hands) or 1 (feet)");
    const auto timer = v.find("showTimer");
    if (timer == v.end() || !timer->is_boolean()) return Fail(error, where + ".showTimer", "true or false");
    step.showTimer = timer->get<bool>();
    out = std::move(step);
    return true;
}

} // namespace

// The result is stored with each kept climb. Changing what is mixed in, its order or its text form
// changes the fingerprint of unchanged routes too, and their kept climbs would then count as made
// on other holds: the ghost is not shown and the next climb replaces it.
std::string RouteFingerprint(const RouteRuntime& route) {
    // FNV-1a over the grid's size, holds and locks.
    uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](const std::string& text) {
        for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
        // Closes each entry with a byte that decimal numbers don't contain. Without it the holds
        // 1, 23 and the holds 12, 3 would feed in the same bytes and hash alike.
        hash = (hash ^ 0xff) * 1099511628211ull;
    };
    const HoldDataRuntime& holds = route.holds;
    // The dimensions are floats; the cast gives "12x18" rather than a text with decimals.
    mix(std::to_string(static_cast<int>(holds.dimensions.x)) + "x" + std::to_string(static_cast<int>(holds.dimensions.y)));
    for (int code : holds.holdArrayFlat) mix(std::to_string(code));
    for (const std::string& lock : holds.lockArrayFlat) mix(lock);
    // Sixteen hex digits and the closing zero. The format pads with zeros on the left, so the text
    // has the same length for any hash.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string WriteReplay(const ReplayFile& replay) {
    // The ordered JSON type keeps the keys in the order written here, where the plain one would
    // sort them by name.
    ordered steps = ordered::array();
    for (const ReplayMove& step : replay.steps)
        steps.push_back(ordered{{"timeDelta", step.timeDelta},
                                {"startPosHands", Cell(step.startPosHands)},
                                {"endPosHands", Cell(step.endPosHands)},
                                {"activeBodyPart", step.activeBodyPart},
                                {"animation", step.animation},
                                {"holdTimerCurrent", step.holdTimerCurrent},
                                {"holdTimerMax", step.holdTimerMax},
                                {"showTimer", step.showTimer}});
    const ordered doc{{"version", replay.version}, {"routeID", replay.routeID}, {"content", replay.content},
                      {"moves", replay.moves},     {"time", replay.time},       {"steps", steps}};
    // With the replace handler, bytes that are not valid UTF-8 become the replacement character;
    // the default handler would throw.
    return doc.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool ParseReplay(const std::string& text, ReplayFile& out, std::string& error) {
    json doc;
    try {
        // The parser throws on malformed text; the exception ends here and becomes an ordinary
        // error message.
        doc = json::parse(text);
    } catch (const std::exception&) {
        error = "not JSON";
        return false;
    }
    if (!doc.is_object()) return Fail(error, "document", "an object");
    ReplayFile replay;
    // Read ahead of the other fields, so a file with a different layout is refused for its version
    // and not for some field it lacks or names differently.
    if (!Whole(doc, "version", "document", replay.version, error)) return false;
    if (replay.version != ReplayFile::kVersion) {
        error = "version " + std::to_string(replay.version) + " is not one this game reads";
        return false;
    }
    if (!Text(doc, "routeID", "document", replay.routeID, error) ||
        !Text(doc, "content", "document", replay.content, error) ||
        !Whole(doc, "moves", "document", replay.moves, error) ||
        !Number(doc, "time", "document", replay.time, error))
        return false;
    const auto steps = doc.find("steps");
    if (steps == doc.end() || !steps->is_array()) return Fail(error, "steps", "an array");
    // Checked before the loop, so an oversized array is not converted into steps. An empty array
    // does pass here; ReplayFitsRoute is what asks for two steps.
    if (steps->size() > kMaxSteps) {
        error = "steps: more than " + std::to_string(kMaxSteps);
        return false;
    }
    for (size_t i = 0; i < steps->size(); ++i) {
        ReplayMove step;
        if (!ReadStep((*steps)[i], "step " + std::to_string(i), step, error)) return false;
        replay.steps.push_back(std::move(step));
    }
    // The only write to `out`. Any earlier return leaves the caller's object as it was.
    out = std::move(replay);
    return true;
}

bool ReplayFitsRoute(const ReplayFile& replay, const RouteRuntime& route,
                     const std::function<bool(const std::string&)>& knownAnimation, std::string& error) {
    if (replay.routeID != route.routeID) {
        error = "made on route \"" + replay.routeID + "\", not \"" + route.routeID + "\"";
        return false;
    }
    // Step 0 is the starting pose, so a playable climb needs at least one more;
    // Replayer::StartReplay asks for the same number.
    if (replay.steps.size() < 2) {
        error = "fewer than two steps";
        return false;
    }
    const float width = route.holds.dimensions.x, height = route.holds.dimensions.y;
    // The upper edges are excluded: on a grid 12 wide, x may run from 0 to 11.
    auto onGrid = [&](engine::Vector3 c) { return c.x >= 0 && c.y >= 0 && c.x < width && c.y < height; };
    for (size_t i = 0; i < replay.steps.size(); ++i) {
        const ReplayMove& step = replay.steps[i];
        const std::string where = "step " + std::to_string(i) + ": ";
        if (!onGrid(step.startPosHands) || !onGrid(step.endPosHands)) {
            error = where + "a cell off the wall";
            return false;
        }
        // Names come from the file as free text, so each is looked up before an animator is asked
        // to play it.
        if (!knownAnimation(step.animation)) {
            error = where + "unknown animation \"" + step.animation + "\"";
            return false;
        }
    }
    return true;
}

} // namespace topout

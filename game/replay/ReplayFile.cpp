/*
 * Turns a recorded climb into JSON text and back, and judges whether a replay belongs to a route
 * as it stands now. ParseReplay checks only the form of the text, field by field, and stops at the
 * first fault with its place in `error`. ReplayFitsRoute then compares route and holds, and climbs
 * the steps again under the climbing rules, carrying the body, the latest save, a fall and the top
 * from step to step. A replay that parses may still not fit, so a caller that plays one needs both
 * checks.
 */
#include "game/replay/ReplayFile.h"

#include "game/animation/driver/AnimationNames.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/rules/ClimbRules.h"
#include "game/content/ContentRecords.h"

#include <algorithm>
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

// Only x and y are written; ReadCell sets z back to 0.
ordered Cell(engine::Vector3 cell) { return ordered{{"x", cell.x}, {"y", cell.y}}; }

// Returns false so that a check can set the error and leave in one statement.
bool Fail(std::string& error, const std::string& where, const char* what) {
    error = where + ": expected " + what;
    return false;
}

bool Number(const json& record, const char* key, const std::string& where, float& out, std::string& error) {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_number()) return Fail(error, where + "." + key, "a number");
    const double d = it->get<double>();
    // Tested as a double, before narrowing to float. The limit of 1e9 also keeps the later cast in
    // Whole within the range of an int.
    if (!std::isfinite(d) || std::fabs(d) > 1e9) return Fail(error, where + "." + key, "a finite number");
    out = static_cast<float>(d);
    return true;
}

bool Whole(const json& record, const char* key, const std::string& where, int& out, std::string& error) {
    float value = 0;
    if (!Number(record, key, where, value, error)) return false;
    // Judged by value and not by how it is written: 3.0 passes as 3, while 2.5 is refused.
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
    // The path grows with the nesting, so a missing x in the fifth step reads "step
    // 4.endPosHands.x: expected a number".
    const std::string path = where + "." + key;
    if (it == record.end() || !it->is_object()) return Fail(error, path, "a cell");
    int x = 0, y = 0;
    if (!Whole(*it, "x", path, x, error) || !Whole(*it, "y", path, y, error)) return false;
    out = {static_cast<float>(x), static_cast<float>(y), 0};
    return true;
}

// Reads into a local step and hands it over only when each field has passed, so `out` is untouched
// on failure.
bool ReadStep(const json& v, const std::string& where, ReplayMove& out, std::string& error) {
    if (!v.is_object()) return Fail(error, where, "an object");
    ReplayMove step;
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
    // A step of the first layout, or one read from it and written again, names no command.
    if (v.contains("direction") || v.contains("jumpSize")) {
        // Either key alone brings us here and both are then required, so half a command is
        // refused.
        if (!ReadCell(v, "direction", where, step.direction, error) ||
            !Whole(v, "jumpSize", where, step.jumpSize, error))
            return false;
        // No move at all (the rest before the first move), or one cell left, up, right or down.
        if (std::fabs(step.direction.x) + std::fabs(step.direction.y) > 1)
            return Fail(error, where + ".direction", "none or one of left, up, right, down");
        if (step.jumpSize < 1 || step.jumpSize > 3) return Fail(error, where + ".jumpSize", "1, 2 or 3");
        // Tells ReplayFitsRoute to use the stored command instead of working one out from cells or
        // animation.
        step.hasCommand = true;
    }
    out = std::move(step);
    return true;
}

} // namespace

// Kept replays carry this text, and ReplayFitsRoute compares it exactly. Changing the order, the
// number format or the mixing would therefore turn away all replays made before.
std::string RouteFingerprint(const RouteRuntime& route) {
    // FNV-1a over the grid's size, holds and locks.
    uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](const std::string& text) {
        for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
        // Closes each text with a byte that UTF-8 does not use, so that the hold codes 1, 12 and
        // 11, 2 do not run together into the same hash input.
        hash = (hash ^ 0xff) * 1099511628211ull;
    };
    const HoldDataRuntime& holds = route.holds;
    mix(std::to_string(static_cast<int>(holds.dimensions.x)) + "x" + std::to_string(static_cast<int>(holds.dimensions.y)));
    for (int code : holds.holdArrayFlat) mix(std::to_string(code));
    for (const std::string& lock : holds.lockArrayFlat) mix(lock);
    // Sixteen hex digits and the closing zero.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string WriteReplay(const ReplayFile& replay) {
    ordered steps = ordered::array();
    for (const ReplayMove& step : replay.steps) {
        ordered record{{"timeDelta", step.timeDelta},
                       {"startPosHands", Cell(step.startPosHands)},
                       {"endPosHands", Cell(step.endPosHands)},
                       {"activeBodyPart", step.activeBodyPart},
                       {"animation", step.animation},
                       {"holdTimerCurrent", step.holdTimerCurrent},
                       {"holdTimerMax", step.holdTimerMax},
                       {"showTimer", step.showTimer}};
        // Left out when unknown, so a step read without a command is written without one and reads
        // back the same way.
        if (step.hasCommand) {
            record["direction"] = Cell(step.direction);
            record["jumpSize"] = step.jumpSize;
        }
        steps.push_back(std::move(record));
    }
    const ordered doc{{"version", ReplayFile::kVersion}, {"oldestReader", ReplayFile::kOldestReader},
                      {"routeID", replay.routeID},      {"content", replay.content},
                      {"moves", replay.moves},          {"time", replay.time},
                      {"steps", steps}};
    // Written on a single line. The replace handler puts a substitute character for bytes that are
    // not valid UTF-8, where the default handler would throw.
    return doc.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Fills `out` only at the very end; on false it keeps what it held. Steps are checked one at a
// time for their form, with no regard to any route.
bool ParseReplay(const std::string& text, ReplayFile& out, std::string& error) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const std::exception&) {
        error = "not JSON";
        return false;
    }
    if (!doc.is_object()) return Fail(error, "document", "an object");
    ReplayFile replay;
    if (!Whole(doc, "version", "document", replay.version, error)) return false;
    // A file that does not name its oldest reader can be read only by a game of at least its own
    // version.
    replay.oldestReader = replay.version;
    if (doc.contains("oldestReader") && !Whole(doc, "oldestReader", "document", replay.oldestReader, error))
        return false;
    // A file one version above kVersion is still read if its oldestReader is kVersion or lower,
    // and refused if it has none. Taking the smaller of the two keeps an oldestReader above the
    // file's own version from shutting out a file this game knows.
    if (replay.version < 1 || std::min(replay.version, replay.oldestReader) > ReplayFile::kVersion) {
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
    if (steps->size() > kMaxSteps) {
        error = "steps: more than " + std::to_string(kMaxSteps);
        return false;
    }
    for (size_t i = 0; i < steps->size(); ++i) {
        ReplayMove step;
        // Steps are counted from 0, as in the messages of ReplayFitsRoute, so both name the same
        // step alike.
        if (!ReadStep((*steps)[i], "step " + std::to_string(i), step, error)) return false;
        replay.steps.push_back(std::move(step));
    }
    out = std::move(replay);
    return true;
}

namespace {

namespace names = animation_names;
namespace rules = climb_rules;

std::string CellText(engine::Vector3 cell) {
    return "(" + std::to_string(static_cast<int>(cell.x)) + ", " + std::to_string(static_cast<int>(cell.y)) + ")";
}

const char* DirectionName(engine::Vector3 d) {
    if (d == engine::Vector3::Left()) return "left";
    if (d == engine::Vector3::Right()) return "right";
    if (d == engine::Vector3::Up()) return "up";
    if (d == engine::Vector3::Down()) return "down";
    return "nowhere";
}

// The body is needed as well as the command, because IsJump decides from both whether this is a
// jump or a plain hands move.
std::string CommandText(const rules::Command& command, const rules::Body& body) {
    if (rules::IsJump(body, command))
        return "a jump of " + std::to_string(command.jumpSize) + " " + DirectionName(command.direction);
    return std::string(command.bodyPart == rules::kHands ? "hands " : "feet ") + DirectionName(command.direction);
}

bool IsTopOut(const std::string& animation) {
    for (const engine::Vector2& stance : names::kStances)
        if (animation == names::TopName(stance) || animation == names::AltTopName(stance)) return true;
    return false;
}

// The command behind a step of a file that does not carry it: a hands step from its cells (a
// move of two or three cells is a jump), a feet step from the animation its stance and
// direction name. False when nothing fits.
bool WorkOutCommand(const ReplayMove& step, const rules::Body& body, rules::Command& out) {
    out.bodyPart = step.activeBodyPart;
    if (step.activeBodyPart == rules::kHands) {
        // Hands going from (3, 4) to (3, 6) give a delta of (0, 2), so length 2, direction (0, 1)
        // and jumpSize 2.
        const engine::Vector3 delta = step.endPosHands - step.startPosHands;
        const float length = std::fabs(delta.x) + std::fabs(delta.y);
        // Refuses slanting moves and moves of more than three cells. It also refuses a delta of
        // zero, which the division below could not take.
        if ((delta.x != 0 && delta.y != 0) || length < 1 || length > 3) return false;
        out.direction = delta * (1 / length);
        out.jumpSize = static_cast<int>(length);
        return true;
    }
    // A feet step leaves the hands in place, so its cells say nothing. The name depends on the
    // stance, so `body` must be the climber as it stood before this step.
    for (const engine::Vector3& d : names::kDirections)
        if (names::MoveName(body.Stance(), rules::kFeet, d) == step.animation) {
            out.direction = d;
            out.jumpSize = 1;
            return true;
        }
    return false;
}

// A timed hold under the hands: its timer may run out, and the climber come off without a step
// on record (a short fall lands without one).
bool MayFall(const GridData& grid, const rules::Body& body) {
    const Point* hold = grid.GetPointAt(body.hands);
    // With no point under the hands the answer is no, and a jump back to the save is then refused.
    return hold && hold->difficulty < 1;
}

} // namespace

bool ReplayFitsRoute(const ReplayFile& replay, const RouteRuntime& route, const ReplayCheck& check,
                     std::string& error) {
    // Route and holds are compared first: on other holds a refusal further down would blame a
    // single step for what is a difference of route.
    if (replay.routeID != route.routeID) {
        error = "made on route \"" + replay.routeID + "\", not \"" + route.routeID + "\"";
        return false;
    }
    if (replay.content != RouteFingerprint(route)) {
        error = "made on other holds of \"" + route.routeID + "\" than it has now";
        return false;
    }
    if (replay.steps.size() < 2) {
        error = "fewer than two steps";
        return false;
    }
    const float width = route.holds.dimensions.x, height = route.holds.dimensions.y;
    // On a wall 5 wide, x may be 0 to 4.
    auto onGrid = [&](engine::Vector3 c) { return c.x >= 0 && c.y >= 0 && c.x < width && c.y < height; };
    // A first pass over the whole file, needing no rules: cells and names are checked even when no
    // grid is given.
    for (size_t i = 0; i < replay.steps.size(); ++i) {
        const ReplayMove& step = replay.steps[i];
        const std::string where = "step " + std::to_string(i) + ": ";
        if (!onGrid(step.startPosHands) || !onGrid(step.endPosHands)) {
            error = where + "a cell off the wall";
            return false;
        }
        // An empty function leaves the names unchecked.
        if (check.knownAnimation && !check.knownAnimation(step.animation)) {
            error = where + "unknown animation \"" + step.animation + "\"";
            return false;
        }
    }
    if (!check.grid || !check.stances) return true;

    // The climb again, step by step, from the start hold with the feet under it. A file does not
    // say whose stars made it, so jumps count as open.
    const engine::Vector2 start = route.holds.GetStartPosition();
    // A start hold at (4, 2) puts the hands there and the feet on (4, 1).
    rules::Body body{{start.x, start.y, 0}, {start.x, start.y - 1, 0}};
    // Until a move reaches a save, a fall leads back to the start hold.
    engine::Vector3 latestSave = body.hands;
    rules::Situation situation;
    situation.stances = check.stances;
    situation.jumpsOpen = true;
    bool fell = false, topped = false;
    for (size_t i = 0; i < replay.steps.size(); ++i) {
        const ReplayMove& step = replay.steps[i];
        const std::string where = "step " + std::to_string(i) + ": ";
        // The top may be followed by its own animation steps and nothing else.
        if (topped && !IsTopOut(step.animation)) {
            error = where + "a step after the top";
            return false;
        }
        // Only the hands are compared, as a step does not record where the feet are. The feet are
        // known solely from replaying the earlier moves.
        const bool inPlace = step.startPosHands == body.hands;
        if (i == 0 || step.animation == names::kFalling) {
            // The climber at rest before the first move; a fall from where the hands are.
            if (!inPlace) {
                error = where + "begins with the hands on " + CellText(step.startPosHands) + ", but they are on " +
                        CellText(body.hands);
                return false;
            }
            // A falling step moves no body here; it only makes the next step answer for starting
            // on the latest save. The first step is the rest and never counts as a fall.
            fell = fell || i > 0;
            continue;
        }
        // With the hands on (2, 6) and the latest save at (2, 3), a step that begins on (2, 3) is
        // taken after a recorded fall, or without one if (2, 6) is a timed hold. The body is then
        // set to hands (2, 3) and feet (2, 2). A step beginning on (2, 4) is refused either way.
        if (fell || !inPlace) {
            // After a fall the climber hangs on the latest save again, feet under the hands.
            if (!(step.startPosHands == latestSave && (fell || MayFall(*check.grid, body)))) {
                error = where + "begins with the hands on " + CellText(step.startPosHands) +
                        (fell ? ", but the fall put them back on " + CellText(latestSave)
                              : ", but they are on " + CellText(body.hands));
                return false;
            }
            body = {latestSave, latestSave + engine::Vector3{0, -1, 0}};
            fell = false;
        }
        // Handled before any command is worked out, since a top-out is no move to judge. It counts
        // only once an earlier move has landed on a top.
        if (IsTopOut(step.animation)) {
            if (!topped) {
                error = where + "tops out on " + CellText(body.hands) + ", which is no top hold";
                return false;
            }
            continue;
        }
        rules::Command command;
        if (step.hasCommand) {
            command = {step.activeBodyPart, step.direction, step.jumpSize};
        } else if (!WorkOutCommand(step, body, command)) {
            error = where + "\"" + step.animation + "\" from " + CellText(step.startPosHands) + " to " +
                    CellText(step.endPosHands) + " is no move";
            return false;
        }
        // Judged from the body carried along, not from the cells in the file, so a step cannot
        // claim a position that the moves before it did not reach.
        const rules::Verdict verdict = rules::Judge(*check.grid, body, command, situation);
        if (!verdict.accepted()) {
            error = where + CommandText(command, body) + " from " + CellText(body.hands) + " is refused: " +
                    rules::ReasonText(verdict.reason) + " at " + CellText(verdict.target);
            return false;
        }
        // The rules say where the command leads, and the file has to agree. The feet have no
        // recorded cell to compare.
        if (!(verdict.landing.after.hands == step.endPosHands)) {
            error = where + "ends with the hands on " + CellText(step.endPosHands) + ", but " +
                    CommandText(command, body) + " takes them to " + CellText(verdict.landing.after.hands);
            return false;
        }
        // Carried into the next step, feet included. A landing that saves moves the point a later
        // fall returns to, and one that ends in a fall makes the next step start from that point.
        body = verdict.landing.after;
        if (verdict.landing.save) latestSave = body.hands;
        fell = verdict.landing.fall;
        topped = verdict.landing.top;
    }
    // The last step need not be a top: a climb that stops partway fits as well.
    return true;
}

} // namespace topout

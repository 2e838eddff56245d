/*
 * Turns a JSON text of named climbing values into a ClimbingTuning and hands part of it to the
 * game's data objects. ParseTuning works on a copy of the caller's tuning and passes each member
 * to a small reader. A missing member leaves the copy as it was, a member of the wrong type stops
 * the parse with an error, and a number outside its span costs only a warning. The copy replaces
 * the caller's tuning after the last check, and ApplyTuning is a separate step for the caller to
 * take afterwards.
 */
#include "game/climbing/ClimbingTuning.h"

#include "game/climbing/timers/HoldTimerData.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <tuple>

namespace topout {

namespace {

using nlohmann::json;

// The sensible span of each value; one outside it is a typo or a hostile file, never a
// tuning: it is told in one warning and the built-in value is used instead.
struct Range {
    // Both ends are allowed values.
    float lowest, highest;
};
constexpr Range kSeconds{0.05f, 10};      // clip lengths, the move time, jump charges
constexpr Range kFactor{0.1f, 10};        // speed multiplier
constexpr Range kHoldSeconds{0.1f, 1000}; // hold time per unit of difficulty
constexpr Range kHeight{0.1f, 100};       // cells above the ground
constexpr int kFarthestStance = 3;        // cells between hands and feet, either axis

// As a person writes it: 0.05, not 0.0500000007.
std::string Shown(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// `expected` and `fallback` are pieces of the sentence, so they are passed as ready-made text.
// Nothing is changed here: the caller puts the replacement value in place.
void OutOfRange(const std::string& key, const json& value, const std::string& expected, const std::string& fallback) {
    engine::Log::Warning("tuning.json: \"" + key + "\" is " + value.dump() + ", expected " + expected +
                         "; the built-in " + fallback + " is used");
}

// Reads a number as a double first: a float cannot hold 1e39, and casting it would be undefined.
// `key` is the value's full name ("clipLengths.rest"); `doc` holds its last part.
bool ReadNumber(const json& doc, const std::string& key, Range range, float fallback, float& out,
                std::string& error) {
    // Without a dot rfind gives npos, and npos + 1 wraps to 0, so "moveTime" is looked up whole
    // while "clipLengths.rest" is looked up as "rest".
    auto it = doc.find(key.substr(key.rfind('.') + 1));
    if (it == doc.end()) return true;
    if (!it->is_number()) {
        error = "tuning: \"" + key + "\" must be a number";
        return false;
    }
    // Compared as the float it becomes: the bounds are floats, and 0.1 as a double is a hair
    // below 0.1f, so a double comparison would refuse the lowest value itself.
    const double value = it->get<double>();
    const bool fits = std::fabs(value) <= std::numeric_limits<float>::max();
    // The cast runs only for a value a float can hold; for 1e39 the 0 is a placeholder, and `fits`
    // keeps it from being accepted below.
    const float asFloat = fits ? static_cast<float>(value) : 0;
    if (fits && asFloat >= range.lowest && asFloat <= range.highest) {
        out = asFloat;
    } else {
        OutOfRange(key, *it, Shown(range.lowest) + " to " + Shown(range.highest), Shown(fallback));
        out = fallback;
    }
    return true;
}

// Takes the list whole or not at all: `out` is written only after the last entry has passed, so
// one bad stance never leaves a mixture of old and new ones.
bool ReadStances(const json& doc, std::vector<engine::Vector2>& out, std::string& error) {
    const char* key = "validSecondaryRelatives";
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_array()) {
        error = std::string("tuning: \"") + key + "\" must be an array of {\"x\":..,\"y\":..}";
        return false;
    }
    std::vector<engine::Vector2> stances;
    // The first entry with an unusable number, kept for the warning. The loop goes on after
    // finding it, because a later entry of the wrong type must still fail the parse.
    const json* outside = nullptr;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& item = (*it)[i];
        const std::string where = std::string("tuning: \"") + key + "\"[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            error = where + " must be an object";
            return false;
        }
        engine::Vector2 stance;
        for (auto [axis, value] : {std::pair{"x", &stance.x}, std::pair{"y", &stance.y}}) {
            auto member = item.find(axis);
            if (member == item.end() || !member->is_number()) {
                error = where + "." + axis + " must be a number";
                return false;
            }
            const double cells = member->get<double>();
            // Whole means by value, not by spelling: 2.0 passes, while 2.5 and -4 mark the entry
            // as outside.
            if (cells == std::trunc(cells) && std::fabs(cells) <= kFarthestStance)
                *value = static_cast<float>(cells);
            else if (!outside)
                outside = &item;
        }
        stances.push_back(stance);
    }
    // No stance at all would leave the climber unable to move.
    if (stances.empty()) {
        OutOfRange(key, *it, "at least one stance", "list of stances");
        return true;
    }
    if (outside) {
        // A JSON array keeps its items side by side, so the distance from the first one is the
        // entry's index.
        OutOfRange(std::string(key) + "[" + std::to_string(outside - &(*it)[0]) + "]", *outside,
                   "whole cells from -" + std::to_string(kFarthestStance) + " to " + std::to_string(kFarthestStance),
                   "list of stances");
        return true;
    }
    out = std::move(stances);
    return true;
}

// Fills `out` member by member, so a failure can leave it half read; ParseTuning passes its
// working copy for that reason.
bool ReadClipLengths(const json& doc, ClimberClipLengths& out, std::string& error) {
    const char* key = "clipLengths";
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_object()) {
        error = std::string("tuning: \"") + key + "\" must be an object of seconds by clip kind";
        return false;
    }
    const ClimberClipLengths builtIn;
    const std::tuple<const char*, float*, float> members[] = {
        {"move", &out.move, builtIn.move},          {"dyno", &out.dyno, builtIn.dyno},
        {"reject", &out.reject, builtIn.reject},    {"top", &out.top, builtIn.top},
        {"altTop", &out.altTop, builtIn.altTop},    {"rest", &out.rest, builtIn.rest},
        {"falling", &out.falling, builtIn.falling}, {"landing", &out.landing, builtIn.landing},
    };
    // The full name, such as "clipLengths.rest", is for the messages; ReadNumber looks up the part
    // after the dot.
    for (const auto& [name, value, fallback] : members)
        if (!ReadNumber(*it, std::string(key) + "." + name, kSeconds, fallback, *value, error)) return false;
    return true;
}

} // namespace

// Returns false with `error` set and `out` untouched when the text cannot be used. True can still
// mean that some values were replaced and warned about.
bool ParseTuning(const std::string& jsonText, ClimbingTuning& out, std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing.
    const json doc = json::parse(jsonText, nullptr, false);
    if (doc.is_discarded()) {
        error = "tuning: not valid JSON";
        return false;
    }
    if (!doc.is_object()) {
        error = "tuning: must be an object of named values";
        return false;
    }
    // Starting from the caller's values is what lets a file name only the members it changes.
    ClimbingTuning read = out;
    const ClimbingTuning builtIn;
    // The chain stops at the first failure, so `error` tells of the first wrong member in this
    // order, not in the file's order.
    if (!ReadNumber(doc, "difficultyConstant", kHoldSeconds, builtIn.difficultyConstant, read.difficultyConstant,
                    error) ||
        !ReadNumber(doc, "jumpThresholdStep1", kSeconds, builtIn.jumpThresholdStep1, read.jumpThresholdStep1, error) ||
        !ReadNumber(doc, "jumpThresholdStep2", kSeconds, builtIn.jumpThresholdStep2, read.jumpThresholdStep2, error) ||
        !ReadNumber(doc, "moveTime", kSeconds, builtIn.moveTime, read.moveTime, error) ||
        !ReadNumber(doc, "landThreshold", kHeight, builtIn.landThreshold, read.landThreshold, error) ||
        !ReadNumber(doc, "speedMultiplier", kFactor, builtIn.speedMultiplier, read.speedMultiplier, error) ||
        !ReadClipLengths(doc, read.clipLengths, error) || !ReadStances(doc, read.validSecondaryRelatives, error))
        return false;
    // The longer jump needs the longer charge.
    if (!(read.jumpThresholdStep1 < read.jumpThresholdStep2)) {
        engine::Log::Warning("tuning.json: \"jumpThresholdStep1\" " + Shown(read.jumpThresholdStep1) +
                             " is not below \"jumpThresholdStep2\" " + Shown(read.jumpThresholdStep2) +
                             "; the built-in " + Shown(builtIn.jumpThresholdStep1) + " and " +
                             Shown(builtIn.jumpThresholdStep2) + " are used");
        read.jumpThresholdStep1 = builtIn.jumpThresholdStep1;
        read.jumpThresholdStep2 = builtIn.jumpThresholdStep2;
    }
    if (auto it = doc.find("movementType"); it != doc.end()) {
        // The type test comes first because get would throw on a string. 1.0 is an error, being
        // stored as a floating-point number, and so is 3000000000, which is past the int range; 7
        // gets through to the warning below.
        if (!it->is_number_integer() || it->get<long long>() < INT32_MIN ||
            it->get<long long>() > INT32_MAX) {
            error = "tuning: \"movementType\" must be a whole number";
            return false;
        }
        const long long type = it->get<long long>();
        const bool known = type == 0 || type == 1;
        if (!known) OutOfRange("movementType", *it, "0 or 1", std::to_string(builtIn.movementType));
        read.movementType = known ? static_cast<int>(type) : builtIn.movementType;
    }
    out = std::move(read);
    return true;
}

// Copies only the values these three objects hold. The move time, land threshold, speed multiplier
// and clip lengths stay in `tuning`, and a later change to `tuning` has no effect here until this
// is called again.
void ApplyTuning(const ClimbingTuning& tuning, MoveData& moveData, PositionData& positionData,
                 HoldTimerData& holdTimerData) {
    holdTimerData.difficultyConstant = tuning.difficultyConstant;
    moveData.jumpThresholdStep1 = tuning.jumpThresholdStep1;
    moveData.jumpThresholdStep2 = tuning.jumpThresholdStep2;
    moveData.movementType = tuning.movementType;
    positionData.validSecondaryRelatives = tuning.validSecondaryRelatives;
}

} // namespace topout

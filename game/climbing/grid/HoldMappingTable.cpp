/*
 * Turns the JSON text of the hold mapping into rows, refusing the whole text at the first bad
 * value. ParseHoldMapping walks the array and hands each element to ReadRow, which checks members
 * through ReadFloat and ReadInt. Those two treat an absent member as success and leave the output
 * alone, so the defaults of ColorToPoint show through. The error text is built on the way down
 * from the row index and the member name.
 */
#include "game/climbing/grid/HoldMappingTable.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace topout {

namespace {

using nlohmann::json;

bool ReadFloat(const json& object, const char* key, float& out, const std::string& where,
               std::string& error) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_number()) {
        error = where + ": \"" + key + "\" must be a number";
        return false;
    }
    // Read as a double first: casting one a float cannot hold (1e39) would be undefined.
    const double value = it->get<double>();
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) {
        error = where + ": \"" + key + "\" is out of range";
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

bool ReadInt(const json& object, const char* key, int& out, const std::string& where, std::string& error) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    // Judged by how the number is written: 1.0 parses as a floating-point value and is refused,
    // though it is whole.
    if (!it->is_number_integer()) {
        error = where + ": \"" + key + "\" must be a whole number";
        return false;
    }
    const auto value = it->get<long long>();
    if (value < INT32_MIN || value > INT32_MAX) {
        error = where + ": \"" + key + "\" is out of range";
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool ReadRow(const json& item, const std::string& where, ColorToPoint& row, std::string& error) {
    if (!item.is_object()) {
        error = where + ": must be an object";
        return false;
    }
    if (auto color = item.find("color"); color != item.end()) {
        if (!color->is_object()) {
            error = where + ": \"color\" must be an object";
            return false;
        }
        const std::string at = where + " color";
        if (!ReadFloat(*color, "r", row.color.r, at, error) ||
            !ReadFloat(*color, "g", row.color.g, at, error) ||
            !ReadFloat(*color, "b", row.color.b, at, error) ||
            !ReadFloat(*color, "a", row.color.a, at, error))
            return false;
    }
    // Read into a plain int seeded with the default, so the range is checked before the cast and a
    // value such as 5 never becomes a PointType.
    int type = static_cast<int>(row.type);
    if (!ReadInt(item, "type", type, where, error)) return false;
    if (type < static_cast<int>(PointType::boulderPoint) || type > static_cast<int>(PointType::endPoint)) {
        error = where + ": \"type\" must be 0 to 4";
        return false;
    }
    row.type = static_cast<PointType>(type);
    if (!ReadFloat(item, "difficulty", row.difficulty, where, error)) return false;
    // A hold's time is its difficulty times the hold-time constant: none at all is a fall at once.
    if (!(row.difficulty > 0)) {
        error = where + ": \"difficulty\" must be above 0";
        return false;
    }
    if (auto climbable = item.find("isClimbable"); climbable != item.end()) {
        if (!climbable->is_boolean()) {
            error = where + ": \"isClimbable\" must be true or false";
            return false;
        }
        row.isClimbable = climbable->get<bool>();
    }
    // Needs its own check, since ReadInt accepts an absent member: the row would keep 0, the code
    // that GetHoldType also gives for cells its array does not reach.
    if (!item.contains("holdID")) {
        error = where + ": \"holdID\" is missing";
        return false;
    }
    return ReadInt(item, "holdID", row.holdID, where, error) &&
           ReadInt(item, "scenicDirection", row.scenicDirection, where, error) &&
           ReadInt(item, "lockType", row.lockType, where, error);
}

} // namespace

bool ParseHoldMapping(const std::string& jsonText, std::vector<ColorToPoint>& rows, std::string& error) {
    // The false turns exceptions off, so malformed text comes back as a discarded value.
    const json doc = json::parse(jsonText, nullptr, false);
    if (doc.is_discarded()) {
        error = "holdMapping: not valid JSON";
        return false;
    }
    if (!doc.is_array()) {
        error = "holdMapping: must be an array of rows";
        return false;
    }
    // Rows gather here and replace the caller's only after the last one passes; a failure in row 3
    // leaves the old table whole.
    std::vector<ColorToPoint> parsed;
    parsed.reserve(doc.size());
    for (std::size_t i = 0; i < doc.size(); ++i) {
        // A fresh row each time, so members left out take the defaults and not the previous row's
        // values.
        ColorToPoint row;
        if (!ReadRow(doc[i], "holdMapping row " + std::to_string(i), row, error)) return false;
        parsed.push_back(row);
    }
    // Order is kept and repeated hold codes are not refused; MakePoint takes the first match, so a
    // later row with the same code has no effect there. An empty array is accepted and clears the
    // table.
    rows = std::move(parsed);
    return true;
}

} // namespace topout

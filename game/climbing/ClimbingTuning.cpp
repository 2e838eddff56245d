#include "game/climbing/ClimbingTuning.h"

#include "game/climbing/timers/HoldTimerData.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace topout {

namespace {

using nlohmann::json;

bool ReadNumber(const json& doc, const char* key, float& out, std::string& error) {
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_number()) {
        error = std::string("tuning: \"") + key + "\" must be a number";
        return false;
    }
    out = it->get<float>();
    return true;
}

bool ReadStances(const json& doc, std::vector<engine::Vector2>& out, std::string& error) {
    const char* key = "validSecondaryRelatives";
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_array()) {
        error = std::string("tuning: \"") + key + "\" must be an array of {\"x\":..,\"y\":..}";
        return false;
    }
    std::vector<engine::Vector2> stances;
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
            *value = member->get<float>();
        }
        stances.push_back(stance);
    }
    out = std::move(stances);
    return true;
}

bool ReadClipLengths(const json& doc, ClimberClipLengths& out, std::string& error) {
    const char* key = "clipLengths";
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_object()) {
        error = std::string("tuning: \"") + key + "\" must be an object of seconds by clip kind";
        return false;
    }
    const std::pair<const char*, float*> members[] = {
        {"move", &out.move},       {"dyno", &out.dyno}, {"reject", &out.reject},   {"top", &out.top},
        {"altTop", &out.altTop},   {"rest", &out.rest}, {"falling", &out.falling}, {"landing", &out.landing},
    };
    for (const auto& [name, value] : members) {
        auto member = it->find(name);
        if (member == it->end()) continue;
        if (!member->is_number()) {
            error = std::string("tuning: \"") + key + "." + name + "\" must be a number";
            return false;
        }
        *value = member->get<float>();
    }
    return true;
}

} // namespace

bool ParseTuning(const std::string& jsonText, ClimbingTuning& out, std::string& error) {
    const json doc = json::parse(jsonText, nullptr, false);
    if (doc.is_discarded()) {
        error = "tuning: not valid JSON";
        return false;
    }
    if (!doc.is_object()) {
        error = "tuning: must be an object of named values";
        return false;
    }
    ClimbingTuning read = out;
    if (!ReadNumber(doc, "difficultyConstant", read.difficultyConstant, error) ||
        !ReadNumber(doc, "jumpThresholdStep1", read.jumpThresholdStep1, error) ||
        !ReadNumber(doc, "jumpThresholdStep2", read.jumpThresholdStep2, error) ||
        !ReadNumber(doc, "moveTime", read.moveTime, error) ||
        !ReadNumber(doc, "landThreshold", read.landThreshold, error) ||
        !ReadNumber(doc, "speedMultiplier", read.speedMultiplier, error) ||
        !ReadClipLengths(doc, read.clipLengths, error) ||
        !ReadStances(doc, read.validSecondaryRelatives, error))
        return false;
    if (auto it = doc.find("movementType"); it != doc.end()) {
        if (!it->is_number_integer() || it->get<long long>() < INT32_MIN ||
            it->get<long long>() > INT32_MAX) {
            error = "tuning: \"movementType\" must be a whole number";
            return false;
        }
        read.movementType = static_cast<int>(it->get<long long>());
    }
    out = std::move(read);
    return true;
}

void ApplyTuning(const ClimbingTuning& tuning, MoveData& moveData, PositionData& positionData,
                 HoldTimerData& holdTimerData) {
    holdTimerData.difficultyConstant = tuning.difficultyConstant;
    moveData.jumpThresholdStep1 = tuning.jumpThresholdStep1;
    moveData.jumpThresholdStep2 = tuning.jumpThresholdStep2;
    moveData.movementType = tuning.movementType;
    positionData.validSecondaryRelatives = tuning.validSecondaryRelatives;
}

} // namespace topout

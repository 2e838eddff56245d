/*
 * Holds integer and text settings in two maps, loaded once by the constructor and written back as
 * one JSON document. Setters and deletes touch only the maps and raise a flag that tells
 * FlushIfDirty there is something to write. A key sits in at most one map: loading rejects a
 * document that has it in both, and each setter erases it from the other. When a bad file can be
 * neither read nor copied aside, a second flag stops Flush from writing for the rest of the
 * store's life.
 */
#include "engine/store/SettingsStore.h"

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/BrokenCopies.h"

#include <filesystem>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

namespace engine {

using nlohmann::json;

namespace {

// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; the player's log
// line reads better without it.
std::string PlainMessage(const std::string& what) {
    const size_t close = what.find("] ");
    // rfind from position 0 can match only at the start, so this is a prefix test; a message
    // without the prefix comes back whole.
    return what.rfind("[json.exception.", 0) == 0 && close != std::string::npos ? what.substr(close + 2)
                                                                                : what;
}

// Numbers above 2^63 are stored unsigned, so reading them as signed first would wrap.
bool FitsInt(const json& value) {
    constexpr int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    // The parser stores non-negative integers as unsigned, so 3000000000 is compared here with
    // 2147483647 and refused; negative numbers go on to the signed test.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest);
    const std::int64_t v = value.get<std::int64_t>();
    return v >= lowest && v <= highest;
}

// Fills the maps from a parsed document; returns what is wrong, or "" when it is fine.
std::string ReadDocument(const json& doc, std::map<std::string, int>& ints,
                         std::map<std::string, std::string>& strings) {
    // On an error the maps keep the entries read before it, so the caller has to clear them.
    if (!doc.is_object()) return "the top level is not an object";
    if (auto section = doc.find("ints"); section != doc.end()) {
        if (!section->is_object()) return "\"ints\" is not an object";
        for (const auto& [key, value] : section->items()) {
            // 8.0 is parsed as floating point and fails here, though its value is whole.
            if (!value.is_number_integer()) return "int '" + key + "' is not an integer";
            if (!FitsInt(value)) return "int '" + key + "' is out of range";
            ints[key] = static_cast<int>(value.get<std::int64_t>());
        }
    }
    if (auto section = doc.find("strings"); section != doc.end()) {
        if (!section->is_object()) return "\"strings\" is not an object";
        for (const auto& [key, value] : section->items()) {
            if (!value.is_string()) return "string '" + key + "' is not a string";
            // Works only because the ints section has been read in full by now.
            if (ints.count(key)) return "key '" + key + "' is both an int and a string";
            strings[key] = value.get<std::string>();
        }
    }
    return "";
}

} // namespace

SettingsStore::SettingsStore(std::string path) : file(std::move(path)) { Load(); }

void SettingsStore::Load() {
    // A missing file leaves leaveFileAlone unset, so the first flush creates it.
    if (file.empty() || !FileExists(file)) return;
    std::string text, error;
    if (!ReadWholeFile(file, text, &error, kMaxRecordBytes)) {
        leaveFileAlone = true;
        Log::Warning("Settings file '" + file + "' could not be read (" + error +
                     "); starting with defaults, and the file is left as it is.");
        return;
    }
    std::string problem;
    // Malformed text throws, while a wrong shape comes back as a message; both end up in problem
    // and take the same path below.
    try {
        problem = ReadDocument(json::parse(text), ints, strings);
    } catch (const json::exception& e) {
        problem = PlainMessage(e.what());
    }
    if (problem.empty()) return;
    ints.clear();
    strings.clear();
    // The copy is made before the file is removed, so the text is on disk at every moment. A
    // failed removal is ignored: the text is already kept, and a later flush may replace the file.
    const BrokenCopy copy = KeepBrokenCopy(file, text);
    std::error_code ec;
    if (!copy.path.empty()) std::filesystem::remove(file, ec);
    leaveFileAlone = copy.path.empty();
    const std::string kept = copy.path.empty() ? "it could not be kept aside (" + copy.error + ") and is left as it is"
                                               : "it is kept as '" + copy.path + "'";
    Log::Warning("Settings file '" + file + "' is broken (" + problem + "); starting with defaults, " + kept +
                 ".");
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = ints.find(key);
    return it == ints.end() ? defaultValue : it->second;
}

std::string SettingsStore::GetChoice(const std::string& key, std::initializer_list<const char*> choices) const {
    const std::string fallback = choices.size() ? *choices.begin() : "";
    const auto it = strings.find(key);
    // A key held as an int does not count as missing: it goes on to the warning, which shows its
    // number.
    if (it == strings.end() && !ints.count(key)) return fallback;
    if (it != strings.end())
        for (const char* choice : choices)
            if (it->second == choice) return it->second;
    // insert reports true only the first time a key is added, which limits the warning to once per
    // key; the set is mutable so that this const getter can record it.
    if (toldChoices.insert(key).second) {
        std::string allowed;
        for (const char* choice : choices) allowed += (allowed.empty() ? "\"" : ", \"") + std::string(choice) + "\"";
        const std::string shown = it != strings.end() ? "\"" + it->second + "\"" : std::to_string(ints.at(key));
        Log::Warning("settings: " + key + " " + shown + " is not one of " + allowed + "; it is \"" + fallback + "\"");
    }
    return fallback;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = strings.find(key);
    return it == strings.end() ? defaultValue : it->second;
}

void SettingsStore::SetInt(const std::string& key, int value) {
    auto it = ints.find(key);
    // Setting the same value again leaves the flag down, so it causes no disk write.
    if (it != ints.end() && it->second == value) return;
    strings.erase(key);
    ints[key] = value;
    changed = true;
}

void SettingsStore::SetString(const std::string& key, std::string value) {
    auto it = strings.find(key);
    if (it != strings.end() && it->second == value) return;
    ints.erase(key);
    strings[key] = std::move(value);
    changed = true;
}

bool SettingsStore::HasKey(const std::string& key) const { return ints.count(key) || strings.count(key); }

void SettingsStore::DeleteKey(const std::string& key) {
    // Adding the two counts runs both erases; a short-circuiting "or" could skip the second.
    if (ints.erase(key) + strings.erase(key) > 0) changed = true;
}

void SettingsStore::DeleteAll() {
    if (ints.empty() && strings.empty()) return;
    ints.clear();
    strings.clear();
    changed = true;
}

void SettingsStore::Flush() {
    // Lowered before the write is tried, so a failing disk is not hit again on each FlushIfDirty;
    // the values stay in the maps and go out with the next flush.
    changed = false;
    if (file.empty() || leaveFileAlone) return;
    // Both sections start as empty objects, so they are written even when they hold no keys.
    json doc = {{"ints", json::object()}, {"strings", json::object()}};
    for (const auto& [key, value] : ints) doc["ints"][key] = value;
    for (const auto& [key, value] : strings) doc["strings"][key] = value;
    // Texts come from the game and may not be valid UTF-8; replacing bad bytes beats throwing.
    const std::string text = doc.dump(4, ' ', false, json::error_handler_t::replace) + "\n";
    std::string error;
    if (!WriteFileAtomic(file, text, &error))
        Log::Error("Settings file '" + file + "' could not be saved: " + error);
}

void SettingsStore::FlushIfDirty() {
    if (changed) Flush();
}

} // namespace engine

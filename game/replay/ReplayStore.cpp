/*
 * Keeps one replay file per route and decides when a new climb takes its place. KeepIfBetter gets
 * the path from PathOf, reads the kept climb through Load, compares the two and hands the new text
 * to the data folder to be written later. Load also clears a file that does not parse out of the
 * way, so a later climb can be stored under that name. RemoveAll works from the file names alone
 * and opens none of them.
 */
#include "game/replay/ReplayStore.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/BrokenCopies.h"
#include "engine/store/DataFolder.h"
#include "game/replay/ReplayFile.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace topout::replay_store {

// The ranges are spelled out, so the locale plays no part. Dots and slashes fail: "route_12"
// passes, "../a" does not.
bool IsPlainName(const std::string& routeID) {
    if (routeID.empty() || routeID.size() > 64) return false;
    for (char c : routeID) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

std::string PathOf(const std::string& routeID) {
    if (!IsPlainName(routeID)) return "";
    return engine::Runtime::Current().dataFolder().PathOf("replays/" + routeID + ".json");
}

bool Load(const std::string& path, ReplayFile& out) {
    if (path.empty() || !engine::FileExists(path)) return false;
    std::string text, error;
    // A file that cannot be read stays where it is; only text that was read and then failed to
    // parse is set aside. In both cases `out` keeps its old value.
    if (!engine::ReadWholeFile(path, text, &error, engine::kMaxReplayBytes)) {
        engine::Log::Info("replay " + path + " could not be read: " + error);
        return false;
    }
    if (ParseReplay(text, out, error)) return true;
    // Set aside as .bad, a later broken one as .bad2, ...: none is written over.
    const engine::BrokenCopy copy = engine::KeepBrokenCopy(path, text);
    std::error_code failed;
    if (!copy.path.empty()) std::filesystem::remove(path, failed);
    const bool asideNow = !copy.path.empty() && !failed;
    engine::Log::Info("replay " + path + " is broken (" + error + ")" +
                      (asideNow ? "; it is kept as " + copy.path : "; it could not be moved aside"));
    return false;
}

bool KeepIfBetter(const ReplayFile& climb) {
    const std::string path = PathOf(climb.routeID);
    if (path.empty()) {
        const char* why = IsPlainName(climb.routeID) ? "there is no data folder" : "not a plain name";
        engine::Log::Info("no ghost kept for route \"" + climb.routeID + "\": " + why);
        return false;
    }
    ReplayFile kept;
    const bool loaded = Load(path, kept);
    // The comparison counts only on the same holds. Against a kept climb of 16 moves in 40 s, 16
    // in 38 s wins, while 17 in 20 s or an exact tie does not. On changed holds the new climb goes
    // in even if it is longer.
    if (loaded && kept.content == climb.content && !climb.BetterThan(kept)) return false;
    // A file that could be neither read nor set aside is never written over.
    if (!loaded && engine::FileExists(path)) {
        engine::Log::Info("no ghost kept for route \"" + climb.routeID + "\": its old file is in the way");
        return false;
    }
    // Named within the data folder, so the same climb logs the same line wherever the folder is.
    const std::string name = "replays/" + climb.routeID + ".json";
    // True means the write was handed over; the callback reports how it ended. It holds its own
    // copy of `name`, since it may run after this call has returned.
    engine::Runtime::Current().dataFolder().WriteTextAsync(path, WriteReplay(climb), [name](bool ok) {
        engine::Log::Info(ok ? "ghost kept: " + name : "the ghost could not be written to " + name);
    });
    return true;
}

namespace {

// "<route>.json", or a broken one set aside as "<route>.json.bad" or "<route>.json.bad<digit>".
bool OwnName(const std::string& name) {
    const size_t json = name.find(".json");
    // A plain name has no dot, so the first ".json" must end the id.
    if (json == std::string::npos || !IsPlainName(name.substr(0, json))) return false;
    const std::string rest = name.substr(json + 5);
    return rest.empty() || rest == ".bad" || (rest.size() == 5 && rest.starts_with(".bad") && std::isdigit(
                                                                     static_cast<unsigned char>(rest[4])));
}

} // namespace

void RemoveAll() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    const std::string folder = rt ? rt->dataFolder().PathOf("replays") : "";
    if (folder.empty()) return;
    std::error_code ec;
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec) || !OwnName(entry.path().filename().string())) continue;
        if (std::filesystem::remove(entry.path(), ec)) ++removed;
    }
    if (removed > 0) engine::Log::Info("replays removed: " + std::to_string(removed));
}

} // namespace topout::replay_store

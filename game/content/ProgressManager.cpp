#include "game/content/ProgressManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/store/BrokenCopies.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SettingsStore.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentManager.h"
#include "game/content/DailyProgress.h"
#include "game/content/SaveMerge.h"
#include "game/core/EventManager.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <unordered_set>

namespace topout {

namespace {

constexpr const char* kTutorialEndRoute = "count_your_steps";

std::string Quoted(const std::string& id) { return "\"" + id + "\""; }

} // namespace

engine::Ref<ProgressManager> ProgressManager::progressManager;

ProgressManager* ProgressManager::instance() {
    return engine::LocateInstance(progressManager, "ProgressManager");
}

// ---------------------------------------------------------------- class-level operations

void ProgressManager::LoadProgress() {
    if (ProgressManager* self = instance()) self->Load();
}

void ProgressManager::UpdateProgress(const RouteRuntime& route, int moves, bool success, bool hinted,
                                     bool assisted) {
    ProgressManager* self = instance();
    if (!self) return;
    const std::string& id = route.routeID;
    DailyDate day;
    bool jumps = false;
    if (ContentManager::IsDailyRoute(id) && ParseDailyRouteId(id, day, jumps)) {
        RecordDailyClimb(self->dailyRecords, day, moves, success);
        if (success && assisted) self->MarkAssisted(id);
        self->SaveProgress();
        return;
    }
    if (int* attempts = self->levelAttempts.Find(id)) {
        if (*attempts < std::numeric_limits<int>::max()) ++*attempts;
    }
    else
        self->levelAttempts.Add(id, 1);
    // A first record creates all five entries together; Add leaves existing ones alone.
    self->levelMoves.Add(id, kNoMoves);
    self->levelStars.Add(id, 0);
    self->levelSends.Add(id, false);
    self->levelFlashes.Add(id, false);

    if (success) {
        int& best = *self->levelMoves.Find(id);
        if (moves < best) best = moves;
        // A top on the first recorded attempt without a hint; a recorded fall before it rules the
        // flash out.
        if (!hinted && !*self->levelSends.Find(id) && *self->levelAttempts.Find(id) <= 1)
            *self->levelFlashes.Find(id) = true;
        const int before = self->GetTotalStars();
        self->UpdateStars(route, moves);
        *self->levelSends.Find(id) = true;
        if (assisted) self->MarkAssisted(id);
        const int after = self->GetTotalStars();
        if (after > before) {
            EventManager::TriggerEvent(EventManager::PROGRESS_UPDATE);
            // A copy: a handler may reload the catalogue.
            const ContentManager* content = ContentManager::instance();
            const std::vector<AreaMetadata> areas =
                content ? content->routeMetadata.areas : std::vector<AreaMetadata>{};
            for (const AreaMetadata& area : areas)
                if (before < area.unlockPoints && area.unlockPoints <= after)
                    EventManager::TriggerEvent(EventManager::POPUP_MESSAGE,
                                               "You unlocked " + area.displayName);
        }
    }
    // The handlers above may have destroyed the manager.
    if (ProgressManager* still = instance()) still->SaveProgress();
}

bool ProgressManager::Reading() {
    const ProgressManager* self = progressManager.Get();
    return self && self->reads > 0;
}

const DailyRecord* ProgressManager::DailyOf(const std::string& level) const {
    DailyDate day;
    bool jumps = false;
    if (!ContentManager::IsDailyRoute(level) || !ParseDailyRouteId(level, day, jumps)) return nullptr;
    static const DailyRecord kNone;
    const DailyRecord* record = FindDaily(dailyRecords, day);
    return record ? record : &kNone;
}

int ProgressManager::GetStars(const std::string& level) {
    const ProgressManager* self = instance();
    if (!self) return 0;
    if (const DailyRecord* day = self->DailyOf(level)) {
        const RouteMetadata* route = ContentManager::GetRoute(level);
        if (!day->done || !route) return 0;
        return static_cast<int>(std::count_if(route->moveGoals.begin(), route->moveGoals.end(),
                                              [&](int goal) { return goal >= day->bestMoves; }));
    }
    return self->levelStars.Get(level, 0);
}

int ProgressManager::GetMoves(const std::string& level) {
    const ProgressManager* self = instance();
    if (!self) return kNoMoves;
    if (const DailyRecord* day = self->DailyOf(level)) return day->bestMoves;
    return self->levelMoves.Get(level, kNoMoves);
}

bool ProgressManager::IsSend(const std::string& level) {
    const ProgressManager* self = instance();
    if (!self) return false;
    if (const DailyRecord* day = self->DailyOf(level)) return day->done;
    return self->levelSends.Get(level, false);
}

int ProgressManager::DailyStreak(const DailyDate& date) {
    const ProgressManager* self = instance();
    return self ? topout::DailyStreak(self->dailyRecords, date) : 0;
}

bool ProgressManager::IsAssisted(const std::string& level) {
    ProgressManager* self = instance();
    return self && std::find(self->levelAssisted.begin(), self->levelAssisted.end(), level) != self->levelAssisted.end();
}

void ProgressManager::MarkAssisted(const std::string& id) {
    if (std::find(levelAssisted.begin(), levelAssisted.end(), id) == levelAssisted.end()) levelAssisted.push_back(id);
}

bool ProgressManager::IsFlash(const std::string& level) {
    const ProgressManager* self = instance();
    return self && self->levelFlashes.Get(level, false);
}

void ProgressManager::Reset() {
    ProgressManager* self = instance();
    if (!self) return;
    engine::Runtime::Current().settings().DeleteAll();
    self->ClearMaps();
    self->Save(true);
}

// UpdateProgress marks a flashed route as sent too, so the flash has to be asked for first.
std::string ProgressManager::RouteStatusText(const std::string& level) {
    if (IsFlash(level)) return "Flashed";
    if (IsSend(level)) return "Sent";
    return "Incomplete";
}

bool ProgressManager::TutorialDone() {
    const ProgressManager* self = instance();
    return self && self->levelSends.Contains(kTutorialEndRoute);
}

void ProgressManager::UnlockAll() {
    ProgressManager* self = instance();
    if (!self) return;
    const ContentManager* content = ContentManager::instance();
    if (content)
        for (const RouteMetadata& route : content->routeMetadata.routes) {
            // Set overwrites what the player had earned, a flash included. Writing all five maps
            // for each route keeps their keys equal.
            self->levelSends.Set(route.routeID, true);
            self->levelStars.Set(route.routeID, 3);
            self->levelAttempts.Set(route.routeID, 1);
            self->levelMoves.Set(route.routeID, 1);
            self->levelFlashes.Set(route.routeID, false);
        }
    self->SaveProgress();
}

void ProgressManager::Reload() {
    ProgressManager* self = instance();
    if (!self) return;
    self->ClearMaps();
    self->leaveFileAlone = false;
    self->saveFailing = false;
    // The player's file makes the record anew, as the first read of a run does.
    self->loaded = false;
    self->Load();
}

// ---------------------------------------------------------------- instance operations

void ProgressManager::SaveProgress() { Save(false); }

void ProgressManager::Save(bool replace) {
    SaveGame save;
    for (const std::string& id : levelAttempts.Keys()) {
        const int* attempts = levelAttempts.Find(id);
        const int* moves = levelMoves.Find(id);
        const int* stars = levelStars.Find(id);
        const bool* send = levelSends.Find(id);
        const bool* flash = levelFlashes.Find(id);
        if (!moves || !stars || !send || !flash) {
            engine::Log::Info("saving didnt work: route " + Quoted(id) +
                              " is missing from one of the records");
            return;
        }
        save.levels.push_back(id);
        save.attempts.push_back(*attempts);
        save.bestMoves.push_back(*moves);
        save.stars.push_back(*stars);
        save.sends.push_back(*send);
        save.flashes.push_back(*flash);
    }
    save.assisted = levelAssisted;
    save.daily = dailyRecords;
    engine::DataFolder& files = engine::Runtime::Current().dataFolder();
    const std::string path = files.PathOf(kSaveFileName);
    // Without a data folder nothing is persisted.
    if (path.empty()) return;
    if (leaveFileAlone) {
        engine::Log::Warning("saving didnt work: " + path + " could not be read or kept, so it is not replaced");
        return;
    }
    loaded = true;
    // The attempts the file has not counted yet; counted from now on, unless this save fails.
    Counts fresh;
    for (size_t i = 0; i < save.levels.size(); ++i) {
        const std::string& id = save.levels[i];
        fresh[id] = std::max(0, save.attempts[i] - attemptsOnDisk.Get(id, 0));
        attemptsOnDisk.Set(id, save.attempts[i]);
    }
    // Another game on the same data folder may have saved since we read the file: under the
    // file's lock ours is written into what is there, so neither game's tops are lost. The data
    // folder's one queue keeps our own writes in the order they were issued.
    auto update = [save, fresh, path, replace](bool exists, const std::string& current) {
        SaveGame file;
        std::string error;
        if (replace || !exists) return WriteSaveGame(save) + "\n";
        if (!ParseSaveGame(current, file, error) || !SaveShapeProblem(file).empty()) {
            // Not ours to read, but not ours to lose either.
            engine::KeepBrokenCopy(path, current);
            return WriteSaveGame(save) + "\n";
        }
        return WriteSaveGame(MergeSaves(file, save, fresh)) + "\n";
    };
    if (replace) ++erasures;
    files.UpdateTextAsync(path, std::move(update),
                          [self = refAs<ProgressManager>(), path, fresh, erased = erasures](bool ok, std::string written) {
                              if (ProgressManager* alive = self.Get())
                                  alive->OnSaved(ok, path, written, fresh, alive->erasures == erased);
                              else if (!ok)
                                  engine::Log::Warning("saving didnt work: could not write " + path + " (" +
                                                       written + ")");
                          });
}

void ProgressManager::OnSaved(bool ok, const std::string& path, const std::string& written, const Counts& fresh,
                              bool current) {
    if (ok) {
        saveFailing = false;
        // What another game added comes back with the file; our own attempts stay as counted.
        // A save made before the record was erased brings nothing back.
        SaveGame file;
        std::string error;
        if (current && ParseSaveGame(written, file, error) && SaveShapeProblem(file).empty()) {
            for (size_t i = 0; i < file.levels.size(); ++i) TakeBest(file.levels[i], RecordAt(file, i), false);
            for (const std::string& id : file.assisted) MarkAssisted(id);
            dailyRecords = MergeDailyRecords(dailyRecords, file.daily);
        }
        return;
    }
    if (current)
        for (const auto& [id, count] : fresh)
            if (int* counted = attemptsOnDisk.Find(id)) *counted -= count;
    engine::Log::Warning("saving didnt work: could not write " + path + " (" + written + ")");
    // Once for a run of failures: memory keeps the record and the next save that works has it.
    if (!saveFailing)
        EventManager::TriggerEvent(EventManager::POPUP_MESSAGE,
                                   "Your progress could not be saved; it is kept until a save works");
    saveFailing = true;
}

void ProgressManager::TakeBest(const std::string& id, RouteRecord record, bool countAttempts) {
    record = ClampRecord(record);
    if (!levelAttempts.Contains(id)) {
        levelAttempts.Add(id, record.attempts);
        levelMoves.Add(id, record.bestMoves);
        levelSends.Add(id, record.send);
        levelFlashes.Add(id, record.flash);
        levelStars.Add(id, record.stars);
        attemptsOnDisk.Set(id, record.attempts);
        return;
    }
    if (countAttempts) {
        // The file's count plus ours it has not seen yet; those stay unseen.
        int& attempts = *levelAttempts.Find(id);
        const int unsaved = std::max(0, attempts - attemptsOnDisk.Get(id, 0));
        const int total = static_cast<int>(std::min<std::int64_t>(
            static_cast<std::int64_t>(record.attempts) + unsaved, std::numeric_limits<int>::max()));
        if (total > attempts) {
            attemptsOnDisk.Set(id, attemptsOnDisk.Get(id, 0) + (total - attempts));
            attempts = total;
        }
    }
    int& stars = *levelStars.Find(id);
    stars = std::max(stars, record.stars);
    int& moves = *levelMoves.Find(id);
    moves = std::min(moves, record.bestMoves);
    *levelSends.Find(id) = *levelSends.Find(id) || record.send;
    *levelFlashes.Find(id) = *levelFlashes.Find(id) || record.flash;
}

void ProgressManager::UpdateStars(const RouteRuntime& route, int moves) {
    const RouteMetadata* meta = ContentManager::GetRoute(route.routeID);
    int* stored = levelStars.Find(route.routeID);
    if (!meta || !stored) {
        engine::Log::Info("could not update stars");
        return;
    }
    const int earned = static_cast<int>(std::count_if(meta->moveGoals.begin(), meta->moveGoals.end(),
                                                      [&](int goal) { return goal >= moves; }));
    if (earned > *stored) *stored = std::min(earned, kMaxStars);
}

int ProgressManager::GetTotalStars() const {
    // Values come from the save file, so the sum is kept wide and clamped.
    std::int64_t total = 0;
    for (const std::string& id : levelStars.Keys())
        total += levelStars.Get(id, 0);
    return static_cast<int>(
        std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Routes without an entry add no stars but still count towards the maximum: four routes with 3, 2,
// 0 and no record give 5 and 12. Without a route list both numbers are 0, so a caller must not
// divide by y unchecked.
engine::Vector2 ProgressManager::StarsForArea(const std::string& areaID) const {
    const std::vector<RouteMetadata>* routes = ContentManager::GetRoutesForArea(areaID);
    if (!routes) return {0, 0};
    double stars = 0;
    for (const RouteMetadata& route : *routes)
        stars += levelStars.Get(route.routeID, 0);
    return {static_cast<float>(stars), static_cast<float>(3 * routes->size())};
}

// Reaching the threshold exactly is enough, and an area the catalogue does not return counts as
// locked.
bool ProgressManager::IsAreaUnlocked(const std::string& area) const {
    const AreaMetadata* meta = ContentManager::GetArea(area);
    return meta && GetTotalStars() >= meta->unlockPoints;
}

// ---------------------------------------------------------------- the save file

void ProgressManager::Load() {
    engine::DataFolder& files = engine::Runtime::Current().dataFolder();
    const std::string path = files.PathOf(kSaveFileName);
    if (!files.Exists(path)) {
        // Something that is not a file (a link to nowhere, a device, a pipe) is the player's, not
        // a missing save to be written over.
        if (files.Occupied(path)) {
            engine::Log::Warning("couldn't read json stream: " + path +
                                 " is not a regular file; it is left as it is and progress is not saved");
            if (!leaveFileAlone)
                EventManager::TriggerEvent(EventManager::POPUP_MESSAGE,
                                           "Your progress file is not a regular file; it is left as it is and "
                                           "progress is not saved");
            leaveFileAlone = true;
            return;
        }
        engine::Log::Info("Progress File does not exist");
        SaveProgress();
        return;
    }
    ++reads;
    files.ReadTextAsync(path, [self = refAs<ProgressManager>(), path](bool ok, std::string text) {
        if (ProgressManager* alive = self.Get()) {
            --alive->reads;
            alive->OnLoaded(ok, path, text);
        }
    });
}

void ProgressManager::OnLoaded(bool ok, const std::string& path, const std::string& text) {
    if (!ok) {
        leaveFileAlone = true;
        engine::Log::Warning("couldn't read json stream: could not read " + path + " (" + text +
                             "); it is left as it is and progress is not saved");
        EventManager::TriggerEvent(EventManager::POPUP_MESSAGE,
                                   "Your progress file could not be read; it is left as it is and progress is not saved");
        return;
    }
    auto fail = [&](const std::string& message) { KeepBrokenFile(path, text, message); };
    SaveGame save;
    std::string error;
    if (!ParseSaveGame(text, save, error)) {
        fail(error);
        return;
    }
    // We always write the routes' names beside their values: values without names (a
    // "levels" that is null, misspelt or missing) are a damaged file, not empty progress.
    const std::pair<const char*, size_t> lists[] = {{"stars", save.stars.size()},
                                                    {"attempts", save.attempts.size()},
                                                    {"bestMoves", save.bestMoves.size()},
                                                    {"sends", save.sends.size()},
                                                    {"flashes", save.flashes.size()}};
    for (const auto& [name, size] : lists)
        if (size > save.levels.size()) {
            fail("the " + std::string(name) + " list has " + std::to_string(size) + " entries for " +
                 std::to_string(save.levels.size()) + " routes in \"levels\"");
            return;
        }
    // The first read makes the record; after that memory is the truth (a save that failed is
    // still to be written), and the file adds what another game on this folder saved.
    if (!loaded) {
        ClearMaps();
        attemptsOnDisk.Clear();
    }
    loaded = true;
    std::unordered_set<std::string> seen;
    // An entry that cannot be read stops the load there: the routes before it stay, nothing of
    // it is added, so the five maps keep the same keys.
    for (size_t i = 0; i < save.levels.size(); ++i) {
        const std::string& id = save.levels[i];
        const std::string entry = "entry " + std::to_string(i) + " (" + Quoted(id) + ")";
        const char* shortList = i >= save.attempts.size()    ? "attempts"
                                : i >= save.bestMoves.size() ? "bestMoves"
                                : i >= save.sends.size()     ? "sends"
                                : i >= save.flashes.size()   ? "flashes"
                                : i >= save.stars.size()     ? "stars"
                                                             : nullptr;
        if (shortList) {
            fail(entry + ": the " + shortList + " list is too short");
            return;
        }
        if (!seen.insert(id).second) {
            fail(entry + ": the route is listed twice");
            return;
        }
        TakeBest(id, RecordAt(save, i), true);
    }
    for (const std::string& id : save.assisted) MarkAssisted(id);
    dailyRecords = MergeDailyRecords(dailyRecords, save.daily);
}

void ProgressManager::KeepBrokenFile(const std::string& path, const std::string& text, const std::string& message) {
    // The text in hand is the broken file as it was read, so the copy is right even if a save
    // has replaced the file since.
    const engine::BrokenCopy copy = engine::KeepBrokenCopy(path, text);
    // Without a copy the original is the only one left on disk, so saving is blocked. Once a copy
    // exists, this failure does not stop later saves from replacing the damaged file.
    if (copy.path.empty()) {
        leaveFileAlone = true;
        engine::Log::Warning("couldn't read json stream: " + message + "; no copy of the file could be kept (" +
                             copy.error + "), so it is left as it is and progress is not saved");
        EventManager::TriggerEvent(EventManager::POPUP_MESSAGE,
                                   "Your progress file was damaged and no copy could be kept; it is left as it is "
                                   "and progress is not saved");
        return;
    }
    engine::Log::Warning("couldn't read json stream: " + message + "; the file is kept as " + copy.path);
    // The same broken file loaded again (title page, then route controller) is told once.
    if (copy.fresh)
        EventManager::TriggerEvent(EventManager::POPUP_MESSAGE,
                                   "Your progress file was damaged; a copy is kept as " +
                                       std::filesystem::path(copy.path).filename().string());
}

void ProgressManager::ClearMaps() {
    dailyRecords.clear();
    attemptsOnDisk.Clear();
    levelAttempts.Clear();
    levelMoves.Clear();
    levelSends.Clear();
    levelFlashes.Clear();
    levelStars.Clear();
    levelAssisted.clear();
}

} // namespace topout

#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "game/content/ContentRecords.h"
#include "game/content/DailyDate.h"
#include "game/content/RouteMap.h"
#include "game/content/SaveMerge.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace topout {

// The player's record of every route (stars, attempts, best moves, send, flash), kept in five
// maps keyed by route identifier and mirrored in the save file "saveGameJson.json" of the data
// folder. A route has entries in all five maps or in none.
//
// The save file is written whole after every change, through the data folder's single queue:
// writes land in the order they were made (the newest record is the one left on disk) and each
// replaces the file atomically. A file that fails to load is kept beside it as
// "saveGameJson.json.bad" (".bad2", ... for later ones) before anything overwrites it; one that
// can be neither read nor kept is never written over. Lost or unsaved progress is a warning
// and a message to the player (POPUP_MESSAGE). A climb of the day's route is kept with its day
// (dailyRecords), not with the routes: its stars open no area.
class ProgressManager : public engine::Component {
public:
    using SaveGame = topout::SaveGame;

    static constexpr const char* kSaveFileName = "saveGameJson.json";
    static constexpr int kNoMoves = 99999;
    static constexpr int kMaxStars = 3;

    RouteMap<int> levelStars;
    RouteMap<int> levelAttempts;
    RouteMap<int> levelMoves;
    RouteMap<bool> levelSends;
    RouteMap<bool> levelFlashes;
    // Routes topped with slower hold timers, in the order they were first so topped.
    std::vector<std::string> levelAssisted;
    // The days of the daily route, in the order of their dates.
    std::vector<DailyRecord> dailyRecords;

    static ProgressManager* instance();

    // Starts reading the save file and returns at once; the maps change when the read
    // completes (a later frame).
    static void LoadProgress();
    // Whether a read of the save file is still on its way: what the record says of a route may
    // change when it lands.
    static bool Reading();
    // Records one attempt; `success` for a top, `hinted` when a hint showed the way in it (the
    // top still counts, but is no flash). Announces newly earned stars and unlocked areas and
    // saves.
    // `assisted`: the hold timers were slower (the top counts, stars and all, and the route is
    // marked as topped with help).
    static void UpdateProgress(const RouteRuntime& route, int moves, bool success, bool hinted = false,
                               bool assisted = false);
    static int GetStars(const std::string& level);
    static int GetMoves(const std::string& level);
    static bool IsSend(const std::string& level);
    static bool IsFlash(const std::string& level);
    // The route was topped with slower hold timers at least once.
    static bool IsAssisted(const std::string& level);
    // Days of the daily route topped in a row, ending on `date` (0 when that day is not done).
    static int DailyStreak(const DailyDate& date);
    // What the pages say of a route: "Flashed", "Sent" or "Incomplete".
    static std::string RouteStatusText(const std::string& level);
    // Erases all progress and every setting, then saves the empty record.
    static void Reset();
    static bool TutorialDone();
    // Every catalogue route topped with three stars; saves, announces nothing.
    static void UnlockAll();
    // Forgets what memory holds and reads the save of the data folder now in use, as at
    // start-up: the player's own progress after a showcase's.
    static void Reload();

    // Starts writing the save file and returns at once.
    void SaveProgress();
    void UpdateStars(const RouteRuntime& route, int moves);
    int GetTotalStars() const;
    // x: the stars of the area's recorded routes; y: three for each route of the area.
    engine::Vector2 StarsForArea(const std::string& areaID) const;
    bool IsAreaUnlocked(const std::string& area) const;

private:
    static engine::Ref<ProgressManager> progressManager;

    void Load();
    void OnLoaded(bool ok, const std::string& path, const std::string& text);
    // Keeps the broken text aside and tells the player; `message` says what is wrong with it.
    void KeepBrokenFile(const std::string& path, const std::string& text, const std::string& message);
    // Writes the record into the file (`replace`: over it, whatever it holds).
    void Save(bool replace);
    using Counts = std::unordered_map<std::string, int>;
    // `fresh`: the attempts the save added to the file's; `current`: no erasure since it was made.
    void OnSaved(bool ok, const std::string& path, const std::string& written, const Counts& fresh, bool current);
    // Takes a route's record from the file into memory: a route memory lacks whole, else the
    // best of both (and with `countAttempts`, the file's attempts plus ours it lacks).
    void TakeBest(const std::string& id, RouteRecord record, bool countAttempts);
    // The day's entry of the daily route `level`, or nothing for any other route.
    const DailyRecord* DailyOf(const std::string& level) const;
    void ClearMaps();
    void MarkAssisted(const std::string& id);

    // The file on disk could be neither read nor kept aside: saves do not replace it.
    bool leaveFileAlone = false;
    // The last save failed (the player has been told once).
    bool saveFailing = false;
    // The save file has been read (or found missing) once: memory holds the record since.
    bool loaded = false;
    // Per route, how many of its attempts in memory the file already counts.
    RouteMap<int> attemptsOnDisk;
    // How many times the record was erased (Reset).
    int erasures = 0;
    // Reads of the save file issued and not yet landed.
    int reads = 0;
};

} // namespace topout

#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>

// Small player settings (volume, last route, unlocked flags): integers and texts keyed by text.
//
// On disk it is one pretty-printed JSON object with a section per type:
//     {
//         "ints": { "musicVolume": 8 },
//         "strings": { "lastRoute": "routes/right_left_right" }
//     }
// A key lives in one section only: setting it with the other type moves it. Either section
// may be missing. Any other top-level member is ignored.
//
// Writes are synchronous and atomic (the old file or the new one survives a crash). The
// runtime flushes at the end of every frame in which something changed, and on shutdown.
// Main thread only.

namespace engine {

class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.json";

    // Loads `path` when it exists. A broken file costs one warning line, is moved aside to
    // path + ".bad" (".bad2", ... for later broken files, see KeepBrokenCopy) so the player's
    // data can still be rescued, and the store starts empty. A file that cannot be read, or
    // cannot be kept aside, is never written over: the settings then live in memory only.
    // An empty path keeps everything in memory only.
    explicit SettingsStore(std::string path);

    const std::string& path() const { return file; }

    // A key holding the other type reads as missing.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // The stored text when it is one of `choices`; a missing key reads as the first choice, and
    // so does any other text, at the cost of one warning line naming the key (once a run per
    // key: the stored text is left as the player wrote it).
    std::string GetChoice(const std::string& key, std::initializer_list<const char*> choices) const;
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, std::string value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes now, changed or not. A failed write logs one error line; the next change retries.
    void Flush();
    void FlushIfDirty();
    bool dirty() const { return changed; }

private:
    void Load();

    std::string file;
    std::map<std::string, int> ints;
    std::map<std::string, std::string> strings;
    bool changed = false;
    // Keys whose text was no choice and has been told.
    mutable std::set<std::string> toldChoices;
    // Set when the file on disk could be neither read nor kept aside.
    bool leaveFileAlone = false;
};

} // namespace engine

#pragma once

// What the scenario tests share: a scratch folder per test, input timelines written from a
// compact description of what the player does, small content folders, the files a run
// leaves behind, and a run played in this process.

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "tests/game/BusKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace flow_test {
class BusJournal;
}

namespace scenario_test {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The referee's verdict on every command, in order: what the player would see happen.
inline std::vector<std::string> Verdicts(const std::vector<std::string>& log) {
    static const char* const kVerdicts[] = {"Go for it!", "hold is null", "can't reach", "hold not allowed",
                                            "hold not climbable", "held back by the lesson"};
    std::vector<std::string> verdicts;
    for (const std::string& line : log)
        if (std::find(std::begin(kVerdicts), std::end(kVerdicts), line) != std::end(kVerdicts))
            verdicts.push_back(line);
    return verdicts;
}

inline int Count(const std::vector<std::string>& log, const std::string& line) {
    return static_cast<int>(std::count(log.begin(), log.end(), line));
}

inline bool Has(const std::vector<std::string>& log, const std::string& line) { return Count(log, line) > 0; }

// An input timeline. The player's commands are written the way the desktop keys name them:
// "up down left right" move the hands, "w a s d" the feet, so one description plays on a
// keyboard (Taps) or on a touch screen (Swipes).
class Timeline {
public:
    static constexpr double kGap = 0.6;   // between two commands: longer than a move
    static constexpr double kHold = 0.05; // a key or finger stays down this long

    // Each key pressed and released, `gap` apart; returns the time after the last one.
    double Taps(double start, const std::string& keys, double gap = kGap) {
        double t = start;
        for (const std::string& key : Words(keys)) {
            Key(t, key, true);
            Key(t + kHold, key, false);
            t += gap;
        }
        return t;
    }

    // One swipe of finger 0 per command: the hands' on the right half of the screen, the feet's
    // on the left half, 100 pixels long (a fifth of the width, well past the swipe threshold),
    // on a screen 540 pixels wide unless `width` says otherwise.
    double Swipes(double start, const std::string& keys, double gap = kGap, float width = 540) {
        double t = start;
        for (const std::string& key : Words(keys)) {
            const bool hands = key == "up" || key == "down" || key == "left" || key == "right";
            const float x = (hands ? kHandsX : kFeetX) * width / 540;
            float dx = 0, dy = 0;
            if (key == "up" || key == "w") dy = -kSwipe; // the screen's y grows downwards
            if (key == "down" || key == "s") dy = kSwipe;
            if (key == "left" || key == "a") dx = -kSwipe;
            if (key == "right" || key == "d") dx = kSwipe;
            Swipe(t, 0, x, kSwipeY, x + dx, kSwipeY + dy);
            t += gap;
        }
        return t;
    }

    void Swipe(double at, int finger, float x0, float y0, float x1, float y1) {
        Touch(at, finger, "down", x0, y0);
        Touch(at + kHold, finger, "move", x1, y1);
        Touch(at + 2 * kHold, finger, "up", x1, y1);
    }

    void Key(double at, const std::string& key, bool down) {
        Add(at, "key " + key + (down ? " down" : " up"));
    }
    void Pad(double at, const std::string& button, bool down) {
        Add(at, "pad " + button + (down ? " down" : " up"));
    }
    void Axis(double at, const std::string& axis, float value) {
        char text[64];
        std::snprintf(text, sizeof text, "axis %s %.2f", axis.c_str(), value);
        Add(at, text);
    }
    void Touch(double at, int finger, const char* phase, float x, float y) {
        char text[96];
        std::snprintf(text, sizeof text, "touch %d %s %.0f %.0f", finger, phase, x, y);
        Add(at, text);
    }
    void Mouse(double at, const char* phase, float x, float y) {
        char text[96];
        std::snprintf(text, sizeof text, "mouse %s %.0f %.0f", phase, x, y);
        Add(at, text);
    }
    void Click(double at, float x, float y) {
        Mouse(at, "down", x, y);
        Mouse(at + kHold, "up", x, y);
    }
    // Presses the control of that object name, as a tap on it would.
    void Press(double at, const std::string& control) { Add(at, "press " + control); }
    void Dump(double at, const std::string& file) { Add(at, "dump " + file); }
    // Text typed on the keyboard (no spaces).
    void Type(double at, const std::string& text) { Add(at, "type " + text); }
    void Quit(double at) { Add(at, "quit"); }

    std::string Text() const {
        std::vector<std::pair<double, std::string>> sorted = events;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::string text;
        char time[32];
        for (const auto& [at, line] : sorted) {
            std::snprintf(time, sizeof time, "%.3f ", at);
            text += time + line + "\n";
        }
        return text;
    }

    static constexpr float kHandsX = 400, kFeetX = 140, kSwipeY = 450, kSwipe = 100;

private:
    void Add(double at, std::string line) { events.emplace_back(at, std::move(line)); }

    static std::vector<std::string> Words(const std::string& text) {
        std::vector<std::string> words;
        std::istringstream in(text);
        for (std::string w; in >> w;)
            words.push_back(w);
        return words;
    }

    std::vector<std::pair<double, std::string>> events;
};

// A route of a content folder. Rows are written top row first, as the wall is seen, one hold
// code digit per cell; locks name cells by (x, y) counted from the bottom-left.
struct RouteSpec {
    struct Lock {
        int x, y;
        const char* sides; // "LURD" digits, e.g. "1000": no arrival from the left
    };
    std::string id;
    std::string area;
    std::vector<std::string> rows;
    std::vector<int> goals;
    std::vector<Lock> locks = {};
    bool canTop = true;
};

inline std::string IntList(const std::vector<int>& values) {
    std::string text = "[";
    for (size_t i = 0; i < values.size(); ++i)
        text += (i ? ", " : "") + std::to_string(values[i]);
    return text + "]";
}

inline std::string RouteFileText(const RouteSpec& route) {
    const int width = static_cast<int>(route.rows.front().size());
    const int height = static_cast<int>(route.rows.size());
    std::vector<int> holds;
    for (int y = 0; y < height; ++y)
        for (char c : route.rows[static_cast<size_t>(height - 1 - y)])
            holds.push_back(c - '0');
    std::string locks = "[]";
    if (!route.locks.empty()) {
        std::vector<std::string> cells(holds.size(), "0000");
        for (const RouteSpec::Lock& lock : route.locks)
            cells[static_cast<size_t>(lock.y * width + lock.x)] = lock.sides;
        locks = "[";
        for (size_t i = 0; i < cells.size(); ++i)
            locks += (i ? ", \"" : "\"") + cells[i] + "\"";
        locks += "]";
    }
    const std::string dims = "{\"x\": " + std::to_string(width) + ", \"y\": " + std::to_string(height) + "}";
    return "{\"routeData\": {\"routeID\": \"" + route.id + "\", \"routeName\": \"" + route.id +
           "\", \"gymID\": \"scenario\", \"grade\": 1, \"dimensions\": " + dims +
           ", \"starMoves\": " + IntList(route.goals) +
           ", \"boulderID\": 0, \"holdColor\": 0, \"canTop\": " +
           (route.canTop ? "true" : "false") + "},\n"
           " \"holdsData\": {\"routeID\": \"" +
           route.id + "\", \"holdArrayFlat\": " + IntList(holds) + ", \"lockArrayFlat\": " + locks +
           ", \"dimensions\": " + dims + "}}\n";
}

// The shipped hold codes 1 to 7, no row for 0 (so an empty cell holds nothing at all) and 8,
// a hold that is mapped but cannot be climbed.
inline std::string ScenarioHoldMapping() {
    struct Row {
        int code, type;
        const char* difficulty;
        bool climbable;
    };
    const Row rows[] = {{1, 0, "0.3", true}, {2, 0, "0.5", true}, {3, 0, "0.8", true}, {4, 0, "1.0", true},
                        {5, 2, "1.0", true}, {6, 4, "1.0", true}, {7, 2, "1.0", true}, {8, 0, "1.0", false}};
    std::string text = "[\n";
    for (const Row& r : rows)
        text += std::string(r.code > 1 ? ",\n" : "") +
                "  {\"color\": {\"r\": 1, \"g\": 1, \"b\": 1, \"a\": 1}, " +
                "\"type\": " + std::to_string(r.type) + ", \"difficulty\": " + r.difficulty +
                ", \"isClimbable\": " + (r.climbable ? "true" : "false") +
                ", \"holdID\": " + std::to_string(r.code) + ", \"scenicDirection\": 0, \"lockType\": 0}";
    return text + "\n]\n";
}

// A catalogue of the three shipped areas (IslandSpikes, and with it the jumps, opens at 14 stars)
// holding only `routes`, with their route files and the scenario hold mapping.
inline void WriteContent(const fs::path& dir, const std::vector<RouteSpec>& routes) {
    std::string catalogue = "{\"routes\": [\n";
    for (size_t i = 0; i < routes.size(); ++i)
        catalogue += std::string(i ? ",\n" : "") + "  {\"routeID\": \"" + routes[i].id +
                     "\", \"sceneID\": \"" + routes[i].area + "\", \"displayName\": \"" + routes[i].id +
                     "\", \"grade\": 1, \"unlockPoints\": 0, \"moveGoals\": " + IntList(routes[i].goals) +
                     "}";
    catalogue +=
        "\n], \"areas\": [\n"
        "  {\"sceneID\": \"Alpine\", \"displayName\": \"Alpine\", \"unlockPoints\": 0},\n"
        "  {\"sceneID\": \"AutumnLake\", \"displayName\": \"Autumn Lake\", \"unlockPoints\": 6},\n"
        "  {\"sceneID\": \"IslandSpikes\", \"displayName\": \"Island Spikes\", \"unlockPoints\": 14}\n"
        "]}\n";
    WriteFile(dir / "metadataFile.json", catalogue);
    WriteFile(dir / "holdMapping.json", ScenarioHoldMapping());
    for (const RouteSpec& route : routes)
        WriteFile(dir / "routes" / (route.id + ".json"), RouteFileText(route));
}

// A fresh folder for each test, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device device;
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        root = fs::temp_directory_path() /
               ("topout-scenario-" + std::to_string(device()) + "-" + std::to_string(ticks));
        fs::create_directories(root);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    fs::path operator/(const std::string& name) const { return root / name; }

    fs::path root;
};

// The save file of a player with exactly these records, as the game writes it.
struct SaveEntry {
    std::string level;
    int stars, attempts, bestMoves;
    bool send, flash;
};

inline std::string SaveFileText(const std::vector<SaveEntry>& entries) {
    std::string levels, stars, attempts, moves, sends, flashes;
    for (size_t i = 0; i < entries.size(); ++i) {
        const SaveEntry& e = entries[i];
        const std::string comma = i ? "," : "";
        levels += comma + "\"" + e.level + "\"";
        stars += comma + std::to_string(e.stars);
        attempts += comma + std::to_string(e.attempts);
        moves += comma + std::to_string(e.bestMoves);
        sends += comma + (e.send ? "true" : "false");
        flashes += comma + (e.flash ? "true" : "false");
    }
    return "{\"levels\":[" + levels + "],\"stars\":[" + stars + "],\"attempts\":[" + attempts +
           "],\"bestMoves\":[" + moves + "],\"sends\":[" + sends + "],\"flashes\":[" + flashes + "]}\n";
}

// A run in this process, put together as the shell does: the runtime's platform plays the
// timeline (a "press" presses that control), the scenes are registered and the start scene is
// loaded, then frames of 1/60 s go by until the timeline quits or `limit` seconds have passed.
struct InProcessRun {
    // Named in a message about a timeline that does not parse.
    std::string timelineName = "scenario";
    // Straight into this climb; empty: start-up on the title.
    std::string route;
    // The lesson routes climb freely, as with --no-tutorial.
    bool skipTutorial = false;
    engine::Vector2 screen{540, 960};
    engine::DeviceKind device = engine::DeviceKind::Desktop;
    double limit = 40;
    // Once the start scene is loaded, before the first frame.
    std::function<void(engine::Runtime&)> started;
    // After every frame.
    std::function<void(engine::Runtime&)> watch;
};

// A fatal failure (a timeline that does not parse, a run the timeline did not end) ends the run
// and counts as the caller's: wrap the call in ASSERT_NO_FATAL_FAILURE where checks follow.
void PlayInProcess(engine::Runtime& rt, const Timeline& input, const InProcessRun& run);

// A journal of `events` on an object that lives through every scene load of the run.
flow_test::BusJournal& KeepJournal(engine::Runtime& rt, const std::vector<flow_test::BusKey>& events);

// What a run reads and writes: its data folder, the content folder looked up before the
// packaged assets (none when empty), files written the same way every run.
engine::RuntimeOptions RunOptions(const fs::path& data, const fs::path& content = {});
// A run of a scratch folder: its "data" and "content" folders.
inline engine::RuntimeOptions ScratchOptions(const ScratchFolder& folder) {
    return RunOptions(folder / "data", folder / "content");
}

} // namespace scenario_test

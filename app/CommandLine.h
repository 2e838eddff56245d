#pragma once

#include "engine/core/Vector.h"
#include "engine/input/Input.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ShellOptions {
    bool headless = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::string inputFile;
    std::string dataDir;    // empty: the default data folder
    std::string contentDir; // empty: packaged assets only
    std::string logFile;    // empty: warnings and errors to stderr; "-": standard output
    uint64_t seed = 1;
    engine::DeviceKind device = engine::DeviceKind::Desktop;
    engine::Vector2 size{540, 960};
    std::string route;      // empty: the menus; otherwise climb this route at once
    bool noTutorial = false; // --no-tutorial: the tutorial routes without their lessons
    bool draw = true;       // --no-draw: headless runs draw nothing (and cannot take screenshots)
    std::string screenshot; // written from the last frame at exit; empty: none
    bool stats = false;     // one line of frame timings to standard output at exit
    std::string recordAudio; // the mixed sound of the run, written to FILE.wav at exit; empty: none
    bool edit = false;      // --edit: the route editor instead of the game
    std::string editRoute;  // the route it opens; empty: a new one
    std::string project;    // the project folder the editor saves into
    std::string playReplay; // a replay file to play on its route's wall; empty: none
    bool demo = false;      // --demo: the showcase plays its routes until a key or a tap
    std::optional<long> soak; // --soak FRAMES: random keys over every route, checked every frame
    bool daily = false;     // --daily: climb the day's route at once
    std::string dailyDate;  // its day, "YYYY-MM-DD"; empty: today
};

struct CommandLine {
    std::optional<ShellOptions> options; // nothing: stop with exitCode
    int exitCode = 0;
};

// `args` without the program name. --help and --version print to `out` and stop with 0; a bad
// flag or value prints one message naming the flag to `err` and stops with 2.
CommandLine ParseCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// $XDG_DATA_HOME/topout, else ~/.local/share/topout; empty when neither can be found.
std::string DefaultDataDir();

// The `assets` folder next to the executable when there is one (an installed or copied
// build), else the source tree's assets the build was made from.
std::string PackagedAssetsDir();

} // namespace app

/*
 * Turns the program's arguments into ShellOptions, or into an exit code with a message, and finds
 * the default data and assets folders. CLI11 does the splitting and the help text. Numbers, the
 * device and the size arrive as plain strings, so that CheckValues can convert them and word its
 * own messages. It then rejects flags that contradict each other and hands over to CheckEditor for
 * the editor's rules. The checks return an empty string for success, and the first problem found
 * is the one reported.
 */
#include "app/CommandLine.h"
#include "game/content/DailyDate.h"

#include "game/editor/RouteProject.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string_view>

namespace app {

namespace {

// An empty string is refused explicitly, because all_of is true for an empty range. Signs, spaces
// and points fail as well.
bool AllDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The digit check comes first because from_chars would take a minus sign for a signed T. A number
// too large for T, such as 99999999999999999999 for a uint64_t, sets ec and fails, and `value`
// then keeps what it had.
template <class T> bool ToWhole(const std::string& s, T& value) {
    if (!AllDigits(s)) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size();
}

// Plain decimals ("2", "1.5", ".25"); an exponent or "inf" here is a typo.
bool ToSeconds(const std::string& s, double& value) {
    if (s.empty() || s == ".") return false;
    if (std::count(s.begin(), s.end(), '.') > 1) return false;
    // This also keeps out the minus sign, which from_chars would accept, so a parsed value is zero
    // or more.
    if (!std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; }))
        return false;
    // Too many digits to hold is no number of seconds either.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size();
}

// Splits at the first 'x': "540x960" gives "540" and "960". In "540x960x2" the second part is
// "960x2", which is not all digits and fails, as does a missing side. `size` is written only on
// success.
bool ToSize(const std::string& s, engine::Vector2& size) {
    const size_t x = s.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    // Bigger than any screen, small enough that pixel positions stay exact in a float.
    constexpr int kLargest = 16384;
    if (!ToWhole(s.substr(0, x), w) || !ToWhole(s.substr(x + 1), h)) return false;
    // Digits alone still allow zero, so "0x960" is turned away here.
    if (w <= 0 || h <= 0 || w > kLargest || h > kLargest) return false;
    size = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// The strict comparison demands at least one character before the suffix, so ".png" by itself is
// no file name. Case counts: "a.PNG" does not match ".png".
bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() > suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The editor needs a project folder, and a route id that can name a file.
std::string CheckEditor(const ShellOptions& options) {
    std::error_code ec;
    // Without --edit the one thing to complain about is a stray --project; the remaining checks
    // all assume the editor is wanted.
    if (!options.edit) return options.project.empty() ? "" : "--project: only with --edit";
    if (options.project.empty()) return "--edit: needs --project DIR, the folder the editor saves into";
    if (!options.contentDir.empty()) return "--content: not with --edit, which reads its project's content";
    if (!options.route.empty()) return "--route: not with --edit; the editor's Space climbs the route it has open";
    // The error_code overload returns false instead of throwing when the path is missing or cannot
    // be read, so both cases get the message below.
    if (!std::filesystem::is_directory(options.project, ec))
        return "--project: " + Quoted(options.project) + " is not a folder";
    // A bare --edit leaves the id empty, which means a new route and needs no check.
    if (!options.editRoute.empty())
        if (std::string problem = topout::RouteIdProblem(options.editRoute); !problem.empty()) return "--edit: " + problem;
    return "";
}

// The checks that need more than CLI11's own: our messages name the flag and the value.
std::string CheckValues(const std::string& frames, const std::string& seconds, const std::string& seed,
                        const std::string& device, const std::string& size, ShellOptions& options) {
    // An empty string stands for a flag that was not given, so the optional stays unset and the
    // run has no frame limit from here. The same test guards the seconds, the seed and the size,
    // whose defaults in ShellOptions then remain.
    if (!frames.empty()) {
        long n = 0;
        if (!ToWhole(frames, n)) return "--frames: expected a whole number of frames, got " + Quoted(frames);
        options.frames = n;
    }
    if (!seconds.empty()) {
        double s = 0;
        if (!ToSeconds(seconds, s))
            return "--seconds: expected a non-negative number of seconds, got " + Quoted(seconds);
        options.seconds = s;
    }
    if (!seed.empty() && !ToWhole(seed, options.seed))
        return "--seed: expected a whole number from 0 to 18446744073709551615, got " + Quoted(seed);
    // There is no empty case here, since the caller starts `device` at "desktop".
    if (device == "desktop")
        options.device = engine::DeviceKind::Desktop;
    else if (device == "handheld")
        options.device = engine::DeviceKind::Handheld;
    else
        return "--device: expected 'desktop' or 'handheld', got " + Quoted(device);
    if (!size.empty() && !ToSize(size, options.size))
        return "--size: expected WxH with positive whole numbers, got " + Quoted(size);
    if (!options.screenshot.empty() && !EndsWith(options.screenshot, ".png"))
        return "--screenshot: expected a .png file name, got " + Quoted(options.screenshot);
    if (!options.recordAudio.empty() && !EndsWith(options.recordAudio, ".wav"))
        return "--record-audio: expected a .wav file name, got " + Quoted(options.recordAudio);
    std::error_code ec;
    if (!options.contentDir.empty() && !std::filesystem::is_directory(options.contentDir, ec))
        return "--content: " + Quoted(options.contentDir) + " is not a folder";
    if (!options.playReplay.empty() && (!options.route.empty() || options.edit))
        return "--play-replay: not with --route or --edit; the replay names its own route";
    if (options.demo && (!options.route.empty() || options.edit || !options.playReplay.empty()))
        return "--demo: not with --route, --edit or --play-replay; the showcase chooses its own routes";
    // The flags that already decide what is climbed, gathered so that --daily can be refused
    // beside any of them.
    const bool otherClimb = !options.route.empty() || options.edit || !options.playReplay.empty() || options.demo;
    if (options.daily && otherClimb)
        return "--daily: not with --route, --edit, --play-replay or --demo; it climbs the day's route";
    // The date is parsed just to validate it; `day` is dropped and the text stays in
    // options.dailyDate. An empty date means today and skips the parse.
    topout::DailyDate day;
    std::string problem;
    if (!options.dailyDate.empty() && !topout::ParseDailyDate(options.dailyDate, day, problem))
        return "--daily: " + problem;
    return CheckEditor(options);
}

} // namespace

// The options are bound by reference to `options` and the local strings, so these must stay in
// place until parse has returned. What CLI11 cannot express is settled afterwards: the inverted
// --no-draw, whether --edit and --daily were present, and the value checks.
CommandLine ParseCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ShellOptions options;
    std::string frames, seconds, seed, device = "desktop", size;
    CLI::App cli{"Topout: a bouldering puzzle. Steer the climber's hands and feet up the wall, move by move.",
                 "topout"};
    cli.add_flag("--headless", options.headless,
                 "No window and no audio device: fixed 1/60 s frames, the same run every time");
    cli.add_option("--frames", frames, "Stop after N frames")->type_name("N");
    cli.add_option("--seconds", seconds, "Stop after S seconds of game time")->type_name("S");
    cli.add_option("--input", options.inputFile, "Input timeline: one '<seconds> <verb> <args>' a line")
        ->type_name("FILE");
    cli.add_option("--data-dir", options.dataDir, "Data folder for saves and settings (created if missing)")
        ->type_name("DIR");
    cli.add_option("--content", options.contentDir, "Look resources up in DIR before the packaged assets")
        ->type_name("DIR");
    cli.add_option("--log", options.logFile, "Write the log to FILE ('-' for standard output)")
        ->type_name("FILE");
    cli.add_option("--seed", seed, "Seed of the random numbers (default 1)")->type_name("N");
    cli.add_option("--device", device,
                   "desktop (keys, mouse) or handheld (touch; the mouse acts as a finger)")
        ->type_name("desktop|handheld");
    cli.add_option("--size", size, "Screen size in pixels (default 540x960)")->type_name("WxH");
    CLI::Option* route = cli.add_option("--route", options.route, "Climb this route at once, whatever its area's lock")
                             ->type_name("ID");
    cli.add_flag("--no-tutorial", options.noTutorial, "Climb the tutorial routes without their lessons");
    bool noDraw = false;
    cli.add_flag("--no-draw", noDraw, "Headless: draw nothing, for the fastest runs (no screenshots)");
    cli.add_option("--screenshot", options.screenshot, "Write the last frame to FILE.png at exit")
        ->type_name("FILE.png");
    cli.add_option("--record-audio", options.recordAudio,
                   "Write the sound of the run to FILE.wav at exit (16-bit stereo, 48 kHz)")
        ->type_name("FILE.wav");
    cli.add_flag("--stats", options.stats,
                 "Print frame timings at exit: frames, update and draw microseconds (median, 99th percentile)");
    // With expected(0, 1) the id may be left out, so an empty editRoute does not tell a bare
    // --edit from no --edit. The option is kept to ask its count after parsing; --daily works the
    // same way.
    CLI::Option* edit = cli.add_option("--edit", options.editRoute, "Open the route editor (on route ID, else a new route)")
                            ->expected(0, 1)
                            ->type_name("[ROUTE_ID]");
    cli.add_option("--project", options.project, "The editor's project folder: it saves to DIR/Assets/Levels")
        ->type_name("DIR");
    cli.add_option("--play-replay", options.playReplay, "Play a replay file on the wall of its route")
        ->type_name("FILE");
    cli.add_flag("--demo", options.demo,
                 "Showcase: climb the authored round of routes by themselves until a key or a tap; keeps nothing");
    CLI::Option* daily =
        cli.add_option("--daily", options.dailyDate, "Climb the day's route (today's, or that day's)")
            ->expected(0, 1)
            ->type_name("[YYYY-MM-DD]");
    std::string soak;
    cli.add_option("--soak", soak,
                   "Headless: climb every route with random keys for N frames, checking the climber, "
                   "the event handlers and the memory (exit 1 on a fault)")
        ->type_name("N");
    cli.footer("Route authors: 'topout route --help' lists the route commands.");
    // The second line says which assets this binary plays (a copied or installed build's own).
    cli.set_version_flag("--version", std::string("topout ") + TOPOUT_VERSION + "\nassets " + PackagedAssetsDir());

    // CLI11 consumes a vector from the back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help and --version through the same exception as errors. exit prints the
        // text and returns 0 for those two, and its various error codes are all folded into 2.
        const int code = cli.exit(e, out, err);
        return {std::nullopt, code == 0 ? 0 : 2};
    }
    // An empty id would quietly give the title page instead of a climb.
    if (route->count() > 0 && options.route.empty()) {
        err << "--route: expected a route id, got ''\nRun with --help for more information.\n";
        return {std::nullopt, 2};
    }
    options.draw = !noDraw;
    options.edit = edit->count() > 0;
    options.daily = daily->count() > 0;
    // emplace gives the optional a value for ToWhole to fill, and runs only when --soak had text.
    // After a failed parse the half-filled options are discarded with the return.
    if (!soak.empty() && !ToWhole(soak, options.soak.emplace())) {
        err << "--soak: expected a whole number of frames, got " << Quoted(soak) << "\nRun with --help for more information.\n";
        return {std::nullopt, 2};
    }
    // Runs after `edit` and `daily` are set, because its conflict checks read them; it also fills
    // in the converted values.
    if (std::string problem = CheckValues(frames, seconds, seed, device, size, options); !problem.empty()) {
        err << problem << "\nRun with --help for more information.\n";
        return {std::nullopt, 2};
    }
    return {std::move(options), 0};
}

std::string DefaultDataDir() {
    // A relative XDG_DATA_HOME is invalid and ignored, as the base directory rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/topout";
    // An empty HOME counts as unset; otherwise the result would be "/.local/share/topout" at the
    // file system's root.
    if (const char* home = std::getenv("HOME"); home && home[0])
        return std::string(home) + "/.local/share/topout";
    return "";
}

// Tries three places in order: `assets` beside the executable, the installed location, then the
// path fixed at build time. The first two must exist as folders; the last is returned unchecked.
std::string PackagedAssetsDir() {
    std::error_code ec;
    // On Linux this link names the running binary itself, so the working directory and PATH play
    // no part. If it cannot be read, only the build's path is left.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path beside = exe.parent_path() / "assets";
        if (std::filesystem::is_directory(beside, ec)) return beside.string();
        // Installed: bin/../share/games/topout/assets, or wherever the build put them.
        const std::filesystem::path installed = (exe.parent_path() / TOPOUT_INSTALLED_ASSETS).lexically_normal();
        if (std::filesystem::is_directory(installed, ec)) return installed.string();
    }
    return TOPOUT_ASSETS_DIR;
}

} // namespace app

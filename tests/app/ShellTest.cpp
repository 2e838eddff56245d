/*
 * Tests the program's shell from the outside: command lines go in through RunShell or
 * ParseCommandLine, and the exit status, the captured streams, the log and the saved files are
 * checked. ShellTest gives each test a fresh folder; Write puts a timeline or content there, Run
 * or RunHeadless plays it, and ReadFile and Lines take the log apart. Headless time advances a
 * sixtieth of a second per frame, so the frame counts in the log can be worked out exactly. The
 * PressControl tests skip the shell and work on a small scene built by TwoPages, with the log
 * captured in memory.
 */
#include "app/Shell.h"
#include "app/CommandLine.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

namespace fs = std::filesystem;

// A missing file gives an empty string, not an error, so a test sees it as absent text.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The newline that ends the text adds no empty last entry, so back() is the last line written: two
// lines that both end in a newline give two entries. Empty text gives an empty vector, on which
// front() and back() must not be called.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Runs the shell in this process inside a fresh folder, so no run touches the player's own data.
class ShellTest : public ::testing::Test {
protected:
    ShellTest() {
        // A random number plus a clock reading keep this folder apart from that of another test
        // process running at the same time.
        std::random_device device;
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        root = fs::temp_directory_path() /
               ("topout-shell-" + std::to_string(device()) + "-" + std::to_string(ticks));
        fs::create_directories(root);
    }
    ~ShellTest() override {
        // With an error code, a failed removal is reported without throwing; an exception leaving
        // a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    std::string Path(const std::string& name) const { return (root / name).string(); }
    std::string Write(const std::string& name, const std::string& text) const {
        // The unnamed stream closes at the end of this statement, so the text is written out
        // before the path is returned. Folders are not created here: a name such as
        // data/replays/r.json needs its folder made first.
        std::ofstream(Path(name), std::ios::binary) << text;
        return Path(name);
    }

    // Headless, with its own data folder unless the arguments name one.
    int Run(std::vector<std::string> args) {
        // Emptied before each run, so a test that runs the shell several times checks the latest
        // output alone.
        out.str("");
        err.str("");
        return RunShell(args, out, err);
    }
    // Adds no --log: a test that wants to read the log names the file itself.
    int RunHeadless(std::vector<std::string> args) {
        args.insert(args.begin(), {"--headless", "--data-dir", Path("data")});
        return Run(std::move(args));
    }

    fs::path root;
    std::ostringstream out, err;
};

TEST_F(ShellTest, TemporaryFilesOfInterruptedSavesAreRemovedAtStartUp) {
    // Write needs these folders, and the leftovers must be in place before the run starts.
    fs::create_directories(Path("data/replays"));
    fs::create_directories(Path("data/other"));
    const std::string gone = std::to_string(1L << 23);
    const std::string stale[] = {Write("data/saveGameJson.json.tmp" + gone + "-3", "{\"lev"),
                                 Write("data/replays/r.json.tmp" + gone + "-4", "{")};
    // Named after the same pattern, but outside data and data/replays. It must survive, which is
    // why the log counts 2 files and not 3.
    const std::string foreign = Write("data/other/index.json.tmp" + gone + "-1", "theirs");
    ASSERT_EQ(RunHeadless({"--frames", "1", "--log", Path("l.txt")}), 0) << err.str();
    for (const std::string& file : stale)
        EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_TRUE(fs::exists(foreign));
    EXPECT_NE(ReadFile(Path("l.txt")).find("removed 2 temporary files of interrupted saves"), std::string::npos);
}

TEST_F(ShellTest, HeadlessFramesRunAndStop) {
    EXPECT_EQ(RunHeadless({"--frames", "60", "--log", Path("log.txt")}), 0) << err.str();
    const auto log = Lines(ReadFile(Path("log.txt")));
    ASSERT_FALSE(log.empty());
    // No seed, device or size was given, so this line also pins the defaults: 1, desktop and
    // 540x960.
    EXPECT_EQ(log.front(),
              std::string("topout ") + Version() + " headless seed 1 device desktop size 540x960");
    EXPECT_EQ(log.back(), "stopped after 60 frames (1.000 s): --frames reached");
    // The test made no data folder, so the run itself must have created it.
    EXPECT_TRUE(fs::is_directory(Path("data")));
}

// The first run picks a graphics tier for the device: the level the log says it sets is the one
// stored for the player, and the one the climb then shows.
TEST_F(ShellTest, TheFirstRunsGraphicsChoiceIsTheStoredTier) {
    ASSERT_EQ(RunHeadless({"--frames", "2", "--log", Path("log.txt")}), 0) << err.str();
    // The level's name is the word after the line's last space. Should several such lines exist,
    // the last one counts.
    std::string chosen;
    for (const std::string& line : Lines(ReadFile(Path("log.txt"))))
        if (line.starts_with("CapsQualitySetting:")) chosen = line.substr(line.rfind(' ') + 1);
    const std::string settings = ReadFile(Path("data/settings.json"));
    const size_t at = settings.find("\"Quality\": ");
    ASSERT_NE(at, std::string::npos) << settings;
    // The searched text is 11 characters long, so this is the character right after it: '2' - '0'
    // gives 2, which is High. Anything but a digit from 0 to 2 is stopped by the two checks below
    // before it can index names.
    const int tier = settings[at + 11] - '0';
    const char* const names[] = {"Low", "Medium", "High"};
    ASSERT_GE(tier, 0);
    ASSERT_LE(tier, 2);
    EXPECT_EQ(chosen, names[tier]);
}

TEST_F(ShellTest, StopsAtSecondsOrAtTheTimelinesQuit) {
    // 0.5 s x 60 frames a second gives the 30 frames in the log.
    EXPECT_EQ(RunHeadless({"--seconds", "0.5", "--log", Path("a.txt")}), 0) << err.str();
    EXPECT_EQ(Lines(ReadFile(Path("a.txt"))).back(), "stopped after 30 frames (0.500 s): --seconds reached");

    // Two stops are set and the earlier one wins: the quit falls after 0.25 x 60 = 15 frames, well
    // before 100, and the log gives it as the reason.
    const std::string script = Write("quit.txt", "0.25 quit\n");
    EXPECT_EQ(RunHeadless({"--input", script, "--frames", "100", "--log", Path("b.txt")}), 0) << err.str();
    EXPECT_EQ(Lines(ReadFile(Path("b.txt"))).back(), "stopped after 15 frames (0.250 s): quit");
}

TEST_F(ShellTest, HeadlessRunWithoutAnyStopEndsAtTheTimeLimit) {
    const std::string script = Write("keys.txt", "1 key up down\n");
    // Ten minutes of frames: not drawn, or this test alone would take most of a minute.
    EXPECT_EQ(RunHeadless({"--no-draw", "--input", script, "--log", Path("log.txt")}), 0) << err.str();
    const auto log = Lines(ReadFile(Path("log.txt")));
    // Guards the size() - 2 below, which would wrap round to a huge index on a shorter log.
    ASSERT_GE(log.size(), 2u);
    // The warning stands just before the closing line. 600 s at 60 frames a second make the 36000
    // frames named there.
    EXPECT_EQ(log[log.size() - 2],
              "warning: headless run stopped at the 600 s limit: the timeline has no quit and "
              "there is no --frames or --seconds");
    EXPECT_EQ(log.back(), "stopped after 36000 frames (600.000 s): time limit");
}

TEST_F(ShellTest, MalformedTimelineStopsBeforeTheGameStarts) {
    // The fault is on the third line. The comment line is counted too, so the message must say 3.
    const std::string script = Write("input.txt", "0 key up down\n# fine so far\n1 touch 0 sideways 3 4\n");
    EXPECT_EQ(RunHeadless({"--input", script, "--log", Path("log.txt")}), 2);
    EXPECT_EQ(err.str(), script + ":3: expected 'down', 'move' or 'up', got 'sideways'\n");
    // No log file exists, which shows that the timeline is checked before the log is opened.
    EXPECT_FALSE(fs::exists(Path("log.txt")));

    EXPECT_EQ(RunHeadless({"--input", Path("missing.txt")}), 2);
    EXPECT_NE(err.str().find("missing.txt: cannot open"), std::string::npos) << err.str();
}

TEST_F(ShellTest, SameFlagsSeedAndTimelineGiveTheSameLog) {
    // Both runs share this script, so the second one writes first.png and screen.json over those
    // of the first.
    const std::string script = Write("input.txt", "0.1 key space down\n"
                                                  "0.2 press NoSuchButton\n"
                                                  "0.3 shot " + Path("first.png") + "\n"
                                                  "0.35 dump " + Path("screen.json") + "\n"
                                                  "0.4 mouse down 100 100\n"
                                                  "0.5 quit\n");
    // Each run starts from a data folder of its own: a run leaves settings behind.
    std::vector<std::string> dumps;
    for (const std::string name : {"one", "two"}) {
        // The data folder and the log's name differ between the runs, so the equal logs below also
        // show that neither path is written into them.
        ASSERT_EQ(Run({"--headless", "--data-dir", Path(name + "-data"), "--seed", "42", "--input", script,
                       "--log", Path(name + ".txt")}),
                  0)
            << err.str();
        // Read inside the loop, because the next run writes the same file again.
        dumps.push_back(ReadFile(Path("screen.json")));
    }
    EXPECT_EQ(dumps[0], dumps[1]);
    // The dump at 0.35 s falls on frame 0.35 x 60 = 21.
    EXPECT_NE(dumps[0].find("\"frame\": 21"), std::string::npos) << dumps[0];
    const std::string first = ReadFile(Path("one.txt"));
    EXPECT_EQ(first, ReadFile(Path("two.txt")));
    const auto lines = Lines(first);
    // Compares whole lines, so a line that merely contains the text does not count.
    auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("warning: press: no control named NoSuchButton")) << first;
    EXPECT_TRUE(has("shot " + Path("first.png"))) << first;
    EXPECT_TRUE(has("dump " + Path("screen.json"))) << first;
    EXPECT_EQ(lines.back(), "stopped after 30 frames (0.500 s): quit");
}

TEST_F(ShellTest, BadCommandLinesNameTheFlagAndExitWithTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The number with 400 zeros is well formed but too large for a double, and the long seed is
    // larger than any 64-bit number. Size 0x5 fits the WxH form but has a width of 0.
    const std::vector<Case> cases = {
        {{"--bogus"}, "--bogus"},
        {{"extra"}, "extra"},
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "--frames: expected a whole number of frames, got 'ten'"},
        {{"--frames", "-1"}, "--frames: expected a whole number of frames, got '-1'"},
        {{"--seconds", "1e3"}, "--seconds: expected a non-negative number of seconds, got '1e3'"},
        {{"--seconds", "1" + std::string(400, '0')}, "--seconds: expected a non-negative number of seconds"},
        {{"--seed", "-3"}, "--seed: expected a whole number"},
        {{"--seed", "99999999999999999999"}, "--seed: expected a whole number"},
        {{"--size", "0x5"}, "--size: expected WxH with positive whole numbers, got '0x5'"},
        {{"--size", "540"}, "--size: expected WxH with positive whole numbers, got '540'"},
        {{"--size", "540x-960"}, "--size: expected WxH with positive whole numbers, got '540x-960'"},
        {{"--device", "tablet"}, "--device: expected 'desktop' or 'handheld', got 'tablet'"},
        {{"--content", "/nonexistent/topout"}, "--content: '/nonexistent/topout' is not a folder"},
        {{"--log", "/nonexistent/topout/log.txt"},
         "--log: cannot open '/nonexistent/topout/log.txt' for writing"},
        {{"--record-audio", "run.mp3"}, "--record-audio: expected a .wav file name, got 'run.mp3'"},
        {{"--record-audio", "/nonexistent/topout/run.wav"},
         "--record-audio: cannot write '/nonexistent/topout/run.wav.part"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunHeadless(c.args), 2) << c.message;
        // A substring is enough, because some rows give just the flag or the start of a message,
        // such as the path ending in .part.
        EXPECT_NE(err.str().find(c.message), std::string::npos)
            << "wanted: " << c.message << "\ngot: " << err.str();
    }
}

// A route the run cannot climb ends it before the game starts: one line, naming the file and
// what is wrong, and status 2. The game never plays some other route instead.
TEST_F(ShellTest, ARouteThatCannotBeClimbedIsOneLineAndExitsWithTwo) {
    std::filesystem::create_directories(root / "content" / "routes");
    // Of these four routes, broken alone gets a file. The routes lost and greedy lack one too, yet
    // their messages name the area and the third goal, so a fault in the catalogue is reported
    // ahead of a missing file.
    Write("content/metadataFile.json", R"({"routes": [{"routeID": "broken", "sceneID": "Alpine", "moveGoals": [3, 2, 1]},
        {"routeID": "unfiled", "sceneID": "Alpine", "moveGoals": [3, 2, 1]},
        {"routeID": "lost", "sceneID": "Nowhere", "moveGoals": [3, 2, 1]},
        {"routeID": "greedy", "sceneID": "Alpine", "moveGoals": [1000, 1, 0]}], "areas": [{"sceneID": "Alpine"}]})");
    // lockArrayFlat is a number where an array belongs, and the message must give the path down to
    // that field.
    Write("content/routes/broken.json",
          R"({"routeData": {"routeID": "broken"}, "holdsData": {"holdArrayFlat": [7], "lockArrayFlat": 5}})");
    struct Case {
        const char* route;
        const char* message;
    };
    // For greedy the goals 1000 and 1 pass and 0 is the one named, by its index 2 counted from
    // zero. The name ../broken is turned down for its form, not reported as a missing file.
    const Case cases[] = {
        {"broken", "--route: routes/broken.json: holdsData.lockArrayFlat: expected an array"},
        {"unfiled", "--route: routes/unfiled.json: not found"},
        {"nowhere", "--route: no route 'nowhere' in the catalogue"},
        {"lost", "--route: route 'lost' is in area 'Nowhere', which has no scene to climb it in"},
        {"greedy", "--route: metadataFile.json: route 'greedy': moveGoals[2]: 0 moves, expected 1 to 99998"},
        {"../broken", "--route: '../broken' is not a route identifier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        EXPECT_EQ(RunHeadless({"--content", Path("content"), "--route", c.route, "--frames", "1"}), 2);
        // An exact match: it holds the message to one line and shows that nothing else was printed
        // as an error.
        EXPECT_EQ(err.str(), std::string(c.message) + "\n");
        EXPECT_EQ(out.str(), "");
    }
    // No id at all is not the title page.
    EXPECT_EQ(RunHeadless({"--route", "", "--frames", "1"}), 2);
    // Compares the start alone, so more text may follow the first line.
    EXPECT_EQ(err.str().rfind("--route: expected a route id, got ''\n", 0), 0u) << err.str();
}

TEST_F(ShellTest, HelpAndVersionPrintAndExitWithZero) {
    // Goes through Run, without the headless flags, so these two flags must work with no other
    // beside them.
    EXPECT_EQ(Run({"--version"}), 0);
    // The slash after "assets " means that the folder is given as an absolute path.
    EXPECT_TRUE(out.str().starts_with(std::string("topout ") + Version() + "\nassets /")) << out.str();
    EXPECT_EQ(Run({"--help"}), 0);
    for (const char* flag : {"--headless", "--frames", "--seconds", "--input", "--data-dir", "--content",
                             "--log", "--seed", "--device", "--size", "--record-audio", "--version"})
        EXPECT_NE(out.str().find(flag), std::string::npos) << flag;
}

TEST_F(ShellTest, OptionsReachTheRuntime) {
    std::ostringstream ignored;
    // Parsing is checked by itself first, without starting a run. The run further down then shows
    // device and size arriving in the log's first line.
    const CommandLine parsed = ParseCommandLine({"--device", "handheld", "--size", "1080x1920", "--seed", "7",
                                                 "--seconds", "2.5", "--content", root.string()},
                                                ignored, ignored);
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->device, engine::DeviceKind::Handheld);
    EXPECT_EQ(parsed.options->size, engine::Vector2(1080, 1920));
    EXPECT_EQ(parsed.options->seed, 7u);
    EXPECT_DOUBLE_EQ(*parsed.options->seconds, 2.5);
    // A flag that was not given leaves its option without a value, which is not the same as zero
    // frames.
    EXPECT_FALSE(parsed.options->frames);
    EXPECT_FALSE(parsed.options->headless);

    EXPECT_EQ(
        RunHeadless({"--device", "handheld", "--size", "1080x1920", "--frames", "1", "--log", Path("l.txt")}),
        0);
    EXPECT_EQ(Lines(ReadFile(Path("l.txt"))).front(),
              std::string("topout ") + Version() + " headless seed 1 device handheld size 1080x1920");
}

// --daily takes today or a real day; any other date, or another climb asked for with it, stops the
// run before it starts, status 2, naming the flag.
TEST_F(ShellTest, DailyTakesARealDayOrNone) {
    std::ostringstream ignored;
    // The date may be left out: a bare --daily sets the flag and leaves dailyDate empty.
    const CommandLine today = ParseCommandLine({"--daily"}, ignored, ignored);
    ASSERT_TRUE(today.options);
    EXPECT_TRUE(today.options->daily);
    EXPECT_EQ(today.options->dailyDate, "");
    const CommandLine day = ParseCommandLine({"--daily", "2027-01-03"}, ignored, ignored);
    ASSERT_TRUE(day.options);
    EXPECT_EQ(day.options->dailyDate, "2027-01-03");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // 2027 is not a leap year, hence the 28 days. In the last row the word after --daily begins
    // with dashes and is not taken for a date, so the complaint is about the combination.
    const Case cases[] = {
        {{"--daily", "2027-02-30"}, "--daily: 2027-02-30: February 2027 has 28 days"},
        {{"--daily", "tomorrow"}, "--daily: 'tomorrow' is not a date of the form YYYY-MM-DD"},
        {{"--daily", "--route", "side_step"}, "--daily: not with --route, --edit, --play-replay or --demo"},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        const CommandLine bad = ParseCommandLine(c.args, out, err);
        EXPECT_FALSE(bad.options) << c.message;
        EXPECT_EQ(bad.exitCode, 2) << c.message;
        // rfind from position 0 can match at the very start alone, which makes this a prefix test.
        EXPECT_EQ(err.str().rfind(c.message, 0), 0u) << err.str();
    }
}

// Quit on a desktop title ends the run in the frame it is pressed, exit 0, with the save game
// on disk. Escape only rings it; a second Escape or Return presses it. Handhelds have none.
TEST_F(ShellTest, QuitOnTheDesktopTitleEndsTheRunWithTheSaveWritten) {
    struct Case {
        const char* name;
        const char* device;
        const char* script;
        const char* lastLine;
    };
    // A press at 1 s ends the run after 60 frames. The key goes up at 1.1 s so that the down at 2
    // s is a new press, which gives 2 x 60 = 120 frames. On the handheld the press changes
    // nothing, and the run goes on to the timeline's quit at 3 s, after 180 frames.
    const Case cases[] = {
        {"press", "desktop", "1 press quitBtn\n", "stopped after 60 frames (1.000 s): the player quit"},
        {"escape twice", "desktop", "1 key escape down\n1.1 key escape up\n2 key escape down\n",
         "stopped after 120 frames (2.000 s): the player quit"},
        {"escape then return", "desktop", "1 key escape down\n1.1 key escape up\n2 key return down\n",
         "stopped after 120 frames (2.000 s): the player quit"},
        {"one escape", "desktop", "1 key escape down\n1.1 key escape up\n3 quit\n",
         "stopped after 180 frames (3.000 s): quit"},
        {"handheld", "handheld", "1 press quitBtn\n3 quit\n", "stopped after 180 frames (3.000 s): quit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own data folder, so the save found below cannot be left over from an
        // earlier case.
        const std::string data = Path(std::string(c.name) + "-data");
        const std::string script = Write("quit.txt", c.script);
        // The 20 seconds are a backstop: if a press does not end the run, it stops after 1200
        // frames with another last line and the case fails there, long before the 600 s limit.
        ASSERT_EQ(Run({"--headless", "--no-draw", "--data-dir", data, "--device", c.device, "--input", script,
                       "--seconds", "20", "--log", Path("log.txt")}),
                  0)
            << err.str();
        const std::string log = ReadFile(Path("log.txt"));
        EXPECT_EQ(Lines(log).back(), c.lastLine) << log;
        // Checked for the runs ended by the timeline too, so both ways out must leave a save.
        const std::string save = ReadFile(fs::path(data) / "saveGameJson.json");
        EXPECT_NE(save.find("\"levels\""), std::string::npos) << save;
    }
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The name is kept as a bare pointer, so it must outlive the object, as the string literals
    // used here do. The old value is copied, because setenv may invalidate the text that getenv
    // returned.
    ScopedEnv(const char* name, const char* value) : key(name) {
        if (const char* old = std::getenv(name)) saved = old;
        setenv(name, value, 1);
    }
    // A variable that was not set before is removed, not left as an empty string; the optional
    // tells the two cases apart.
    ~ScopedEnv() {
        if (saved) setenv(key, saved->c_str(), 1);
        else unsetenv(key);
    }

private:
    const char* key;
    std::optional<std::string> saved;
};

TEST_F(ShellTest, WithoutHeadlessItOpensAWindow) {
    // SDL's invisible drivers stand in for a display.
    ScopedEnv video("SDL_VIDEODRIVER", "dummy"), audio("SDL_AUDIODRIVER", "dummy");
    // F12 read from the input state, so a timeline's press saves the first frame too.
    const std::string script = Write("f12.txt", "0 key f12 down\n0 key f12 up\n");
    EXPECT_EQ(Run({"--frames", "3", "--data-dir", Path("data"), "--log", Path("log.txt"), "--input", script,
                   "--stats"}),
              0)
        << err.str();
    const auto log = Lines(ReadFile(Path("log.txt")));
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.front().find(" window seed 1"), std::string::npos) << log.front();
    // The time in brackets is left out of the comparison; the number of frames alone is fixed.
    EXPECT_EQ(log.back().rfind("stopped after 3 frames (", 0), 0u) << log.back();
    // Pictures taken with F12 go into the data folder, numbered from 1, and are logged as
    // "screenshot" where a timeline's are logged as "shot".
    const std::string shot = (fs::path(Path("data")) / "screenshot-1.png").string();
    EXPECT_NE(std::find(log.begin(), log.end(), "screenshot " + shot), log.end());
    EXPECT_TRUE(fs::exists(shot));
    // The dummy driver draws with SDL's software renderer.
    EXPECT_NE(out.str().find(" renderer=software "), std::string::npos) << out.str();
}

TEST_F(ShellTest, WithoutADisplayItSaysSoAndExitsWithOne) {
    // SDL has no driver of this name, so no window can be opened. That is a failed run, status 1,
    // and not a bad command line, status 2.
    ScopedEnv video("SDL_VIDEODRIVER", "no-such-driver");
    EXPECT_EQ(Run({"--frames", "3", "--data-dir", Path("data")}), 1);
    EXPECT_NE(err.str().find("cannot open a window"), std::string::npos) << err.str();
}

// Two pages under one root, each with a "playButton": the first page hidden unless a case
// shows it, the second shown. Each press counts on its own button.
struct TwoPages {
    // Members are built in the order written, and each step needs the ones before it: the runtime,
    // the root, the pages, then their buttons. HIDDEN_MENU is made before SHOWN_MENU so that its
    // button is the first of the two with that name. The counters come last; until then the
    // buttons merely hold references to them, and nothing is clicked before they are zero.
    engine::Runtime rt;
    engine::GameObject& root = rt.CreateObject("UI");
    engine::GameObject& hidden = Page("HIDDEN_MENU", 0);
    engine::GameObject& shown = Page("SHOWN_MENU", 1);
    engine::Button& hiddenPlay = MakeButton(hidden, "playButton", hiddenClicks);
    engine::Button& shownPlay = MakeButton(shown, "playButton", shownClicks);
    int hiddenClicks = 0, shownClicks = 0;

    // The group of the shown page, through which the cases below lock or fade it.
    engine::CanvasGroup& Group() { return *shown.GetComponent<engine::CanvasGroup>(); }

    engine::GameObject& Page(const std::string& name, float alpha) {
        engine::GameObject& page = rt.CreateObject(name);
        page.SetParent(&root);
        page.AddComponent<engine::CanvasGroup>().alpha = alpha;
        return page;
    }
    engine::Button& MakeButton(engine::GameObject& page, const std::string& name, int& clicks) {
        engine::GameObject& object = rt.CreateObject(name);
        object.SetParent(&page);
        auto& button = object.AddComponent<engine::Button>();
        // The callback refers to the counter inside TwoPages, so the struct has to stay where it
        // was built for as long as buttons are pressed.
        button.onClick.push_back([&clicks] { ++clicks; });
        return button;
    }
};

// What was logged, each line marked when it is a warning.
std::vector<std::string> Logged(const engine::CaptureSink& sink) {
    std::vector<std::string> lines;
    for (const auto& line : sink.Lines())
        lines.push_back((line.level == engine::LogLevel::Warning ? "warning: " : "") + line.text);
    return lines;
}

TEST(PressControlTest, PressesTheFirstUsableControlOfTheName) {
    TwoPages ui;
    // Starts after the scene is built, so anything logged while building it is not captured.
    engine::ScopedLogCapture log;
    // The hidden page's button comes first but shows nothing: the shown one is pressed.
    PressControl(ui.rt, "playButton");
    EXPECT_EQ(ui.hiddenClicks, 0);
    EXPECT_EQ(ui.shownClicks, 1);
    // A page's name before the control's keeps the search under that page.
    PressControl(ui.rt, "UI/SHOWN_MENU/playButton");
    EXPECT_EQ(ui.shownClicks, 2);
    // Naming the page rules out the other one: the press is refused and does not fall back to the
    // shown button, whose count is still 2 at the end.
    PressControl(ui.rt, "HIDDEN_MENU/playButton");
    EXPECT_EQ(ui.hiddenClicks, 0);
    // The log holds this one line in all, so the two presses that worked logged nothing.
    EXPECT_EQ(Logged(log.sink),
              std::vector<std::string>{
                  "warning: press: HIDDEN_MENU/playButton cannot be pressed now (hidden, faded out or locked)"});
    // A page need not be fully opaque: alpha 0.2 is enough for a press, where 0 was not.
    ui.hidden.GetComponent<engine::CanvasGroup>()->alpha = 0.2f;
    PressControl(ui.rt, "HIDDEN_MENU/playButton");
    EXPECT_EQ(ui.hiddenClicks, 1);
    EXPECT_EQ(ui.shownClicks, 2);
}

TEST(PressControlTest, ALockedOrHiddenControlIsOneWarningAndNoPress) {
    struct Case {
        const char* what;
        std::function<void(TwoPages&)> change;
        const char* warning;
    };
    // The cases keep pointers into this string, so it must outlive them and stay unchanged.
    const std::string locked =
        "warning: press: playButton cannot be pressed now (hidden, faded out or locked)";
    // The other page keeps its alpha of 0 in each row, so once the shown button is locked no
    // usable playButton is left to press instead.
    const std::vector<Case> cases = {
        {"button not interactable", [](TwoPages& ui) { ui.shownPlay.interactable = false; }, locked.c_str()},
        {"page not interactable", [](TwoPages& ui) { ui.Group().interactable = false; }, locked.c_str()},
        {"page lets rays through", [](TwoPages& ui) { ui.Group().blocksRaycasts = false; }, locked.c_str()},
        {"page faded out", [](TwoPages& ui) { ui.Group().alpha = 0; }, locked.c_str()},
        {"page switched off", [](TwoPages& ui) { ui.shown.SetActive(false); }, locked.c_str()},
        {"button disabled", [](TwoPages& ui) { ui.shownPlay.SetEnabled(false); }, locked.c_str()},
        {"no such name", [](TwoPages&) {}, nullptr},
    };
    for (const Case& c : cases) {
        // A new scene for each case, because the changes are not undone.
        TwoPages ui;
        c.change(ui);
        // Opened after the change, so the captured lines come from the press.
        engine::ScopedLogCapture log;
        // A null warning marks the row in which the name itself does not exist.
        const std::string name = c.warning ? "playButton" : "Nothing";
        PressControl(ui.rt, name);
        EXPECT_EQ(ui.shownClicks + ui.hiddenClicks, 0) << c.what;
        const std::string warning = c.warning ? c.warning : "warning: press: no control named Nothing";
        EXPECT_EQ(Logged(log.sink), std::vector<std::string>{warning}) << c.what;
    }
}

TEST(PressControlTest, SwitchesFlipAndSlidersAreNotPressed) {
    TwoPages ui;
    engine::GameObject& sound = ui.rt.CreateObject("soundToggle");
    sound.SetParent(&ui.shown);
    // The object carries a Button beside its Toggle, and the press must still flip the switch.
    sound.AddComponent<engine::Button>();
    auto& toggle = sound.AddComponent<engine::Toggle>();
    engine::GameObject& quality = ui.rt.CreateObject("graphicsSlider");
    quality.SetParent(&ui.shown);
    quality.AddComponent<engine::Slider>();

    engine::ScopedLogCapture log;
    PressControl(ui.rt, "soundToggle");
    EXPECT_TRUE(toggle.isOn);
    // Locking the toggle is enough to refuse the press, although the Button on the same object is
    // left as it was.
    toggle.interactable = false;
    PressControl(ui.rt, "soundToggle");
    EXPECT_TRUE(toggle.isOn);
    PressControl(ui.rt, "graphicsSlider");
    // Three presses but two warnings: the first one flipped the switch and logged nothing. The
    // parentheses round the list keep the macro from splitting it at its commas.
    EXPECT_EQ(Logged(log.sink),
              (std::vector<std::string>{
                  "warning: press: soundToggle cannot be pressed now (hidden, faded out or locked)",
                  "warning: press: graphicsSlider is a slider, and sliders are not pressed"}));
}

} // namespace
} // namespace app

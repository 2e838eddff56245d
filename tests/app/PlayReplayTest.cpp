// A climb leaves its replay in the data folder; --play-replay plays it headless, and refuses a
// replay that does not fit its route, naming the file and the step.

#include "app/Shell.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk, since the text is written out again and
// compared. A file that cannot be opened reads as an empty string, so the searches made on a
// missing log fail rather than throw.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Gives the test a temporary folder of its own. Run points the shell at data inside it, and the
// files the test writes itself go beside data, so clearing data leaves them in place.
class PlayReplayTest : public ::testing::Test {
protected:
    PlayReplayTest() {
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        // A random number and the clock together keep two runs at the same moment out of each
        // other's folder.
        root = fs::temp_directory_path() /
               ("topout-replay-" + std::to_string(std::random_device{}()) + "-" + std::to_string(ticks));
        fs::create_directories(root);
        // Only named here, not created: whether it exists later tells whether the shell wrote to
        // it.
        data = root / "data";
    }
    ~PlayReplayTest() override {
        std::error_code ec;
        // The error_code form reports failure without throwing, which a destructor must not do.
        fs::remove_all(root, ec);
    }
    std::string Write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is handed to the shell.
        std::ofstream((root / name).string(), std::ios::binary) << text;
        return (root / name).string();
    }
    // Takes the arguments by value so that the common flags can go in front. Both streams are
    // emptied first, so out and err hold the last run alone. data is read at the call, so
    // reassigning it moves the later runs to another folder.
    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--headless", "--no-draw", "--data-dir", data.string()});
        out.str("");
        err.str("");
        return RunShell(args, out, err);
    }
    fs::path root;
    fs::path data;
    std::ostringstream out, err;
};

TEST_F(PlayReplayTest, AClimbsReplayPlaysBackAndOneThatDoesNotFitIsRefusedByStep) {
    // The packaged first route's shortest climb, one key every 0.6 s.
    std::string keys;
    // Sixteen keys from 4.6 s, 0.6 s apart, put the last press at 13.6 s. t then stands at 14.2,
    // and the quit comes at 16.2 s, after the climb has topped out.
    double t = 4.6;
    for (const char* key : {"right", "up", "w", "up", "d", "left", "w", "up", "w", "up", "right", "a", "w", "up",
                            "w", "up"}) {
        // A key is released 0.05 s after its press, well before the next one: "4.600000 key right
        // down", then "4.650000 key right up".
        keys += std::to_string(t) + " key " + key + " down\n" + std::to_string(t + 0.05) + " key " + key + " up\n";
        t += 0.6;
    }
    keys += std::to_string(t + 2) + " quit\n";
    ASSERT_EQ(Run({"--route", "right_left_right", "--no-tutorial", "--input", Write("climb.txt", keys)}), 0) << err.str();
    const fs::path kept = root / "data" / "replays" / "right_left_right.json";
    ASSERT_TRUE(fs::exists(kept));
    const std::string replay = ReadFile(kept);
    // Copied out of the data folder, because that folder is removed before the playback.
    const std::string best = Write("best.json", replay);

    // Headless, it ends by itself a second after its last step, with every step and the result
    // in the log, and keeps nothing in the data folder.
    const std::string log = (root / "play.txt").string();
    // With the climb's own files gone, anything found here after the playback was written by the
    // playback.
    fs::remove_all(root / "data");
    ASSERT_EQ(Run({"--play-replay", best, "--log", log}), 0) << err.str();
    const std::string played = ReadFile(log);
    EXPECT_NE(played.find("playing the replay " + best), std::string::npos);
    EXPECT_EQ(played.find("end of replay"), std::string::npos);
    // The steps follow the keys, counted from 1: the first, "right", moves the hands; the third,
    // "w", the feet up; the fifth, "d", the feet right; the sixteenth, "up", the hands. Topping
    // out is logged as step 17 but is not counted among the 16 moves.
    for (const char* line : {"replay step 1: hands right\n", "replay step 3: feet up\n", "replay step 5: feet right\n",
                             "replay step 16: hands up\n", "replay step 17: top out\n",
                             "replay end: topped in 16 moves\n"})
        EXPECT_NE(played.find(line), std::string::npos) << line;
    EXPECT_NE(played.find("s): replay ended"), std::string::npos) << "well before the 600 s limit";
    EXPECT_FALSE(fs::exists(root / "data")) << "a playback writes nothing";

    // The pause page holds the replay where it is; a restart from it plays the replay again
    // from its start, and the hidden climber stays put.
    const std::string paused = (root / "paused.txt").string();
    const auto shot = [this](const char* name) { return (root / name).string(); };
    // The two dumps at 6.6 and 9.6 s fall in one pause, three seconds apart. Play resumes at 10 s,
    // and the second pause at 12 s leads to the restart at 12.2 s. The up key at 12.3 s is there
    // to be ignored, and the dump at 12.5 s shows whether it was.
    const std::string timeline = "6.5 press pauseBtn\n6.6 dump " + shot("a.json") + "\n9.6 dump " + shot("b.json") +
                                 "\n10 press PauseMenu/unpauseBtn\n12 press pauseBtn\n12.2 press PauseMenu/restartBtn\n"
                                 "12.3 key up down\n12.35 key up up\n12.5 dump " + shot("c.json") + "\n";
    ASSERT_EQ(Run({"--play-replay", best, "--log", paused, "--input", Write("pause.txt", timeline)}), 0)
        << err.str();
    // Reads the text of the control named ReplayMoveCounter from a dump, or "none" when the dump
    // lists no such control.
    auto counter = [](const std::string& file) {
        const nlohmann::json dump = nlohmann::json::parse(ReadFile(file), nullptr, false);
        for (const auto& control : dump.value("controls", nlohmann::json::array()))
            if (control.value("name", "") == "ReplayMoveCounter") return control.value("text", "");
        return std::string("none");
    };
    // The replay must be under way when it is paused; two equal counters at zero would prove
    // little.
    EXPECT_NE(counter(shot("a.json")), "Moves: 0");
    EXPECT_EQ(counter(shot("a.json")), counter(shot("b.json"))) << "nothing moves while paused";
    const nlohmann::json restarted = nlohmann::json::parse(ReadFile(shot("c.json")), nullptr, false);
    EXPECT_EQ(restarted["wall"]["hands"], nlohmann::json::array({1, 1})) << "the hidden climber took no move";
    EXPECT_EQ(counter(shot("c.json")), "Moves: 1") << "the replay shows again from its start";
    const std::string pausedLog = ReadFile(paused);
    EXPECT_NE(pausedLog.find("replay end: topped in 16 moves"), std::string::npos);
    // The colon in the searched text keeps steps 10 to 17 from matching. Two hits are expected,
    // one from the first play and one from the restart.
    size_t firsts = 0;
    for (size_t at = pausedLog.find("replay step 1: "); at != std::string::npos; at = pausedLog.find("replay step 1: ", at + 1))
        ++firsts;
    EXPECT_EQ(firsts, 2u);

    // The same climb as a file of the first layout, which carried no commands, still plays.
    nlohmann::json first = nlohmann::json::parse(replay);
    // Works on a parsed copy, so the replay text stays whole for the cases below. Without
    // direction and jumpSize the steps have to play from their remaining fields.
    first["version"] = 1;
    first.erase("oldestReader");
    for (auto& step : first["steps"]) {
        step.erase("direction");
        step.erase("jumpSize");
    }
    const std::string old = Write("first_layout.json", first.dump());
    ASSERT_EQ(Run({"--play-replay", old, "--seconds", "16", "--log", log}), 0) << err.str();
    EXPECT_NE(ReadFile(log).find("playing the replay " + old), std::string::npos);

    // edit is a plain function pointer, so the lambdas in the table may capture nothing. It
    // changes a freshly parsed replay in place.
    struct Case {
        const char* name;
        void (*edit)(nlohmann::json&);
        std::string message;
    };
    // One thing is broken per case. The refusals number a step by its index in the array, so a
    // change to steps[5] is reported as "step 5".
    const Case cases[] = {
        {"off.json", [](nlohmann::json& j) { j["steps"][5]["endPosHands"]["y"] = 400; }, "step 5: a cell off the wall"},
        {"dance.json", [](nlohmann::json& j) { j["steps"][2]["animation"] = "moonwalk"; },
         "step 2: unknown animation \"moonwalk\""},
        {"route.json", [](nlohmann::json& j) { j["routeID"] = "no_such_route"; }, "no_such_route"},
        {"teleport.json", [](nlohmann::json& j) { j["steps"][2]["startPosHands"]["y"] = 0; },
         "step 2: begins with the hands on"},
        {"after_top.json", [](nlohmann::json& j) { j["steps"].push_back(j["steps"][1]); }, ": a step after the top"},
        {"changed.json", [](nlohmann::json& j) { j["content"] = "0123456789abcdef"; },
         "made on other holds of \"right_left_right\""},
        {"version.json",
         [](nlohmann::json& j) {
             j["version"] = 99;
             j["oldestReader"] = 99;
         },
         "version 99 is not one this game reads"},
    };
    // A refused replay leaves nothing behind.
    data = root / "refused";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json doc = nlohmann::json::parse(replay);
        c.edit(doc);
        const std::string file = Write(c.name, doc.dump());
        // Status 2 marks a refusal. The limit of 8 seconds ends the run even if the replay were
        // accepted by mistake.
        EXPECT_EQ(Run({"--play-replay", file, "--seconds", "8"}), 2);
        EXPECT_NE(err.str().find("--play-replay: " + file + ": "), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        // The folder itself may be made, but it must stay empty. The cases share it, so a file
        // left by one also fails those after it.
        EXPECT_TRUE(!fs::exists(data) || fs::is_empty(data));
    }
}

} // namespace
} // namespace app

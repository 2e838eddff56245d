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

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class PlayReplayTest : public ::testing::Test {
protected:
    PlayReplayTest() {
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        root = fs::temp_directory_path() /
               ("topout-replay-" + std::to_string(std::random_device{}()) + "-" + std::to_string(ticks));
        fs::create_directories(root);
        data = root / "data";
    }
    ~PlayReplayTest() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream((root / name).string(), std::ios::binary) << text;
        return (root / name).string();
    }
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
    double t = 4.6;
    for (const char* key : {"right", "up", "w", "up", "d", "left", "w", "up", "w", "up", "right", "a", "w", "up",
                            "w", "up"}) {
        keys += std::to_string(t) + " key " + key + " down\n" + std::to_string(t + 0.05) + " key " + key + " up\n";
        t += 0.6;
    }
    keys += std::to_string(t + 2) + " quit\n";
    ASSERT_EQ(Run({"--route", "right_left_right", "--no-tutorial", "--input", Write("climb.txt", keys)}), 0) << err.str();
    const fs::path kept = root / "data" / "replays" / "right_left_right.json";
    ASSERT_TRUE(fs::exists(kept));
    const std::string replay = ReadFile(kept);

    const std::string log = (root / "play.txt").string();
    ASSERT_EQ(Run({"--play-replay", kept.string(), "--seconds", "16", "--log", log}), 0) << err.str();
    EXPECT_NE(ReadFile(log).find("playing the replay " + kept.string()), std::string::npos);
    EXPECT_EQ(ReadFile(log).find("end of replay"), std::string::npos);

    // The same climb as a file of the first layout, which carried no commands, still plays.
    nlohmann::json first = nlohmann::json::parse(replay);
    first["version"] = 1;
    first.erase("oldestReader");
    for (auto& step : first["steps"]) {
        step.erase("direction");
        step.erase("jumpSize");
    }
    const std::string old = Write("first_layout.json", first.dump());
    ASSERT_EQ(Run({"--play-replay", old, "--seconds", "16", "--log", log}), 0) << err.str();
    EXPECT_NE(ReadFile(log).find("playing the replay " + old), std::string::npos);

    struct Case {
        const char* name;
        void (*edit)(nlohmann::json&);
        std::string message;
    };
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
        EXPECT_EQ(Run({"--play-replay", file, "--seconds", "8"}), 2);
        EXPECT_NE(err.str().find("--play-replay: " + file + ": "), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_TRUE(!fs::exists(data) || fs::is_empty(data));
    }
}

} // namespace
} // namespace app

// The hint in whole headless runs: asked for with the H key, raised by falls, followed to the
// top, and what a climb helped by it leaves in the save file.

#include "app/Shell.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace scenario_test {
namespace {

constexpr double kFirstCommand = 4.5;

// A zigzag: the hands go up, right, up and back left, the feet follow; 10 moves at the shortest.
const RouteSpec kZigzag{"zigzag", "Alpine", {"0600", "0440", "0040", "0440", "0700", "0400"}, {12, 11, 10}};
constexpr int kZigzagOptimum = 10;
// A tiny hold right of the start; it runs out 3 s after the hands take it.
const RouteSpec kFallLine{
    "fall_line", "Alpine", {"0600", "0400", "0400", "0510", "0400", "0710", "0400"}, {14, 12, 10}};

// The key that makes the move a hint names.
const std::map<std::string, std::string> kKeyOfMove = {
    {"hands up", "up"}, {"hands down", "down"}, {"hands left", "left"}, {"hands right", "right"},
    {"feet up", "w"},   {"feet down", "s"},     {"feet left", "a"},     {"feet right", "d"}};

struct RunRecord {
    int exitCode = -1;
    std::vector<std::string> log;
    std::string save;
};

class HintScenario : public ::testing::Test {
protected:
    void SetUp() override { WriteContent(folder / "content", {kZigzag, kFallLine}); }

    RunRecord Play(const std::string& run, const std::string& route, const Timeline& input) {
        const fs::path dir = folder / run;
        WriteFile(dir / "input.txt", input.Text());
        // No first-play question: the keys go to the climber from the start.
        const std::vector<std::string> args = {"--headless", "--no-draw", "--no-tutorial", "--content", (folder / "content").string(),
                                               "--data-dir", (dir / "data").string(), "--log",
                                               (dir / "log.txt").string(), "--route", route, "--input",
                                               (dir / "input.txt").string()};
        std::ostringstream out, err;
        RunRecord record;
        record.exitCode = app::RunShell(args, out, err);
        record.log = Lines(ReadFile(dir / "log.txt"));
        if (fs::exists(dir / "data" / "saveGameJson.json")) record.save = ReadFile(dir / "data" / "saveGameJson.json");
        return record;
    }

    ScratchFolder folder;
};

std::vector<std::string> Hints(const std::vector<std::string>& log) {
    std::vector<std::string> hints;
    for (const std::string& line : log)
        if (line.rfind("hint: ", 0) == 0) hints.push_back(line.substr(6));
    return hints;
}

// Asks for a hint, makes the move it names, and again, until the route is topped: each run
// replays the moves learnt so far with a hint before each, then asks for the next one.
TEST_F(HintScenario, FollowingTheHintsFromTheStartTopsInTheFewestMovesButIsNoFlash) {
    std::vector<std::string> keys;
    RunRecord run;
    for (int step = 0; step <= kZigzagOptimum + 1; ++step) {
        Timeline input;
        double t = kFirstCommand;
        for (const std::string& key : keys) {
            input.Taps(t, "h");
            t = input.Taps(t + 0.3, key);
        }
        input.Taps(t, "h");
        input.Quit(t + 1);
        run = Play("step" + std::to_string(step), "zigzag", input);
        ASSERT_EQ(run.exitCode, 0);
        if (run.save.find("\"zigzag\"") != std::string::npos) break; // the top is recorded
        const std::vector<std::string> hints = Hints(run.log);
        ASSERT_EQ(hints.size(), keys.size() + 1) << "one hint for each press";
        const auto key = kKeyOfMove.find(hints.back());
        ASSERT_NE(key, kKeyOfMove.end()) << "not a move: " << hints.back();
        keys.push_back(key->second);
    }
    ASSERT_EQ(static_cast<int>(keys.size()), kZigzagOptimum) << testing::PrintToString(keys);
    EXPECT_EQ(Count(run.log, "Go for it!"), kZigzagOptimum) << "every hinted move was accepted";
    // Three stars at the fewest moves, sent, but shown the way: no flash.
    EXPECT_EQ(run.save, SaveFileText({{"zigzag", 3, 1, kZigzagOptimum, true, false}}));
}

TEST_F(HintScenario, TheThirdFallShowsTheWayWithoutBeingAsked) {
    // The hands onto the tiny hold right of the start, three times: each time it runs out.
    Timeline input;
    for (double at : {kFirstCommand, 10.0, 15.5})
        input.Taps(at, "right");
    input.Quit(22);
    const RunRecord run = Play("falls", "fall_line", input);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(Count(run.log, "unfreezing timer"), 3);
    // Back on the start after the third fall: straight up is the way.
    EXPECT_EQ(Hints(run.log), std::vector<std::string>{"hands up"});
    std::vector<std::string> afterThirdFall;
    int falls = 0;
    for (const std::string& line : run.log) {
        if (line == "unfreezing timer") ++falls;
        if (falls == 3) afterThirdFall.push_back(line);
    }
    EXPECT_TRUE(Has(afterThirdFall, "hint: hands up")) << "the hint comes once the climber is back";
}

} // namespace
} // namespace scenario_test

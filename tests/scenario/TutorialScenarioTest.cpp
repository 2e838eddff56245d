// A first evening from an empty data folder: the tutorial routes climbed by doing only what the
// lessons show (the glowing cells of the named body part, with the keys the prompts name).

#include "app/Shell.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace scenario_test {
namespace {

// The keys of one command toward `to` for a body part at `from`; empty when `to` is no
// neighbour.
std::string KeyToward(bool feet, const std::pair<int, int>& from, const std::pair<int, int>& to) {
    const int dx = to.first - from.first, dy = to.second - from.second;
    if (std::abs(dx) + std::abs(dy) != 1) return "";
    if (dx == 1) return feet ? "d" : "right";
    if (dx == -1) return feet ? "a" : "left";
    if (dy == 1) return feet ? "w" : "up";
    return feet ? "s" : "down";
}

// The commands that follow the authored lesson of `routeID`, one cell after another, from the
// start hold (feet under the hands).
std::vector<std::string> FollowLesson(const std::string& routeID) {
    const nlohmann::json lessons = nlohmann::json::parse(ReadFile(fs::path(TOPOUT_ASSETS_DIR) / "tutorial.json"));
    const nlohmann::json route =
        nlohmann::json::parse(ReadFile(fs::path(TOPOUT_ASSETS_DIR) / "routes" / (routeID + ".json")));
    const int width = route["routeData"]["dimensions"]["x"];
    const auto& holds = route["holdsData"]["holdArrayFlat"];
    int start = 0;
    while (holds[static_cast<size_t>(start)] != 7) ++start;
    std::pair<int, int> hands{start % width, start / width}, feet{hands.first, hands.second - 1};
    std::vector<std::string> keys;
    for (const auto& lesson : lessons["routes"]) {
        if (lesson["routeID"] != routeID) continue;
        for (const auto& path : lesson["paths"]) {
            const bool isFeet = path["bodyPart"] == "feet";
            for (const auto& cell : path["cells"]) {
                std::pair<int, int>& part = isFeet ? feet : hands;
                const std::pair<int, int> to{cell[0].get<int>(), cell[1].get<int>()};
                keys.push_back(KeyToward(isFeet, part, to));
                part = to;
            }
        }
    }
    return keys;
}

class TutorialScenario : public ::testing::Test {
protected:
    fs::path DataDir() const { return folder / "data"; }

    std::vector<std::string> Play(const std::string& run, const Timeline& input) {
        const fs::path dir = folder / run;
        WriteFile(dir / "input.txt", input.Text());
        std::ostringstream out, err;
        const int code = app::RunShell({"--headless", "--no-draw", "--data-dir", DataDir().string(), "--log",
                                        (dir / "log.txt").string(), "--input", (dir / "input.txt").string()},
                                       out, err);
        EXPECT_EQ(code, 0) << err.str();
        return Lines(ReadFile(dir / "log.txt"));
    }

    static std::string Shown(const fs::path& dump, const std::string& path) {
        const nlohmann::json doc = nlohmann::json::parse(ReadFile(dump), nullptr, false);
        if (doc.is_discarded()) return "(no dump)";
        for (const auto& control : doc["controls"])
            if (control["path"] == path) return control.value("text", "");
        return "(missing)";
    }

    static std::string Notice(const fs::path& dump) {
        const nlohmann::json doc = nlohmann::json::parse(ReadFile(dump), nullptr, false);
        if (doc.is_discarded()) return "(no dump)";
        const nlohmann::json& notice = doc["wall"]["notice"];
        return notice.is_string() ? notice.get<std::string>() : "(none)";
    }

    ScratchFolder folder;
};

TEST_F(TutorialScenario, FollowingThePromptsFinishesTheTutorialAndPlayThenOpensTheLocations) {
    // Play on the title (Return) starts the next tutorial route; its climb starts 4 s later and
    // the lesson holds every input back for 2 s more.
    constexpr double kLessonStart = 7.7;
    for (const std::string routeID : {"right_left_right", "count_your_steps"}) {
        SCOPED_TRACE(routeID);
        const std::vector<std::string> keys = FollowLesson(routeID);
        ASSERT_FALSE(keys.empty());
        std::string line;
        for (const std::string& key : keys) {
            ASSERT_FALSE(key.empty()) << "a lesson cell is no neighbour of the body part's cell";
            line += key + " ";
        }
        Timeline input;
        input.Taps(1, "return");
        // The first climb asks once how to steer: swipes.
        if (routeID == "right_left_right") input.Press(kLessonStart - 0.8, "touchChoiceBtn");
        const fs::path dump = folder / routeID / "first-prompt.json";
        input.Dump(kLessonStart + 0.4, dump.string());
        // The first path is the hands': a foot key now is refused, and the player is told to follow
        // the glowing holds.
        const double afterRefused = input.Taps(kLessonStart, "s");
        input.Quit(input.Taps(afterRefused, line) + 3);
        const std::vector<std::string> log = Play(routeID, input);

        EXPECT_EQ(Shown(dump, "Tutorial_" + routeID + "/TutorialCanvas/RightPrompt/RightPromptTxt1"),
                  routeID == "count_your_steps" ? "Large holds give you" : "Move the hands with");
        std::vector<std::string> verdicts(keys.size() + 1, "Go for it!");
        verdicts.front() = "held back by the lesson";
        EXPECT_EQ(Verdicts(log), verdicts);
        EXPECT_EQ(Notice(dump), "Follow the glowing holds");
        for (const std::string& l : log) EXPECT_EQ(l.find("press: no control"), std::string::npos) << l;
        const nlohmann::json settings = nlohmann::json::parse(ReadFile(DataDir() / "settings.json"), nullptr, false);
        EXPECT_EQ(settings["strings"].value("VirtualButtons", ""), "False");
        EXPECT_EQ(settings["ints"].value("FirstPlay", 0), 1);
        // The top is recorded: the route is sent.
        const nlohmann::json save = nlohmann::json::parse(ReadFile(DataDir() / "saveGameJson.json"), nullptr, false);
        ASSERT_FALSE(save.is_discarded());
        const auto& levels = save["levels"];
        const auto at = std::find(levels.begin(), levels.end(), routeID);
        ASSERT_NE(at, levels.end());
        EXPECT_TRUE(save["sends"][static_cast<size_t>(at - levels.begin())].get<bool>());
    }

    Timeline title;
    title.Taps(1, "return");
    const fs::path dump = folder / "after.json";
    title.Dump(3, dump.string());
    title.Quit(3.5);
    const std::vector<std::string> log = Play("after", title);
    EXPECT_NE(Shown(dump, "UI/LOCATION_MENU/Carousel/Content/Area_Alpine"), "(missing)");
    for (const std::string& line : log) EXPECT_EQ(line.find(" can be topped: "), std::string::npos) << line;
}

TEST_F(TutorialScenario, TheJumpLessonExplainsTheChargeWhereTheHandsFirstNeedItAndFiveJumpsTopTheRoute) {
    // Everything before Island Spikes at three stars: the tutorial is done and jumps are open.
    std::vector<SaveEntry> done;
    for (const char* id : {"right_left_right", "count_your_steps", "alpine_arete", "gravity_is_real", "maple_crack",
                           "lakeside_lock", "red_leaf_traverse"})
        done.push_back({id, 3, 1, 10, true, true});
    WriteFile(DataDir() / "saveGameJson.json", SaveFileText(done));

    Timeline input;
    input.Press(1, "playButton");
    input.Press(2, "Area_IslandSpikes");
    input.Press(3, "Route_like_a_frog");
    // The first climb on this machine asks how to steer; the keys wait for the answer.
    input.Press(9, "touchChoiceBtn");
    const fs::path start = folder / "frog" / "start.json", lesson = folder / "frog" / "lesson.json",
                   charged = folder / "frog" / "charged.json";
    input.Dump(9.9, start.string());
    double t = 10;
    for (int jump = 0; jump < 5; ++jump, t += 2.2) {
        // Space held, then up: a charged two-cell jump.
        input.Key(t, "space", true);
        input.Key(t + 0.7, "up", true);
        input.Key(t + 0.75, "up", false);
        input.Key(t + 0.8, "space", false);
        if (jump == 0) input.Dump(t + 2.1, lesson.string());
        // Held again once the lesson has begun: the lit targets say to let the jump go.
        if (jump == 1) input.Dump(t + 0.65, charged.string());
    }
    input.Quit(t + 2);
    const std::vector<std::string> log = Play("frog", input);

    const std::string right = "Tutorial_like_a_frog/TutorialCanvas/RightPrompt/RightPromptTxt1";
    EXPECT_EQ(Shown(start, right), "Crouch to jump: hold");
    EXPECT_EQ(Shown(lesson, right), "HOLD Space, then");
    EXPECT_EQ(Shown(charged, right), "Now press an arrow");
    EXPECT_EQ(Verdicts(log), std::vector<std::string>(5, "Go for it!"));
    const std::string save = ReadFile(DataDir() / "saveGameJson.json");
    EXPECT_NE(save.find("\"like_a_frog\""), std::string::npos) << save;
}

// Started straight on the route before the stars open the jumps, the jump lesson says when they
// open, and its charge prompt stays away: Space and up are refused with the same words.
TEST_F(TutorialScenario, TheJumpLessonBeforeTheJumpsOpenSaysWhenTheyOpen) {
    WriteFile(DataDir() / "settings.json", R"({"ints":{"FirstPlay":1},"strings":{}})");
    Timeline input;
    const fs::path start = folder / "closed" / "start.json", tried = folder / "closed" / "tried.json";
    input.Dump(8, start.string());
    input.Key(8.2, "space", true);
    input.Key(8.9, "up", true);
    input.Key(8.95, "up", false);
    input.Key(9, "space", false);
    input.Dump(9.1, tried.string());
    input.Quit(9.5);
    const fs::path dir = folder / "closed";
    WriteFile(dir / "input.txt", input.Text());
    std::ostringstream out, err;
    ASSERT_EQ(app::RunShell({"--headless", "--no-draw", "--route", "like_a_frog", "--data-dir", DataDir().string(),
                             "--input", (dir / "input.txt").string()},
                            out, err),
              0)
        << err.str();
    const std::string right = "Tutorial_like_a_frog/TutorialCanvas/RightPrompt/RightPromptTxt1";
    EXPECT_EQ(Shown(start, right) + " " + Shown(start, right.substr(0, right.size() - 1) + "2"),
              "Jumps open at 14 stars.");
    EXPECT_EQ(Notice(tried), "Jumps open at 14 stars");
}

// The flight school's first climb: the countdown hides until the hands are on the first small
// hold; there everything waits, the hold runs out, and back at the start the lesson says to hurry.
TEST_F(TutorialScenario, TheTimerLessonLetsAHoldRunOutThenSaysToHurryAndTheClimbGoesOn) {
    std::vector<SaveEntry> done;
    for (const char* id : {"right_left_right", "count_your_steps", "alpine_arete", "gravity_is_real", "maple_crack",
                           "lakeside_lock", "red_leaf_traverse", "like_a_frog"})
        done.push_back({id, 3, 1, 10, true, true});
    WriteFile(DataDir() / "saveGameJson.json", SaveFileText(done));

    Timeline input;
    input.Press(1, "playButton");
    input.Press(2, "Area_IslandSpikes");
    input.Press(3, "Route_flight_school");
    // The climb has begun behind the first-play choice: the card has the keys until answered.
    input.Taps(8.5, "up");
    input.Press(9, "touchChoiceBtn");
    // Three two-cell jumps up the middle: the last lands on the small hold of the lesson.
    auto jumps = [&input](double t) {
        for (int jump = 0; jump < 3; ++jump, t += 2.4) {
            input.Key(t, "space", true);
            input.Key(t + 0.5, "up", true);
            input.Key(t + 0.55, "up", false);
            input.Key(t + 0.6, "space", false);
        }
        return t;
    };
    const double onHold = jumps(10);
    const fs::path waiting = folder / "school" / "waiting.json", hurry = folder / "school" / "hurry.json";
    input.Dump(onHold + 0.5, waiting.string());
    input.Taps(onHold + 1, "left"); // everything waits: this never reaches the referee
    input.Dump(onHold + 12, hurry.string());
    input.Quit(jumps(onHold + 13) + 1);
    const std::vector<std::string> log = Play("school", input);

    // One line: the middle one of the card.
    const std::string right = "Tutorial_flight_school/TutorialCanvas/RightPrompt/RightPromptTxt2";
    EXPECT_EQ(Shown(waiting, right), "Uh oh.");
    EXPECT_EQ(Shown(hurry, right), "Move quickly!");
    const nlohmann::json back = nlohmann::json::parse(ReadFile(hurry), nullptr, false);
    ASSERT_FALSE(back.is_discarded());
    EXPECT_EQ(back["wall"]["hands"], nlohmann::json::array({3, 1})) << "the fall put the climber back at the start";
    EXPECT_EQ(Verdicts(log), std::vector<std::string>(6, "Go for it!"));
    EXPECT_EQ(Shown(waiting, "Tutorial_right_left_right/TutorialCanvas/RightPrompt/RightPromptTxt1"), "(missing)")
        << "no other route's lesson shows here";
}

} // namespace
} // namespace scenario_test

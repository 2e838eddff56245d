// Whole runs that choose what to climb on the menu pages: the title, the locations, an area's
// routes, and the climb that follows, on the packaged content.

#include "app/Shell.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace scenario_test {
namespace {

// The packaged first route: its 16-move shortest climb, as keys.
constexpr const char* kRightLeftRight = "right up w up d left w up w up right a w up w up";

struct RunLog {
    int exitCode = -1;
    std::vector<std::string> log;
    std::string save;
};

class ChoiceScenario : public ::testing::Test {
protected:
    fs::path DataDir(const std::string& player) const { return folder / player / "data"; }
    fs::path SavePath(const std::string& player) const { return DataDir(player) / "saveGameJson.json"; }

    // One run of the game for `player` (the same player's runs share a data folder).
    RunLog Play(const std::string& player, const Timeline& input) {
        const fs::path dir = folder / player;
        WriteFile(dir / "input.txt", input.Text());
        fs::create_directories(DataDir(player));
        std::ostringstream out, err;
        RunLog run;
        run.exitCode = app::RunShell({"--headless", "--no-draw", "--data-dir", DataDir(player).string(), "--log",
                                      (dir / "log.txt").string(), "--no-tutorial", "--input",
                                      (dir / "input.txt").string()},
                                     out, err);
        EXPECT_EQ(run.exitCode, 0) << err.str();
        run.log = Lines(ReadFile(dir / "log.txt"));
        if (fs::exists(SavePath(player))) run.save = ReadFile(SavePath(player));
        return run;
    }

    ScratchFolder folder;
};

std::vector<std::string> RoutesStarted(const std::vector<std::string>& log) {
    std::vector<std::string> started;
    for (const std::string& line : log)
        if (line.starts_with("Route ") && line.find(" can be topped: ") != std::string::npos)
            started.push_back(line.substr(6, line.find(' ', 6) - 6));
    return started;
}

// Done with the tutorial, five stars, all in Alpine: Autumn Lake opens at six.
const std::vector<SaveEntry> kFiveStars = {{"right_left_right", 3, 1, 16, true, true},
                                           {"count_your_steps", 2, 2, 21, true, false}};

TEST_F(ChoiceScenario, TitleLocationsAreaAndRouteLeadToTheClimbOfThatRoute) {
    WriteFile(SavePath("player"), SaveFileText(kFiveStars));
    Timeline input;
    input.Press(1, "playButton");
    input.Press(2, "Area_Alpine");
    input.Press(3, "Route_right_left_right");
    // The climb starts 4 s after the route was chosen.
    input.Quit(input.Taps(7.5, kRightLeftRight) + 2);
    const RunLog run = Play("player", input);

    EXPECT_EQ(RoutesStarted(run.log), std::vector<std::string>{"right_left_right"});
    EXPECT_EQ(Verdicts(run.log), std::vector<std::string>(16, "Go for it!"));
    std::vector<SaveEntry> after = kFiveStars;
    after[0].attempts = 2;
    EXPECT_EQ(run.save, SaveFileText(after));
}

TEST_F(ChoiceScenario, TheFirstPlayWithoutASaveGoesStraightToTheFirstTutorialRoute) {
    Timeline input;
    input.Taps(1, "return");
    input.Quit(input.Taps(5.5, kRightLeftRight) + 2);
    const RunLog run = Play("new", input);

    EXPECT_EQ(RoutesStarted(run.log), std::vector<std::string>{"right_left_right"});
    EXPECT_EQ(Verdicts(run.log), std::vector<std::string>(16, "Go for it!"));
    EXPECT_EQ(run.save, SaveFileText({{"right_left_right", 3, 1, 16, true, true}}));
}

TEST_F(ChoiceScenario, ALockedAreaDoesNothingWhenPressedAndTheCarouselStaysUsable) {
    WriteFile(SavePath("player"), SaveFileText(kFiveStars));
    Timeline input;
    input.Press(1, "playButton");
    input.Press(2, "Area_AutumnLake");
    input.Press(2.5, "Area_IslandSpikes");
    input.Press(4, "Area_Alpine");
    input.Press(5, "Route_gravity_is_real");
    input.Quit(10);
    const RunLog run = Play("player", input);
    // Nothing but the open area's route was ever started.
    EXPECT_EQ(RoutesStarted(run.log), std::vector<std::string>{"gravity_is_real"});
}

TEST_F(ChoiceScenario, ARelaunchAfterTheFirstRouteGoesOnWithTheNextOne) {
    Timeline first;
    first.Taps(1, "return");
    first.Quit(first.Taps(5.5, kRightLeftRight) + 2);
    ASSERT_EQ(RoutesStarted(Play("player", first).log), std::vector<std::string>{"right_left_right"});

    // The title reads the save before Play is pressed: the tutorial goes on where it was left.
    Timeline second;
    second.Taps(1, "return");
    second.Quit(8);
    const RunLog run = Play("player", second);
    EXPECT_EQ(RoutesStarted(run.log), std::vector<std::string>{"count_your_steps"});
    EXPECT_EQ(run.save, SaveFileText({{"right_left_right", 3, 1, 16, true, true}}));
}

// A whole evening by name only: from the title to an area and a route, the climb with the keys,
// the success page telling the result, the next route, a pause that turns the sound off, and
// back to the route page.
TEST_F(ChoiceScenario, EveryPageIsReachedByPressingItsControlsByName) {
    WriteFile(SavePath("player"), SaveFileText(kFiveStars));
    const fs::path dir = folder / "player";
    Timeline input;
    input.Press(1, "playButton");
    input.Press(2.2, "Area_Alpine");
    input.Press(3.3, "Route_right_left_right");
    const double topped = input.Taps(8, kRightLeftRight);
    input.Dump(topped + 4.5, (dir / "success.json").string());
    input.Press(topped + 5, "SUCCESS_MENU/nextBtn");
    const double next = topped + 12;
    input.Press(next + 0.5, "pauseBtn");
    input.Press(next + 1.6, "PauseMenu/soundToggle");
    input.Press(next + 2, "unpauseBtn");
    input.Press(next + 3, "pauseBtn");
    input.Press(next + 4, "PauseMenu/backBtn");
    input.Dump(next + 5.5, (dir / "back.json").string());
    input.Quit(next + 6);
    const RunLog run = Play("player", input);

    EXPECT_EQ(RoutesStarted(run.log), (std::vector<std::string>{"right_left_right", "count_your_steps"}));
    for (const std::string& line : run.log) EXPECT_EQ(line.find("press: "), std::string::npos) << line;

    auto shown = [](const nlohmann::json& dump, const std::string& path) -> std::string {
        for (const auto& control : dump["controls"])
            if (control["path"] == path) return control.value("text", "");
        return "(missing)";
    };
    const auto success = nlohmann::json::parse(ReadFile(dir / "success.json"));
    EXPECT_EQ(shown(success, "UI/SUCCESS_MENU/ResultCard/movesTextMesh"), "16");
    EXPECT_EQ(shown(success, "UI/SUCCESS_MENU/ResultCard/highscoreTextMesh"), "16");

    // Back on the route page, usable, with the sound switched off in the settings store.
    const auto back = nlohmann::json::parse(ReadFile(dir / "back.json"));
    bool routePageUsable = false;
    for (const auto& control : back["controls"])
        routePageUsable |= control["path"] == "UI/ROUTE_MENU/backBtn" && control["usable"] == true;
    EXPECT_TRUE(routePageUsable);
    const auto settings = nlohmann::json::parse(ReadFile(DataDir("player") / "settings.json"));
    EXPECT_EQ(settings["strings"]["Sound"], "False");
}

} // namespace
} // namespace scenario_test

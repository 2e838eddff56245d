// The showcase from start-up, headless and in-process: its round of routes in order with a fade
// between them and back to the first, a fall that puts the built-in climber back on the save
// hold at once, a key that brings the title page, and the player's data folder left alone.

#include "app/Shell.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "game/climbing/PositionData.h"
#include "game/content/ClimbingData.h"
#include "game/core/GameEvent.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/DemoRig.h"
#include "scenes/Scenes.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace scenario_test {
namespace {

// Two short routes in two areas: the first with a save hold half way, the second with a hold
// (2, 2) that no climb can enter (locked on every side) but a climber put there can leave.
const RouteSpec kFirst{"demo_first", "Alpine", {"060", "030", "050", "030", "070", "040"}, {6, 5, 4}};
const RouteSpec kSecond{
    "demo_second", "AutumnLake", {"0600", "0300", "0330", "0730", "0400"}, {5, 4, 3}, {{2, 2, "1111"}}};

void WriteDemoContent(const fs::path& dir) {
    WriteContent(dir, {kFirst, kSecond});
    WriteFile(dir / "demo.json", R"({"routeSequence": [
        {"routeName": "demo_first", "sceneName": "Alpine"},
        {"routeName": "demo_second", "sceneName": "AutumnLake"},
        {"routeName": "EndDemo", "sceneName": "Island_Scene"}]})");
}

// Every file of a folder with its text.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        files[fs::relative(entry.path(), dir).string()] = entry.is_regular_file() ? ReadFile(entry.path()) : "";
    return files;
}

// The stops and fades of the showcase, in the order the log has them.
std::vector<std::string> Round(const std::vector<std::string>& log) {
    std::vector<std::string> round;
    for (const std::string& line : log) {
        if (line.rfind("demo", 0) == 0) round.push_back(line);
        if (line == "Camera event SCENE_END") round.push_back("fade");
    }
    return round;
}

struct DemoRun : ::testing::Test {
    ScratchFolder folder;
    std::ostringstream out, err;
    std::vector<std::string> Log() const { return Lines(ReadFile(folder / "run.log")); }
    DemoRun() {
        WriteDemoContent(folder / "content");
        WriteFile(folder / "data" / "saveGameJson.json", SaveFileText({{"demo_first", 1, 4, 9, true, false}}));
        WriteFile(folder / "data" / "settings.json", "{\"ints\": {\"Quality\": 0}, \"strings\": {}}\n");
    }
    int Run(const std::string& timeline, const std::string& seconds, const std::vector<std::string>& more = {}) {
        WriteFile(folder / "input.txt", timeline);
        std::vector<std::string> args = {"--headless", "--no-draw", "--demo", "--content", (folder / "content").string(),
                                         "--data-dir", (folder / "data").string(), "--input",
                                         (folder / "input.txt").string(), "--seconds", seconds, "--log",
                                         (folder / "run.log").string()};
        args.insert(args.end(), more.begin(), more.end());
        return app::RunShell(args, out, err);
    }
};

TEST_F(DemoRun, PlaysItsRoundInOrderWithAFadeBeforeEachSceneAndStartsOverLeavingTheDataAlone) {
    const auto before = Snapshot(folder / "data");
    ASSERT_EQ(Run("", "75"), 0) << err.str();
    // The title backdrop has no curtain: the climbs fade out, the backdrop cuts to the first.
    const std::vector<std::string> expected = {
        "demo: demo_first in Alpine",   "fade", "demo: demo_second in AutumnLake", "fade",
        "demo: EndDemo in Island_Scene", "demo: demo_first in Alpine",  "fade", "demo: demo_second in AutumnLake"};
    const std::vector<std::string> log = Log();
    const std::vector<std::string> round = Round(log);
    ASSERT_GE(round.size(), expected.size()) << ::testing::PrintToString(round);
    EXPECT_EQ(std::vector<std::string>(round.begin(), round.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_EQ(Count(log, "hold not allowed") + Count(log, "can't reach"), 0)
        << "the built-in climber only makes moves the rules accept";
    // Each climb of the round starts once, the first of the second round too; the backdrop none.
    std::vector<std::pair<std::string, int>> starts;
    for (const std::string& line : log) {
        if (line.rfind("demo: ", 0) == 0) starts.emplace_back(line, 0);
        if (line == "Camera event CLIMB_START" && !starts.empty()) ++starts.back().second;
    }
    starts.pop_back(); // the stop the run ended in
    for (const auto& [stop, count] : starts)
        EXPECT_EQ(count, stop.find("EndDemo") == std::string::npos ? 1 : 0) << stop;
    EXPECT_EQ(Snapshot(folder / "data"), before);
}

TEST_F(DemoRun, AKeyEndsItWithTheTitlePageAndTheQualityKeysDoNot) {
    // 1 reloads the first route's scene at a low tier; Escape ends the showcase.
    ASSERT_EQ(Run("8 key 1 down\n8.05 key 1 up\n16 key escape down\n16.05 key escape up\n"
                  "18 dump " + (folder / "title.json").string() + "\n",
                  "30"),
              0)
        << err.str();
    EXPECT_EQ(Round(Log()), (std::vector<std::string>{"demo: demo_first in Alpine", "fade", "demo ended"}));
    const nlohmann::json dump = nlohmann::json::parse(ReadFile(folder / "title.json"), nullptr, false);
    bool playUsable = false;
    for (const auto& control : dump.value("controls", nlohmann::json::array()))
        if (control.value("path", "") == "UI/TITLE_MENU/playButton") playUsable = control.value("usable", false);
    EXPECT_TRUE(playUsable) << "the title page is back";
}

// On a phone the banner is as large on its side as upright: its words stay in its pill.
TEST_F(DemoRun, TheBannerOnAPhoneOnItsSideIsAsLargeAsUpright) {
    auto pill = [&](const char* size) {
        EXPECT_EQ(Run("3 dump " + (folder / "banner.json").string() + "\n", "3.5", {"--device", "handheld", "--size", size}),
                  0)
            << err.str();
        const nlohmann::json dump = nlohmann::json::parse(ReadFile(folder / "banner.json"), nullptr, false);
        for (const auto& control : dump.value("controls", nlohmann::json::array()))
            if (control.value("name", "") == "DemoBannerPill") return control.at("rect").get<std::vector<float>>();
        return std::vector<float>{};
    };
    const std::vector<float> upright = pill("390x844"), onItsSide = pill("844x390");
    ASSERT_EQ(upright.size(), 4u);
    ASSERT_EQ(onItsSide.size(), 4u);
    EXPECT_NEAR(onItsSide[2], upright[2], 1);
    EXPECT_NEAR(onItsSide[3], upright[3], 1);
}

// A visitor who ends the showcase plays with the player's own progress, not the showcase's open
// areas, and that progress is saved as usual from then on.
TEST_F(DemoRun, AfterItPlayOpensThePlayersOwnProgressWhichIsSavedAsUsual) {
    // Past the lessons, with one star.
    WriteFile(folder / "data" / "saveGameJson.json",
              SaveFileText({{"demo_first", 1, 4, 9, true, false}, {"count_your_steps", 0, 1, 99999, true, false}}));
    const std::string saved = ReadFile(folder / "data" / "saveGameJson.json");
    ASSERT_EQ(Run("16 key escape down\n16.05 key escape up\n18 press playButton\n"
                  "20 dump " + (folder / "locations.json").string() + "\n",
                  "21"),
              0)
        << err.str();
    const nlohmann::json dump = nlohmann::json::parse(ReadFile(folder / "locations.json"), nullptr, false);
    std::string stars = "none";
    for (const auto& control : dump.value("controls", nlohmann::json::array()))
        if (control.value("name", "") == "totalStarsTxt" && control.value("alpha", 0.0) > 0.5)
            stars = control.value("text", "");
    EXPECT_EQ(stars, "1") << "the locations show the player's stars";
    EXPECT_EQ(ReadFile(folder / "data" / "saveGameJson.json"), saved);

    // A new player's empty record is written as at any first start.
    fs::remove(folder / "data" / "saveGameJson.json");
    ASSERT_EQ(Run("16 key escape down\n16.05 key escape up\n", "18"), 0) << err.str();
    const nlohmann::json save = nlohmann::json::parse(ReadFile(folder / "data" / "saveGameJson.json"), nullptr, false);
    ASSERT_TRUE(save.is_object()) << "no save written after the showcase";
    EXPECT_EQ(save.value("levels", nlohmann::json::array()), nlohmann::json::array());
}

TEST_F(DemoRun, ARoundThatCannotBePlayedOrAnotherStartIsRefusedBeforeTheGameStarts) {
    WriteFile(folder / "content" / "demo.json", R"({"routeSequence": [
        {"routeName": "demo_first", "sceneName": "AutumnLake"},
        {"routeName": "EndDemo", "sceneName": "Island_Scene"}]})");
    EXPECT_EQ(Run("", "5"), 2);
    EXPECT_NE(err.str().find("--demo: demo.json: routeSequence[0]: route 'demo_first' is climbed in Alpine, not AutumnLake"),
              std::string::npos)
        << err.str();
    err.str("");
    EXPECT_EQ(app::RunShell({"--headless", "--demo", "--route", "demo_first"}, out, err), 2);
    EXPECT_NE(err.str().find("--demo: not with --route"), std::string::npos) << err.str();
}

// A run-out on the first route is answered on the plan; on the second the climber is put on a
// hold its plan never passed, and climbs on from there.
TEST(DemoScenario, ATimerRunOutPutsTheClimberBackOnTheSaveAtOnceAndTheRoundGoesOn) {
    ScratchFolder folder;
    WriteDemoContent(folder / "content");
    engine::ScopedLogCapture log;
    engine::Runtime rt(RunOptions({}, folder / "content"));
    rt.input.screenSize = {540, 960};
    headless::HeadlessPlatform platform(std::vector<headless::TimelineEvent>{});
    rt.SetPlatform(&platform);
    scenes::RegisterScenes(rt);
    scenes::RequestDemo(rt);
    rt.LoadSceneNow(scenes::kStartScene);

    auto& positions = rt.Asset<topout::PositionData>("PositionData");
    const auto& climbing = rt.Asset<topout::ClimbingData>("ClimbingData");
    const engine::Vector3 save{1, 3, 0}, locked{2, 2, 0};
    bool fell = false, fellAgain = false;
    engine::Vector3 afterFall, afterSecondFall;
    auto on = [&](const RouteSpec& route) { return climbing.routeRuntime && climbing.routeRuntime->routeID == route.id; };
    while (rt.time().unscaledTime < 50) {
        rt.Frame(1.0 / 60);
        if (!fell && on(kFirst) && positions.latestSavePosition == save && positions.primaryPosition.y > save.y) {
            rt.Asset<topout::GameEvent>("TimeOver").Raise();
            afterFall = positions.primaryPosition;
            fell = true;
        }
        if (!fellAgain && on(kSecond) && positions.primaryPosition.y >= 2) {
            positions.latestSavePosition = locked;
            rt.Asset<topout::GameEvent>("TimeOver").Raise();
            afterSecondFall = positions.primaryPosition;
            fellAgain = true;
        }
    }
    rt.SetPlatform(nullptr);
    ASSERT_TRUE(fell) << "the climber never passed the save hold";
    EXPECT_EQ(afterFall, save) << "back on the save hold in the frame of the run-out";
    EXPECT_EQ(afterSecondFall, locked);
    EXPECT_FALSE(log.sink.Contains("SUCCESS_MENU"));
    EXPECT_TRUE(log.sink.Contains("demo: demo_second in AutumnLake")) << "the first route was topped after the fall";
    EXPECT_TRUE(log.sink.Contains("demo: EndDemo in Island_Scene")) << "the second route was topped from the locked hold";
}

} // namespace
} // namespace scenario_test

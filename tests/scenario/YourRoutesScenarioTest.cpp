// The player's own routes, played headless from the title: one made in the editor from the
// "Your routes" page, climbed there and kept; codes entered, refused, shared and pasted.

#include "app/RouteCommands.h"
#include "app/Shell.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentRecords.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <algorithm>
#include <map>
#include <sstream>

namespace scenario_test {
namespace {

int Shell(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = app::RunShell(args, out, err);
    EXPECT_EQ(err.str(), "");
    return status;
}

std::string Route(const std::vector<std::string>& args, int expected = 0) {
    std::ostringstream out, err;
    EXPECT_EQ(app::RunRouteCommand(args, out, err), expected) << err.str();
    return out.str() + err.str();
}

// The texts a dump shows, by object name (the last of that name).
std::map<std::string, std::string> Texts(const fs::path& dump) {
    const nlohmann::json doc = nlohmann::json::parse(ReadFile(dump), nullptr, false);
    std::map<std::string, std::string> texts;
    for (const auto& control : doc.value("controls", nlohmann::json::array()))
        if (control.value("alpha", 0.0) > 0.5) texts[control.value("name", "")] = control.value("text", "");
    return texts;
}

topout::RouteContent Parsed(const fs::path& file) {
    topout::RouteContent route;
    std::string error;
    EXPECT_TRUE(topout::ParseRouteContent(ReadFile(file), route, error)) << file << ": " << error;
    return route;
}

TEST(YourRoutesScenario, ARouteMadeOnThePageIsClimbedToTheTopKeptAndItsCodeGivesItBack) {
    ScratchFolder scratch;
    const fs::path data = scratch / "data";
    Timeline run;
    run.Press(1, "makeRouteBtn");
    run.Press(2.5, "newRouteBtn");
    // In the editor: a foothold, the start over it, three holds and the top, with its keys; then
    // its Save button and Escape, which closes it and goes back to the page.
    double t = run.Taps(3.5, "right 4 up 7 up 4 up 4 up 4 up 6", 0.1);
    run.Press(t, "SaveButton");
    t = run.Taps(t + 0.3, "escape");
    run.Dump(t + 1.2, (scratch / "page.json").string());
    run.Press(t + 1.3, "YOUR_ROUTES_MENU/OwnRoute0/playRouteBtn");
    t = run.Taps(t + 7.5, "up w up w up w up", 1.0);
    run.Dump(t + 3, (scratch / "topped.json").string());
    run.Quit(t + 3.1);
    WriteFile(scratch / "run.txt", run.Text());
    ASSERT_EQ(Shell({"--headless", "--no-draw", "--no-tutorial", "--data-dir", data.string(), "--input",
                     (scratch / "run.txt").string(), "--log", (scratch / "run.log").string()}),
              0);
    const std::vector<std::string> log = Lines(ReadFile(scratch / "run.log"));
    const fs::path file = data / "routes" / "my_route_1.json";
    EXPECT_TRUE(Has(log, "wrote my_route_1 to " + file.string()));
    EXPECT_EQ(Texts(scratch / "page.json")["ownRouteName"], "my_route_1");
    EXPECT_EQ(Count(log, "Go for it!"), 7);
    const auto topped = Texts(scratch / "topped.json");
    EXPECT_EQ(topped.at("nameTextMesh"), "You topped my_route_1!");
    EXPECT_EQ(topped.at("statusTextMesh"), "Free climb");
    // A free climb: the route stays, the progress knows nothing of it.
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(ReadFile(data / "saveGameJson.json"), SaveFileText({}));

    // Its code, decoded into a project, is the same wall.
    const std::string code = Lines(Route({"code", file.string()})).front();
    const std::string project = (scratch / "project").string();
    fs::create_directories(project);
    Route({"decode", code, "--project", project, "--id", "my_route_1"});
    const fs::path decoded = project + "/Assets/Levels/routes/my_route_1.json";
    const topout::RouteContent made = Parsed(file), back = Parsed(decoded);
    EXPECT_EQ(back.holdsData.holdArrayFlat, made.holdsData.holdArrayFlat);
    EXPECT_EQ(back.holdsData.lockArrayFlat, made.holdsData.lockArrayFlat);
    EXPECT_EQ(back.holdsData.dimensions, made.holdsData.dimensions);
    EXPECT_EQ(back.routeData.starMoves, made.routeData.starMoves);
    EXPECT_EQ(Lines(Route({"code", decoded.string()})).front(), code);
}

TEST(YourRoutesScenario, CodesAreCheckedSharedPastedAndRoutesDeletedAfterAQuestion) {
    ScratchFolder scratch;
    const fs::path data = scratch / "data";
    const std::string code =
        Lines(Route({"code", std::string(TOPOUT_ASSETS_DIR) + "/routes/right_left_right.json"})).front();
    std::string altered = code;
    altered[5] = altered[5] == 'A' ? 'B' : 'A';

    Timeline run;
    run.Press(1, "makeRouteBtn");
    // A code with one character changed: refused, said on the panel, nothing written.
    run.Press(2.5, "enterCodeBtn");
    run.Type(2.6, altered);
    run.Press(2.7, "addCodeBtn");
    run.Dump(2.8, (scratch / "refused.json").string());
    run.Press(2.9, "cancelCodeBtn");
    // The code itself, typed and taken with Return.
    run.Press(3.0, "enterCodeBtn");
    run.Type(3.1, code);
    run.Taps(3.2, "return");
    run.Dump(3.5, (scratch / "added.json").string());
    // Shared: shown and copied; then pasted back after it was deleted.
    run.Press(3.6, "YOUR_ROUTES_MENU/OwnRoute0/shareRouteBtn");
    run.Dump(3.7, (scratch / "shared.json").string());
    run.Press(3.8, "closeShareBtn");
    run.Press(3.9, "YOUR_ROUTES_MENU/OwnRoute0/deleteRouteBtn");
    run.Press(4.0, "cancelDeleteBtn");
    run.Dump(4.1, (scratch / "kept.json").string());
    run.Press(4.2, "YOUR_ROUTES_MENU/OwnRoute0/deleteRouteBtn");
    run.Press(4.3, "confirmDeleteBtn");
    run.Dump(4.4, (scratch / "deleted.json").string());
    run.Press(4.5, "enterCodeBtn");
    run.Press(4.6, "pasteCodeBtn");
    run.Press(4.7, "addCodeBtn");
    run.Dump(4.8, (scratch / "pasted.json").string());
    run.Quit(4.9);
    WriteFile(scratch / "run.txt", run.Text());
    ASSERT_EQ(Shell({"--headless", "--no-draw", "--no-tutorial", "--data-dir", data.string(), "--input",
                     (scratch / "run.txt").string(), "--log", (scratch / "run.log").string()}),
              0);
    const std::string id = "shared_" + code.substr(code.size() - 6);

    std::string note = Texts(scratch / "refused.json")["codeNote"];
    std::replace(note.begin(), note.end(), '\n', ' ');
    EXPECT_NE(note.find("Not added: the code does not check out"), std::string::npos) << note;
    EXPECT_EQ(Texts(scratch / "added.json")["ownRouteName"], id);
    EXPECT_EQ(Texts(scratch / "added.json")["YourRoutesStatus"], "Added " + id + ": optimum 16.");
    std::string shown = Texts(scratch / "shared.json")["shareCodeText"];
    std::erase(shown, '\n');
    EXPECT_EQ(shown, code);
    EXPECT_EQ(Texts(scratch / "kept.json")["ownRouteName"], id);
    EXPECT_EQ(Texts(scratch / "deleted.json")["YourRoutesStatus"], "Deleted " + id + ".");
    EXPECT_EQ(Texts(scratch / "deleted.json").count("ownRouteName"), 0u);
    EXPECT_EQ(Texts(scratch / "pasted.json")["ownRouteName"], id);
    EXPECT_TRUE(fs::exists(data / "routes" / (id + ".json")));
    EXPECT_EQ(std::distance(fs::directory_iterator(data / "routes"), fs::directory_iterator()), 1);
}

} // namespace
} // namespace scenario_test

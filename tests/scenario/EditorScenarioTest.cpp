// The route editor played headless: a route made from a blank grid with the keys and the mouse,
// saved into a project, solved, and climbed in the game in the number of moves the solver gave.

#include "app/RouteCommands.h"
#include "app/Shell.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentRecords.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

namespace scenario_test {
namespace {

// The portrait screen the editor runs on here, and where its 10 x 10 grid lands on it: square
// cells of 96 pixels from (60, 25), the top row first.
constexpr float kCell = 96, kGridLeft = 60, kGridTop = 25;
constexpr int kRows = 10;

float CellX(int x, float across = 0.5f) { return kGridLeft + (static_cast<float>(x) + across) * kCell; }
float CellY(int y) { return kGridTop + (static_cast<float>(kRows - 1 - y) + 0.5f) * kCell; }

int Shell(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = app::RunShell(args, out, err);
    EXPECT_EQ(err.str(), "");
    return status;
}

TEST(EditorScenario, ARouteMadeInTheEditorIsClimbedInTheSolversMoves) {
    ScratchFolder scratch;
    const std::string project = (scratch / "project").string();
    fs::create_directories(project);

    // A column from a start hold at (4, 1), the feet's row under it, to the top at (4, 6), with a
    // save hold on the way; then a click picks (5, 5), a click near its left side locks that
    // side, and 4 makes it large.
    Timeline edit;
    double t = edit.Taps(0.2, "right right right right up 7 up 4 up 5 up 4 up 4 up 6", 0.1);
    edit.Click(t, CellX(5), CellY(5));
    edit.Click(t + 0.2, CellX(5, 0.08f), CellY(5));
    t = edit.Taps(t + 0.4, "4", 0.1);
    // With L held an arrow locks that side of the picked cell instead of moving.
    edit.Key(t, "l", true);
    t = edit.Taps(t + 0.05, "up", 0.1);
    edit.Key(t, "l", false);
    // A button of the panel, which clicks as every button does.
    edit.Press(t + 0.1, "GradeUpButton");
    t = edit.Taps(t + 0.2, "return", 0.1);
    edit.Quit(t + 0.2);
    WriteFile(scratch / "edit.txt", edit.Text());
    ASSERT_EQ(Shell({"--headless", "--no-draw", "--size", "1080x1920", "--edit", "column", "--project", project,
                     "--input", (scratch / "edit.txt").string(), "--log", (scratch / "edit.log").string()}),
              0);
    const std::vector<std::string> log = Lines(ReadFile(scratch / "edit.log"));
    const std::string file = project + "/Assets/Levels/routes/column.json";
    EXPECT_TRUE(Has(log, "wrote column to " + file));
    for (const std::string& line : log) EXPECT_EQ(line.find("needs to be one active"), std::string::npos) << line;

    topout::RouteContent route;
    std::string error;
    ASSERT_TRUE(topout::ParseRouteContent(ReadFile(file), route, error)) << error;
    const auto& holds = route.holdsData.holdArrayFlat;
    const auto& locks = route.holdsData.lockArrayFlat;
    ASSERT_EQ(holds.size(), 100u);
    const int column[] = {0, 7, 4, 5, 4, 4, 6};
    for (int y = 0; y < 7; ++y) EXPECT_EQ(holds[static_cast<size_t>(y * 10 + 4)], column[y]) << "row " << y;
    EXPECT_EQ(holds[55], 4);
    EXPECT_EQ(locks[55], "1100") << "the click near the left side, then L and up";
    EXPECT_EQ(locks[54], "0000");

    std::ostringstream out, err;
    ASSERT_EQ(app::RunRouteCommand({"solve", file}, out, err), 0) << out.str();
    const std::vector<std::string> solution = Lines(out.str());
    ASSERT_EQ(solution.front(), "optimum 9");

    // The saved route, played with the keys of the solver's moves.
    std::string keys;
    for (size_t i = 1; i < solution.size(); ++i) {
        std::istringstream move(solution[i]);
        std::string part, direction;
        move >> part >> direction;
        keys += (part == "hands" ? direction : direction == "up" ? "w" : direction == "down" ? "s" : direction == "left" ? "a" : "d") + " ";
    }
    Timeline play;
    play.Quit(play.Taps(4.5, keys, 0.8) + 3);
    WriteFile(scratch / "play.txt", play.Text());
    const std::string data = (scratch / "data").string();
    ASSERT_EQ(Shell({"--headless", "--no-draw", "--content", project + "/Assets/Levels", "--route", "column",
                     "--no-tutorial", "--data-dir", data, "--input", (scratch / "play.txt").string()}),
              0);
    EXPECT_EQ(ReadFile(scratch / "data" / "saveGameJson.json"),
              SaveFileText({{"column", 3, 1, 9, true, true}}));
}

// What the route panel says of the picked cell in a dump, and whether a control is usable.
struct Panel {
    std::string routeText;
    bool askingToSave = false;
};

Panel PanelIn(const fs::path& dump) {
    const nlohmann::json doc = nlohmann::json::parse(ReadFile(dump), nullptr, false);
    Panel panel;
    for (const auto& control : doc.value("controls", nlohmann::json::array())) {
        if (control.value("name", "") == "RouteText") panel.routeText = control.value("text", "");
        if (control.value("name", "") == "promptSaveBtn") panel.askingToSave = control.value("usable", false);
    }
    return panel;
}

std::string Picked(const Panel& panel) {
    const size_t at = panel.routeText.find("picked ");
    return at == std::string::npos ? "" : panel.routeText.substr(at, panel.routeText.find(',', panel.routeText.find(':', at)) - at);
}

TEST(EditorScenario, UndoRedoThePaletteADragAndTheQuestionBeforeClosing) {
    ScratchFolder scratch;
    const std::string project = (scratch / "project").string();
    fs::create_directories(project);
    const auto dump = [&](const char* name) { return (scratch / name).string(); };
    Timeline edit;
    // The palette sets the picked cell (0, 0) and the brush; a drag from (2, 5) over three more
    // cells paints the brush on all four.
    edit.Press(0.2, "paletteBtn7");
    edit.Press(0.4, "paletteBtn3");
    edit.Mouse(0.6, "down", CellX(2), CellY(5));
    edit.Mouse(0.7, "move", CellX(3), CellY(5));
    edit.Mouse(0.8, "move", CellX(4), CellY(5));
    edit.Mouse(0.9, "move", CellX(4), CellY(6));
    edit.Mouse(1.0, "up", CellX(4), CellY(6));
    edit.Dump(1.1, dump("painted.json"));
    // Ctrl+Z takes the stroke back, Ctrl+Shift+Z brings it again; the buttons do the same.
    edit.Key(1.2, "ctrl", true);
    edit.Taps(1.25, "z", 0.1);
    edit.Dump(1.4, dump("undone.json"));
    edit.Key(1.5, "shift", true);
    edit.Taps(1.55, "z", 0.1);
    edit.Key(1.7, "shift", false);
    edit.Key(1.75, "ctrl", false);
    edit.Dump(1.8, dump("redone.json"));
    edit.Press(1.9, "undoBtn");
    edit.Dump(2.0, dump("undoBtn.json"));
    edit.Press(2.1, "redoBtn");
    // Escape asks; a click on Undo behind the question does nothing; Cancel goes on editing;
    // Escape again and Save saves and closes.
    edit.Taps(2.3, "escape", 0.1);
    edit.Dump(2.5, dump("asking.json"));
    edit.Click(2.55, 410, 1454);
    edit.Press(2.6, "promptCancelBtn");
    edit.Dump(2.7, dump("cancelled.json"));
    edit.Taps(2.8, "escape", 0.1);
    edit.Press(3.0, "promptSaveBtn");
    edit.Quit(8);
    WriteFile(scratch / "edit.txt", edit.Text());
    const std::vector<std::string> run = {"--headless", "--no-draw", "--size", "1080x1920", "--edit", "wall",
                                          "--project", project, "--log", (scratch / "edit.log").string(), "--input"};
    std::vector<std::string> args = run;
    args.push_back((scratch / "edit.txt").string());
    ASSERT_EQ(Shell(args), 0);
    EXPECT_EQ(Picked(PanelIn(dump("painted.json"))), "picked (2, 5): medium");
    EXPECT_EQ(Picked(PanelIn(dump("undone.json"))), "picked (2, 5): bare wall");
    EXPECT_EQ(Picked(PanelIn(dump("redone.json"))), "picked (2, 5): medium");
    EXPECT_EQ(Picked(PanelIn(dump("undoBtn.json"))), "picked (2, 5): bare wall");
    EXPECT_TRUE(PanelIn(dump("asking.json")).askingToSave);
    EXPECT_FALSE(PanelIn(dump("cancelled.json")).askingToSave);
    EXPECT_EQ(Picked(PanelIn(dump("cancelled.json"))), "picked (2, 5): medium") << "Undo clicked under the question";
    std::vector<std::string> log = Lines(ReadFile(scratch / "edit.log"));
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("s): editor closed"), std::string::npos) << log.back();
    topout::RouteContent route;
    std::string error;
    ASSERT_TRUE(topout::ParseRouteContent(ReadFile(project + "/Assets/Levels/routes/wall.json"), route, error)) << error;
    const auto& holds = route.holdsData.holdArrayFlat;
    EXPECT_EQ(holds[0], 3);
    for (size_t cell : {52u, 53u, 54u, 64u}) EXPECT_EQ(holds[cell], 3) << "cell " << cell;
    EXPECT_EQ(holds[55], 0);

    // Nothing unsaved: Escape closes at once. An edit and Discard close without saving it.
    const std::string saved = ReadFile(project + "/Assets/Levels/routes/wall.json");
    for (const char* keys : {"escape", "6 escape"}) {
        Timeline again;
        const double t = again.Taps(0.2, keys, 0.1);
        again.Press(t + 0.1, "promptDiscardBtn");
        again.Quit(8);
        WriteFile(scratch / "again.txt", again.Text());
        args = run;
        args.push_back((scratch / "again.txt").string());
        ASSERT_EQ(Shell(args), 0);
        log = Lines(ReadFile(scratch / "edit.log"));
        EXPECT_NE(log.back().find("s): editor closed"), std::string::npos) << keys << ": " << log.back();
        EXPECT_EQ(ReadFile(project + "/Assets/Levels/routes/wall.json"), saved) << keys;
    }
}

} // namespace
} // namespace scenario_test

// The route editor played headless: a route made from a blank grid with the keys and the mouse,
// saved into a project, solved, and climbed in the game in the number of moves the solver gave.

#include "app/RouteCommands.h"
#include "app/Shell.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentRecords.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>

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
    t = edit.Taps(t + 0.1, "return", 0.1);
    edit.Quit(t + 0.2);
    WriteFile(scratch / "edit.txt", edit.Text());
    ASSERT_EQ(Shell({"--headless", "--no-draw", "--size", "1080x1920", "--edit", "column", "--project", project,
                     "--input", (scratch / "edit.txt").string(), "--log", (scratch / "edit.log").string()}),
              0);
    const std::vector<std::string> log = Lines(ReadFile(scratch / "edit.log"));
    const std::string file = project + "/Assets/Levels/routes/column.json";
    EXPECT_TRUE(Has(log, "wrote column to " + file));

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

} // namespace
} // namespace scenario_test

/*
 * Runs the route commands in-process against temporary project folders and checks their exit
 * status, their exact messages and the files they leave. Most tests go through Route, which calls
 * RunRouteCommand and bundles the status with both outputs; the fixture supplies the project
 * folder and reads routes back from it. Status 0 is success, 1 means a route was read but is
 * unsolvable or fails the check, and 2 means the request was refused. Commands build on what
 * earlier ones wrote, so a route must be made by new, import or decode, or written by hand, before
 * set can change it. The last tests cover the editor's flags, the progress a play-test starts
 * with, and how unsaved edits hold the window open.
 */
#include "app/CommandLine.h"
#include "app/EditorStart.h"
#include "app/RouteCommands.h"
#include "app/Shell.h"

#include "engine/scene/Runtime.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentRecords.h"
#include "game/editor/EditorLaunch.h"
#include "game/editor/RouteProject.h"
#include "tests/engine/store/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {

using store_test::ReadRaw;
using store_test::TempDir;
using store_test::WriteRaw;

// What one command left behind: its exit status and the text it put on each stream.
struct Outcome {
    int status;
    std::string out, err;
};

// Uses new streams for each call, so a message from an earlier command cannot satisfy a later
// check.
Outcome Route(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = app::RunRouteCommand(args, out, err);
    return {status, out.str(), err.str()};
}

class RouteCommands : public ::testing::Test {
protected:
    // Must stay above project, which is initialised from its path; members are initialised in the
    // order they are declared.
    TempDir dir;
    std::string project = dir.path().string();

    // Joins the id in unchecked, so it can also name the place where a refused route must not
    // appear.
    std::string RouteFile(const std::string& id) const { return project + "/Assets/Levels/routes/" + id + ".json"; }
    // Reads a route back from disk through the game's own parser. It uses EXPECT because ASSERT
    // cannot be used in a function that returns a value; after a failed parse the test goes on
    // with whatever the route holds.
    topout::RouteContent Parsed(const std::string& id) const {
        topout::RouteContent route;
        std::string error;
        EXPECT_TRUE(topout::ParseRouteContent(ReadRaw(RouteFile(id)), route, error)) << error;
        return route;
    }
    // Changes one cell of the route "ladder", which must exist already. Without a lock argument
    // the --lock flag is left out altogether, rather than passed with an empty value.
    Outcome Set(const std::string& cell, const std::string& code, const std::string& lock = "") {
        std::vector<std::string> args = {"set", "ladder", "--project", project, "--cell", cell, "--code", code};
        if (!lock.empty()) args.insert(args.end(), {"--lock", lock});
        return Route(args);
    }
};

// Takes one route through its whole life: made blank, filled by single cells, locked shut, opened
// again, then given its name, goals and area. The later steps rely on the cells set by the earlier
// ones.
TEST_F(RouteCommands, ABlankRouteIsMadeThenBuiltCellByCellAndSolved) {
    Outcome made = Route({"new", "ladder", "--size", "3x5", "--project", project});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out, "wrote ladder to " + RouteFile("ladder") + "\n");
    const topout::RouteContent blank = Parsed("ladder");
    EXPECT_EQ(blank.routeData.routeID, "ladder");
    // 3 x 5 makes 15 cells, with code 0 for bare wall and a lock of four digits for each.
    EXPECT_EQ(blank.holdsData.holdArrayFlat, std::vector<int>(15, 0));
    EXPECT_EQ(blank.holdsData.lockArrayFlat, std::vector<std::string>(15, "0000"));
    // The catalogue beside it lists the route in its area, among the packaged areas.
    topout::Metadata catalogue;
    std::string error;
    ASSERT_TRUE(topout::ParseMetadata(ReadRaw(project + "/Assets/Levels/metadataFile.json"), catalogue, error));
    ASSERT_EQ(catalogue.routes.size(), 1u);
    EXPECT_EQ(catalogue.routes[0].sceneID, "Alpine");
    EXPECT_EQ(catalogue.areas.size(), 5u);

    // The same command a second time is refused, because the route file is there already.
    EXPECT_EQ(Route({"new", "ladder", "--size", "3x5", "--project", project}).status, 2) << "never overwritten";

    // The start one row up: the feet begin under it.
    for (auto [cell, code] : {std::pair{"1,1", "7"}, {"1,2", "4"}, {"1,3", "5"}})
        ASSERT_EQ(Set(cell, code).status, 0);
    // Column 1 now holds the start on row 1, holds on rows 2 and 3, and the top on row 4. The
    // hands rise three rows and the feet follow twice in between, which gives the optimum of 5.
    const Outcome top = Set("1,4", "6", "0000");
    ASSERT_EQ(top.status, 0) << top.err;
    EXPECT_NE(top.out.find("(1, 4) is code 6, lock 0000; optimum 5"), std::string::npos) << top.out;
    // A lock from below on the top hold closes the only way up.
    const Outcome locked = Set("1,4", "6", "0001");
    EXPECT_NE(locked.out.find("unsolvable: no top hold can be reached"), std::string::npos) << locked.out;
    // The arrays run row by row from x = 0, so cell (1, 4) on a wall 3 wide is at 4 * 3 + 1 = 13.
    // The lock was written although it makes the route unsolvable.
    EXPECT_EQ(Parsed("ladder").holdsData.lockArrayFlat[13], "0001");

    const Outcome solved = Route({"solve", RouteFile("ladder")});
    // An unsolvable route is an answer rather than a bad request, hence 1 and not 2.
    EXPECT_EQ(solved.status, 1);
    EXPECT_EQ(solved.out.substr(0, 12), "unsolvable: ");
    // Opens the top hold again, so the solver finds the way up that the lock had closed.
    Set("1,4", "6", "0000");
    const Outcome again = Route({"solve", RouteFile("ladder")});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, "optimum 5\nhands up\nfeet up\nhands up\nfeet up\nhands up\n");
    // With jumps allowed, one jump covers two of the three rows and a single hand move the last.
    EXPECT_EQ(Route({"solve", RouteFile("ladder"), "--jumps"}).out, "optimum 2\njump 2 up\nhands up\n");

    // The route's own values: the catalogue entry follows, and jumps open in Island Spikes.
    const Outcome named = Route({"set", "ladder", "--project", project, "--name", "The Ladder", "--grade", "3",
                                 "--goals", "9,7,2", "--area", "IslandSpikes", "--colour", "2"});
    ASSERT_EQ(named.status, 0) << named.err;
    // The area alone brings jumps in: set was given no --jumps flag, yet it reports 2 instead of
    // 5. The last goal, 2, is therefore just within reach.
    EXPECT_NE(named.out.find("optimum 2 (with jumps)"), std::string::npos) << named.out;
    ASSERT_TRUE(topout::ParseMetadata(ReadRaw(project + "/Assets/Levels/metadataFile.json"), catalogue, error));
    // Still one entry: set changed the one that new had added instead of adding a second.
    ASSERT_EQ(catalogue.routes.size(), 1u);
    EXPECT_EQ(catalogue.routes[0].displayName, "The Ladder");
    EXPECT_EQ(catalogue.routes[0].grade, 3);
    EXPECT_EQ(catalogue.routes[0].sceneID, "IslandSpikes");
    EXPECT_EQ(catalogue.routes[0].moveGoals, (std::vector<int>{9, 7, 2}));
    EXPECT_EQ(Parsed("ladder").routeData.holdColor, 2);
    EXPECT_EQ(Route({"check", project + "/Assets/Levels"}).status, 0);
}

TEST_F(RouteCommands, ARouteIsNotWrittenWhenItsCatalogueCannotBe) {
    // A folder cannot be opened for writing as a file, so saving the catalogue fails whatever
    // rights the user has.
    std::filesystem::create_directories(project + "/Assets/Levels/metadataFile.json");  // a folder in its place
    const Outcome made = Route({"new", "ladder", "--size", "3x5", "--project", project});
    EXPECT_EQ(made.status, 2);
    EXPECT_NE(made.err.find("metadataFile.json"), std::string::npos) << made.err;
    // The failure must leave no route file either, or the project would hold a route its catalogue
    // does not list.
    EXPECT_FALSE(std::filesystem::exists(RouteFile("ladder")));
}

// Sends a route out through export and back through import, comparing the bytes at both ends, so
// any difference in formatting counts as well as a lost value.
TEST_F(RouteCommands, ExportAndImportGiveTheSameRouteBack) {
    ASSERT_EQ(Route({"new", "ladder", "--size", "3x4", "--project", project}).status, 0);
    Set("1,0", "7");
    // A lock that is not all zeros, so that losing the locks on the way would show.
    Set("2,2", "3", "1010");
    const Outcome printed = Route({"export", "ladder", "--project", project});
    ASSERT_EQ(printed.status, 0);
    // Without --to the route goes to the output, with nothing added around it.
    EXPECT_EQ(printed.out, ReadRaw(RouteFile("ladder")));

    // The folder "elsewhere" does not exist yet, so export has to make it.
    const std::string copy = dir / "elsewhere/ladder.json";
    ASSERT_EQ(Route({"export", "ladder", "--project", project, "--to", copy}).status, 0);
    // A second, empty project, so the imported file cannot be the one that was exported.
    TempDir other;
    const Outcome imported = Route({"import", copy, "--project", other.path().string()});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out.find("fixed: dimensions"), std::string::npos) << "nothing to repair:\n" << imported.out;
    EXPECT_EQ(ReadRaw(other / "Assets/Levels/routes/ladder.json"), ReadRaw(RouteFile("ladder")));
}

TEST_F(RouteCommands, ImportRepairsWhatItCanAndSaysSo) {
    // Four faults at once: the two sets of dimensions disagree, the hold array is too short, the
    // lock array is too long, and the ids differ. Where the two halves disagree, the route's own
    // values win.
    const std::string broken = dir / "broken.json";
    WriteRaw(broken, R"({"routeData": {"routeID": "odd", "dimensions": {"x": 2, "y": 2}},
                         "holdsData": {"routeID": "other", "holdArrayFlat": [7, 0, 6],
                                       "lockArrayFlat": ["1", "0000", "x1z9", "0000", "0000"],
                                       "dimensions": {"x": 3, "y": 1}}})");
    const Outcome run = Route({"import", broken, "--project", project});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* fix : {"fixed: the hold grid's dimensions made the route's",
                            "fixed: hold array of 3 entries made 4 (bare wall added)",
                            "fixed: lock array of 5 entries made 4", "fixed: the hold grid's id 'other' made 'odd'"})
        EXPECT_NE(run.out.find(fix), std::string::npos) << fix << " in\n" << run.out;
    const topout::RouteContent fixed = Parsed("odd");
    // The route is 2 x 2, so it needs four cells; the three given keep their places and a bare one
    // is added at the end.
    EXPECT_EQ(fixed.holdsData.holdArrayFlat, (std::vector<int>{7, 0, 6, 0}));
    // The fifth lock is dropped. A short lock is filled with zeros on the right, "1" to "1000",
    // and a character other than 0 or 1 becomes 0, so "x1z9" turns into "0100".
    EXPECT_EQ(fixed.holdsData.lockArrayFlat, (std::vector<std::string>{"1000", "0000", "0100", "0000"}));

    // A size no route has is refused, not made up.
    const std::string huge = dir / "huge.json";
    // 1e30 is far outside the range of an int, so the size has to be judged before it is
    // converted. The message gives the number as it was read, not a converted one.
    WriteRaw(huge, R"({"routeData": {"routeID": "huge", "dimensions": {"x": 1e30, "y": 1e30}},
                       "holdsData": {"routeID": "huge", "dimensions": {"x": 1e30, "y": 1e30}}})");
    const Outcome refused = Route({"import", huge, "--project", project});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "topout route: " + huge +
                               ": dimensions 1e+30 x 1e+30 are larger than the 64 x 512 cells a route may have\n");
    EXPECT_FALSE(std::filesystem::exists(RouteFile("huge")));
}

TEST_F(RouteCommands, RefusesHostileIdsBrokenFilesAndBadArguments) {
    // Path separators of both kinds, parent folders, an empty id, a dot, a space and an id of 65
    // characters. None may become part of a file name, whether the command would write the route
    // or read it.
    for (const std::string& id : std::vector<std::string>{"../escape", "a/b", "a\\b", "", "..", "dot.name", "sp ace", std::string(65, 'a')}) {
        const Outcome run = Route({"new", id, "--size", "3x4", "--project", project});
        EXPECT_EQ(run.status, 2) << id;
        EXPECT_NE(run.err.find("route id"), std::string::npos) << id << ": " << run.err;
        EXPECT_EQ(Route({"export", id, "--project", project}).status, 2) << id;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "escape.json"));

    const std::string garbage = dir / "garbage.json";
    // JSON that breaks off in the middle, so it fails in the parser before any field is looked at.
    WriteRaw(garbage, "{\"routeData\": ");
    const std::string noId = dir / "no_id.json";
    // It does carry an id, but one that climbs out of the routes folder. The same id rule must
    // hold when the id comes from a file and not from the command line.
    WriteRaw(noId, R"({"routeData": {"routeID": "../up", "dimensions": {"x": 1, "y": 1}}})");
    // The route has to exist, so that the set lines below are refused for their own arguments and
    // not for a missing file.
    ASSERT_EQ(Route({"new", "ladder", "--size", "3x4", "--project", project}).status, 0);
    // Several lines sit just past a limit: 65 columns against 64, 513 rows against 512, and cell
    // 3,0 on a wall whose columns run from 0 to 2. Others leave out something required, such as
    // the size, the code for a cell or the third goal. The last one fails because the catalogue is
    // looked for in the folder given, not in Assets/Levels below it.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"fly"},
        {"new", "x", "--project", project},
        {"new", "x", "--size", "0x4", "--project", project},
        {"new", "x", "--size", "65x4", "--project", project},  // wider than the game plays
        {"new", "x", "--size", "3x513", "--project", project},
        {"new", "x", "--size", "3x4", "--project", dir / "missing"},
        {"new", "x", "--size", "3x4", "--project", project, "--area", "Moon"},
        {"set", "ladder", "--project", project, "--cell", "3,0", "--code", "4"},
        {"set", "ladder", "--project", project, "--cell", "1;0", "--code", "4"},
        {"set", "ladder", "--project", project, "--cell", "1,0", "--code", "-1"},
        {"set", "ladder", "--project", project, "--cell", "1,0", "--code", "4", "--lock", "10"},
        {"set", "nothing", "--project", project, "--cell", "1,0", "--code", "4"},
        {"set", "ladder", "--project", project},
        {"set", "ladder", "--project", project, "--cell", "1,0"},
        {"set", "ladder", "--project", project, "--goals", "3,2"},
        {"set", "ladder", "--project", project, "--grade", "0"},
        {"import", garbage, "--project", project},
        {"import", noId, "--project", project},
        {"import", dir / "missing.json", "--project", project},
        {"solve", garbage},
        {"solve", RouteFile("ladder"), "--pace", "0"},
        {"check", dir / "missing"},
        {"check", project},
    };
    for (const auto& args : bad) {
        const Outcome run = Route(args);
        // The arguments joined into one line, so that a failure says which command it was.
        std::string line;
        for (const auto& a : args) line += a + " ";
        EXPECT_EQ(run.status, 2) << line;
        EXPECT_FALSE(run.err.empty()) << line;
    }
}

// Sizes far beyond an int once wrapped the grid's size and brought the program down.
TEST_F(RouteCommands, ARouteLargerThanAnAuthorsGridIsRefusedByEveryCommandThatOpensIt) {
    // Takes the route's dimensions and the hold grid's apart, so a case can make just one of them
    // too large. The hold array stays at three entries, whatever size is claimed.
    auto huge = [](const std::string& id, const char* route, const char* holds) {
        return R"({"routeData": {"routeID": ")" + id + R"(", "dimensions": )" + route + R"(},
                  "holdsData": {"routeID": ")" + id + R"(", "holdArrayFlat": [0, 7, 6], "dimensions": )" + holds +
               "}}";
    };
    // The third case has a sound route size and an oversized hold grid: 2147483648 is one more
    // than the largest 32-bit int. The last is a single column too wide, so small excesses are
    // caught as well as absurd ones.
    const struct {
        const char* route;
        const char* holds;
        const char* message;
    } cases[] = {
        {R"({"x": 3e9, "y": 3})", R"({"x": 3e9, "y": 3})", "dimensions 3e+09 x 3 are larger than the 64 x 512"},
        {R"({"x": 1, "y": 1e12})", R"({"x": 1, "y": 1e12})", "dimensions 1 x 1e+12 are larger than"},
        {R"({"x": 1, "y": 3})", R"({"x": 2147483648, "y": 3})", "dimensions 2.14748e+09 x 3 are larger"},
        {R"({"x": 65, "y": 3})", R"({"x": 65, "y": 3})", "dimensions 65 x 3 are larger"},
    };
    // Puts the same text through the three ways in: import from outside, set on a file in the
    // project, and the editor.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const std::string file = dir / "huge.json";
        WriteRaw(file, huge("huge", c.route, c.holds));
        const Outcome imported = Route({"import", file, "--project", project});
        EXPECT_EQ(imported.status, 2);
        EXPECT_NE(imported.err.find(file + ": " + c.message), std::string::npos) << imported.err;
        // Written straight into the project, since import has just refused to put it there.
        WriteRaw(RouteFile("huge"), huge("huge", c.route, c.holds));
        const Outcome set = Route({"set", "huge", "--project", project, "--cell", "0,1", "--code", "4"});
        EXPECT_EQ(set.status, 2);
        EXPECT_NE(set.err.find(c.message), std::string::npos) << set.err;
        std::ostringstream out, err;
        // Two frames are enough, and they end the run should the editor open the route after all.
        EXPECT_EQ(app::RunShell({"--headless", "--no-draw", "--frames", "2", "--edit", "huge", "--project", project},
                                out, err),
                  2);
        EXPECT_NE(err.str().find("--edit: routes/huge.json: " + std::string(c.message)), std::string::npos) << err.str();
    }
    // A file the editor cannot read is refused too, rather than a new route saved over it.
    WriteRaw(RouteFile("torn"), "{\"routeData\": ");
    std::ostringstream out, err;
    EXPECT_EQ(app::RunShell({"--headless", "--no-draw", "--frames", "2", "--edit", "torn", "--project", project}, out, err), 2);
    EXPECT_NE(err.str().find("--edit: routes/torn.json: "), std::string::npos) << err.str();
}

TEST_F(RouteCommands, SolveAndSetSayWhatIsWrongWithTheirInput) {
    // A wall one column wide with the start on row 1, a hold on row 2 and the top on row 3. It can
    // be climbed, but not in one move, which the goals at the end depend on.
    ASSERT_EQ(Route({"new", "ladder", "--size", "1x4", "--project", project}).status, 0);
    ASSERT_EQ(Route({"set", "ladder", "--project", project, "--cell", "0,1", "--code", "7"}).status, 0);
    ASSERT_EQ(Route({"set", "ladder", "--project", project, "--cell", "0,2", "--code", "4"}).status, 0);
    ASSERT_EQ(Route({"set", "ladder", "--project", project, "--cell", "0,3", "--code", "6"}).status, 0);
    const std::string huge = dir / "huge.json";
    WriteRaw(huge, R"({"routeData": {"routeID": "huge", "dimensions": {"x": 1e12, "y": 1e12}},
                      "holdsData": {"routeID": "huge", "dimensions": {"x": 1e12, "y": 1e12}}})");
    // The two tiny paces mark the edge: 1e-30 fits in a float, while 1e-300 is above zero as a
    // double but would become 0 as a float. The first is accepted and the second refused.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"solve", project}, 2, project + ": is a folder, not a route file"},
        {{"import", project, "--project", project}, 2, project + ": is a folder, not a route file"},
        {{"solve", RouteFile("ladder"), "--pace", "1e-300"}, 2, "--pace: expected seconds per move above 0"},
        {{"solve", huge}, 2, huge + ": dimensions 1e+12 x 1e+12 are larger than"},
        {{"solve", RouteFile("ladder"), "--pace", "1e-30"}, 0, "optimum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.args[1]);
        const Outcome run = Route(c.args);
        EXPECT_EQ(run.status, c.status) << run.out << run.err;
        // Both streams are searched together, because the accepted case answers on the output and
        // the refused ones on the error stream.
        EXPECT_NE((run.out + run.err).find(c.message), std::string::npos) << run.out << run.err;
    }
    // Goals tighter than the fewest moves are kept, with a warning.
    const Outcome tight = Route({"set", "ladder", "--project", project, "--goals", "5,4,1"});
    // The warning does not change the status. Only the third goal, 1, is out of reach here, and
    // the message names it.
    EXPECT_EQ(tight.status, 0) << tight.err;
    EXPECT_NE(tight.out.find("warning: the star goal 1 cannot be met: the fewest moves are "), std::string::npos)
        << tight.out;
    EXPECT_EQ(Route({"set", "ladder", "--project", project, "--goals", "9,8,7"}).out.find("warning"), std::string::npos);
}

// One catalogue with a sound route and several broken ones. The check must go on past a failure,
// so that a single run reports them all.
TEST_F(RouteCommands, CheckNamesEveryFailingRoute) {
    const std::string content = dir / "content";
    // Of the five entries only "good" is sound. "missing" has no file, and "lost" names an area
    // that is not listed; it has no file either, but the area is what gets reported.
    WriteRaw(content + "/metadataFile.json", R"({"areas": [{"sceneID": "Alpine", "displayName": "Alpine"}],
        "routes": [{"routeID": "good", "sceneID": "Alpine", "moveGoals": [3, 2, 1]},
                   {"routeID": "greedy", "sceneID": "Alpine", "moveGoals": [1, 1, 0]},
                   {"routeID": "reversed", "sceneID": "Alpine", "moveGoals": [1, 2, 3]},
                   {"routeID": "missing", "sceneID": "Alpine", "moveGoals": [3, 2, 1]},
                   {"routeID": "lost", "sceneID": "Nowhere", "moveGoals": [3, 2, 1]}]})");
    // A column of three cells with the start in the middle and the top right above it, so the
    // optimum is 1 and goals of 3, 2 and 1 can be met.
    auto route = [](const std::string& id) {
        return R"({"routeData": {"routeID": ")" + id + R"(", "dimensions": {"x": 1, "y": 3}},
                  "holdsData": {"routeID": ")" + id + R"(", "holdArrayFlat": [0, 7, 6], "dimensions": {"x": 1, "y": 3}}})";
    };
    WriteRaw(content + "/routes/good.json", route("good"));
    WriteRaw(content + "/routes/greedy.json", route("greedy"));
    WriteRaw(content + "/routes/reversed.json", route("reversed"));
    // A file with no entry in the catalogue, which is found only by looking through the folder as
    // well as the list.
    WriteRaw(content + "/routes/stray.json", route("stray"));
    const Outcome run = Route({"check", content});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("ok    good: optimum 1, goals 3 2 1"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("FAIL  greedy: optimum 1, but moveGoals[2]: 0 moves, expected 1 to 99998"),
              std::string::npos);
    EXPECT_NE(run.out.find("FAIL  reversed: optimum 1, but moveGoals: 1 2 3 are not loosest first"),
              std::string::npos);
    EXPECT_NE(run.out.find("FAIL  missing: routes/missing.json: not found"), std::string::npos);
    EXPECT_NE(run.out.find("FAIL  lost: its area 'Nowhere' is not in the catalogue"), std::string::npos);
    EXPECT_NE(run.out.find("FAIL  stray: routes/stray.json has no catalogue entry"), std::string::npos);
    // The failing routes come in catalogue order, and the file without an entry after them.
    EXPECT_NE(run.out.find("failing routes: greedy, reversed, missing, lost, stray\n"), std::string::npos) << run.out;
}

// Turns a packaged route into a code, spoils the code in several ways, then decodes the intact
// one. The refusals come first, while the project is still empty, so any file at all would show
// that one of them wrote something.
TEST_F(RouteCommands, ACodeIsWrittenIntoTheProjectAndABadOneIsOneMessageAndNothingWritten) {
    const std::string packaged = std::string(TOPOUT_ASSETS_DIR) + "/routes/right_left_right.json";
    const Outcome coded = Route({"code", packaged});
    ASSERT_EQ(coded.status, 0) << coded.err;
    // Drops the line break that ends the output, leaving the bare code.
    const std::string code = coded.out.substr(0, coded.out.size() - 1);
    std::string altered = code;
    // Picks a letter that differs from the one there, so the code is altered whatever it was.
    altered[3] = altered[3] == 'A' ? 'B' : 'A';
    // Bare wall but the start and the top: nothing between them to climb.
    WriteRaw(dir / "gap.json",
             R"({"routeData": {"routeID": "gap", "dimensions": {"x": 1, "y": 6}}, "holdsData": {"routeID": "gap",
                "holdArrayFlat": [4, 7, 0, 0, 0, 6], "lockArrayFlat": [], "dimensions": {"x": 1, "y": 6}}})");
    // Making a code does not ask whether the route can be climbed. Here three bare rows part the
    // start on row 1 from the top on row 5, and it is decode that refuses the result.
    const Outcome gap = Route({"code", (dir / "gap.json")});
    ASSERT_EQ(gap.status, 0) << gap.err;
    // The four faults are a changed character, two characters missing at the end, another first
    // character, which is read as a different version, and an intact code for a route without a
    // way up.
    const struct {
        std::string code;
        const char* says;
    } refused[] = {{altered, "a character is wrong"},
                   {code.substr(0, code.size() - 2), "cut"},
                   {"C" + code.substr(1), "version 2"},
                   {gap.out.substr(0, gap.out.size() - 1), "cannot be climbed"}};
    for (const auto& bad : refused) {
        const Outcome run = Route({"decode", bad.code, "--project", project});
        EXPECT_EQ(run.status, 2) << bad.code;
        // One line break means one message: the first fault found is reported and no others follow
        // it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(bad.says), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(project + "/Assets")) << bad.code;
    }
    // The code is good here, so the refusal comes from the id alone; a name given with --id passes
    // the same rule as any other.
    const Outcome bad = Route({"decode", code, "--project", project, "--id", "../x"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("path separator"), std::string::npos) << bad.err;

    // The code is also taken with "#route=" in front of it.
    const Outcome run = Route({"decode", "#route=" + code, "--project", project});
    ASSERT_EQ(run.status, 0) << run.err;
    // Without --id the name is built from the last six characters of the code, so the same code
    // gives the same name again.
    const std::string id = "shared_" + code.substr(code.size() - 6);
    EXPECT_EQ(run.out, "wrote " + id + " to " + RouteFile(id) + ": optimum 16\n");
    topout::RouteContent original;
    std::string error;
    ASSERT_TRUE(topout::ParseRouteContent(ReadRaw(packaged), original, error)) << error;
    EXPECT_EQ(Parsed(id).holdsData.holdArrayFlat, original.holdsData.holdArrayFlat);
    // The decoded route has a new id and still gives the same code, so the id is no part of what
    // the code carries.
    EXPECT_EQ(Route({"code", RouteFile(id)}).out, coded.out);
}

TEST(RouteCommandNames, AMistypedCommandIsNamed) {
    std::ostringstream out, err;
    EXPECT_EQ(app::RunRouteCommand({"bogus"}, out, err), 2);
    // The whole message is compared, so adding a command or reordering the list means changing
    // this line too.
    EXPECT_EQ(err.str(), "topout route: unknown route command 'bogus' (one of new, set, import, export, solve, check, daily, code, decode)\n");
}

// The day's route is the same file however often it is written, and the kept file of its date.
TEST_F(RouteCommands, DailyWritesTheDaysRouteTheSameEveryTime) {
    const std::string a = project + "/a.json", b = project + "/b.json";
    const Outcome first = Route({"daily", "2027-01-03", "--export", a});
    ASSERT_EQ(first.status, 0) << first.err;
    // rfind from position 0 succeeds only at the very start, so this checks how the line begins
    // and leaves the optimum open.
    EXPECT_EQ(first.out.rfind("wrote daily-2027-01-03 to " + a + ": optimum ", 0), 0u) << first.out;
    ASSERT_EQ(Route({"daily", "2027-01-03", "--export", b}).status, 0);
    EXPECT_EQ(ReadRaw(a), ReadRaw(b));
    // Two equal runs would not notice a change in how routes are made, but the kept file does. A
    // change that alters this day's route fails here.
    EXPECT_EQ(ReadRaw(a), ReadRaw(std::string(TOPOUT_SOURCE_DIR) + "/tests/game/daily/routes/daily-2027-01-03.json"));
    const Outcome printed = Route({"daily", "2027-01-03", "--jumps"});
    // Without --export the route itself is printed. Allowing jumps gives the date a different
    // route, which has a kept file of its own.
    EXPECT_EQ(printed.out,
              ReadRaw(std::string(TOPOUT_SOURCE_DIR) + "/tests/game/daily/routes/daily-2027-01-03-jumps.json"));
    EXPECT_EQ(Route({"solve", a}).out.substr(0, 8), "optimum ");
}

// The three ways to miss a date: a day its month lacks, a month that does not exist, and text of
// another form. The first two are well formed, so they get past the form and are refused by the
// calendar.
TEST(RouteCommandNames, DailyRefusesADayThatIsNoneWithStatus2) {
    struct Case {
        const char* date;
        const char* message;
    };
    const Case cases[] = {
        {"2027-02-30", "topout route: daily: 2027-02-30: February 2027 has 28 days\n"},
        {"2027-13-01", "topout route: daily: 2027-13-01: there is no month 13\n"},
        {"3 Jan", "topout route: daily: '3 Jan' is not a date of the form YYYY-MM-DD\n"},
    };
    for (const Case& c : cases) {
        const Outcome run = Route({"daily", c.date});
        EXPECT_EQ(run.status, 2) << c.date;
        EXPECT_EQ(run.err, c.message);
        // Nothing may reach the output, where a caller would expect a route.
        EXPECT_EQ(run.out, "");
    }
}

TEST(PackagedRoutes, AllPassTheCheck) {
    // Holds the game's own routes to the rules the authors' check applies, so a packaged route
    // that breaks one fails the build's tests.
    const Outcome run = Route({"check", TOPOUT_ASSETS_DIR});
    EXPECT_EQ(run.status, 0) << run.out;
}

} // namespace

namespace {

// Tests the parsing of the flags alone; no editor is started. The id after --edit may be left out,
// as the first case shows, but the project folder may not.
TEST(EditorFlags, NeedAProjectFolderAndASafeRouteId) {
    TempDir dir;
    const std::string project = dir.path().string();
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"--edit", "--project", project}, 0, ""},
        {{"--edit", "wall_2", "--project", project}, 0, ""},
        {{"--edit"}, 2, "--edit: needs --project DIR"},
        {{"--project", project}, 2, "--project: only with --edit"},
        {{"--edit", "../wall", "--project", project}, 2, "--edit: route id '../wall' contains a path separator"},
        {{"--edit", "--project", dir / "missing"}, 2, "is not a folder"},
        {{"--edit", "--project", project, "--content", project}, 2, "--content: not with --edit"},
        {{"--edit", "--project", project, "--route", "x"}, 2, "--route: not with --edit"},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        const app::CommandLine parsed = app::ParseCommandLine(c.args, out, err);
        // Options are present only when the run may go on, so their presence counts as status 0;
        // otherwise the parser's own exit code is compared.
        EXPECT_EQ(parsed.options ? 0 : parsed.exitCode, c.status) << c.message;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        if (parsed.options) {
            EXPECT_TRUE(parsed.options->edit);
        }
    }
}

} // namespace

namespace {

// A play-test of a route in an area with jumps starts with every area, and so the jumps, open.
TEST(PlayTestProgress, OpensEveryAreaOfTheProjectOnlyWhenTheRouteHasJumps) {
    TempDir dir;
    const std::string project = dir.path().string();
    // The new route is there for the catalogue that comes with it, whose areas carry the points
    // looked at below.
    ASSERT_EQ(Route({"new", "hop", "--size", "1x5", "--project", project, "--area", "IslandSpikes"}).status, 0);
    topout::Metadata catalogue;
    std::string error;
    ASSERT_TRUE(topout::ParseMetadata(ReadRaw(project + "/Assets/Levels/metadataFile.json"), catalogue, error));
    int needed = 0;
    // The highest price among the areas: a save with that many stars opens them all.
    for (const auto& area : catalogue.areas) needed = std::max(needed, area.unlockPoints);
    // If every area were free, a save without stars would pass both halves of the test.
    ASSERT_GT(needed, 0);
    for (bool jumps : {false, true}) {
        topout::SaveGame save;
        // The progress comes as the text of a save, so it has to get through the game's own save
        // parser.
        ASSERT_TRUE(topout::ParseSaveGame(app::PlayTestProgress(project, jumps), save, error)) << error;
        int stars = 0;
        for (int s : save.stars) stars += s;
        if (jumps)
            EXPECT_GE(stars, needed);
        else
            EXPECT_EQ(stars, 0);
        // The stars must belong to names that no route can have; otherwise the play-test would
        // show a real route as already climbed.
        for (const std::string& level : save.levels) EXPECT_NE(topout::RouteIdProblem(level), "") << "no route's name";
    }
}

} // namespace

namespace {

// The window's close button: kept open (and the editor asked) only while edits are unsaved
// and the editor has not closed itself.
TEST(EditorClose, TheWindowStaysWhileEditsAreUnsaved) {
    // The close is settled through flags on a shared asset. The window side calls
    // EditorHoldsClose, which sets closeAsked when it holds the window; the editor answers by
    // setting closing, and EditorClosed then reports the end.
    engine::Runtime rt;
    app::ShellOptions options;
    // Kept as a reference: the functions under test look the asset up in the same runtime, so they
    // see what is set here and the test sees what they set.
    auto& launch = rt.Asset<topout::EditorLaunch>("EditorLaunch");
    EXPECT_FALSE(app::EditorHoldsClose(rt, options)) << "not an editor run";
    options.edit = true;
    EXPECT_FALSE(app::EditorHoldsClose(rt, options)) << "nothing unsaved";
    launch.unsavedEdits = true;
    EXPECT_TRUE(app::EditorHoldsClose(rt, options));
    EXPECT_TRUE(launch.closeAsked);
    EXPECT_FALSE(app::EditorClosed(rt, options));
    // Stands in for the editor's answer. The edits are still marked unsaved, so closing has to
    // outweigh them, or the window could never shut.
    launch.closing = true;
    EXPECT_FALSE(app::EditorHoldsClose(rt, options)) << "the editor answered: it closes";
    EXPECT_TRUE(app::EditorClosed(rt, options));
}

// The editor opened from the player's routes asks the same before the window closes, and once
// it is answered the game ends.
TEST(EditorClose, TheEditorOfTheGameAsksTooAndEndsTheGameOnceAnswered) {
    engine::Runtime rt;
    // edit stays false, as in an ordinary game. What makes the window wait here is inGame together
    // with unsaved edits.
    const app::ShellOptions options;
    auto& launch = rt.Asset<topout::EditorLaunch>("EditorLaunch");
    launch.inGame = true;
    EXPECT_FALSE(app::EditorHoldsClose(rt, options)) << "nothing unsaved";
    launch.unsavedEdits = true;
    EXPECT_TRUE(app::EditorHoldsClose(rt, options));
    EXPECT_TRUE(launch.closeAsked);
    // Set only because the editor was opened from the game: it records that the answer should end
    // the whole game and not just lead back from the editor.
    EXPECT_TRUE(launch.quitOnClose);
    EXPECT_FALSE(app::EditorClosed(rt, options)) << "the game, not the editor, ends the run";
}

} // namespace

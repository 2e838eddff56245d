/*
 * Covers the route editor from its data up to its controller. The first tests edit, resize, export
 * and import the route record alone; the node fixture then saves it as objects under a route
 * holder and as files in a temporary project. The last test runs the controller on a bare scene:
 * edits change the shared data and the verdict at once, and play-testing saves before it calls the
 * launch hook. The outcome is read from the files, the scene, the log and the status text.
 */
#include "game/editor/RouteEditorData.h"
#include "game/editor/RouteProject.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"
#include "game/climbing/ClimbingTuning.h"
#include "game/content/ContentJson.h"
#include "game/editor/CustomGrid.h"
#include "game/editor/EditorLaunch.h"
#include "game/editor/RouteEditorController.h"
#include "game/editor/EditorNode.h"
#include "game/visuals/wall/HoldObjectData.h"
#include "tests/engine/store/TempDir.h"
#include "tests/game/climbing/ClimbWorld.h"

#include <gtest/gtest.h>

namespace {

using store_test::ReadRaw;
using store_test::TempDir;

// A log sink that is registered for exactly as long as it lives, so a test collects the lines
// written within its scope. `Has` compares whole lines, not parts of them.
class Lines : public engine::LogSink {
public:
    Lines() { engine::Log::AddSink(this); }
    ~Lines() override { engine::Log::RemoveSink(this); }
    // The view may not outlive the call, so its text is copied into a string.
    void Write(engine::LogLevel, std::string_view text) override { lines.emplace_back(text); }
    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    std::vector<std::string> lines;
};

TEST(RouteEditorData, ANewRouteIsBareWallWithoutLocks) {
    topout::RouteEditorData data;
    data.selectedDimensions = {3, 2};
    data.CreateNewRoute();
    EXPECT_EQ(data.currentHoldsData->holdArrayFlat, std::vector<int>(6, 0));
    EXPECT_EQ(data.currentHoldsData->lockArrayFlat, std::vector<std::string>(6, "0000"));
    EXPECT_EQ(data.routeID, "new_route");
    EXPECT_FALSE(data.canTop);
    // The pointer leads into `currentRoute` itself, so an edit made through it changes the route
    // that is saved.
    EXPECT_EQ(data.currentRouteData, &data.currentRoute.routeData);
}

TEST(RouteEditorData, PicksAndWritesCellsAndResizesFromTheBottomLeft) {
    topout::RouteEditorData data;
    data.PickHold(2, 3);
    data.selectedHoldType = 5;
    data.selectedLockType = "0001";
    data.UpdateHold();
    data.PickHold(10, 0); // outside the 10 x 10 grid: nothing changes
    EXPECT_EQ(data.selectedHold, engine::Vector2(2, 3));
    // Picking another cell replaces the selection, so the values read after coming back must be
    // those stored in the cell.
    data.PickHold(0, 0);
    data.PickHold(2, 3);
    EXPECT_EQ(data.selectedHoldType, 5);
    EXPECT_EQ(data.selectedLockType, "0001");

    // Cells keep their coordinates, not their place in the array: (2, 3) moves from index 32 at
    // width 10 to index 11 at width 3.
    ASSERT_TRUE(data.Resize(3, 4));
    EXPECT_EQ(data.currentHoldsData->holdArrayFlat.size(), 12u);
    EXPECT_EQ(data.currentHoldsData->GetHoldType(2, 3), 5);
    EXPECT_EQ(data.currentRouteData->dimensions, engine::Vector2(3, 4));
    // This cuts off column 2, where the pick was, so the pick moves to column 1.
    ASSERT_TRUE(data.Resize(2, 4));
    EXPECT_EQ(data.selectedHold, engine::Vector2(1, 3)) << "the pick stays on the grid";
    // A refused size leaves the grid as it was, hence the width of 2 below.
    EXPECT_FALSE(data.Resize(0, 4));
    EXPECT_FALSE(data.Resize(101, 4));
    EXPECT_EQ(data.Width(), 2);
}

TEST(RouteEditorData, ExportsIntoTheProjectAndItsCatalogue) {
    TempDir dir;
    Lines log;
    topout::RouteEditorData data;
    data.routeID = "b";
    std::string error;
    // One export writes two files, the route's own and the catalogue that lists it.
    // `ProjectContentDir` turns the project's root into its `Assets/Levels` folder.
    ASSERT_TRUE(data.ExportRoute(topout::ProjectContentDir(dir.path().string()), {{"Alpine", "Alpine", 0}}, error)) << error;
    const std::string path = dir / "Assets/Levels/routes/b.json";
    EXPECT_TRUE(log.Has("wrote b to " + path));
    EXPECT_NE(ReadRaw(path).find("\"routeID\":\"b\""), std::string::npos);
    EXPECT_NE(ReadRaw(dir / "Assets/Levels/metadataFile.json").find("\"routeID\":\"b\""), std::string::npos);

    // The ID becomes the file name, so a separator in it would lead to another folder.
    data.routeID = "../b";
    EXPECT_FALSE(data.ExportRoute(dir.path().string(), {}, error));
    EXPECT_NE(error.find("path separator"), std::string::npos) << error;

    const std::string before = data.currentHoldsData->routeID;
    std::vector<std::string> fixes;
    // This is well-formed JSON with a number where the route's data should be, so the refusal
    // comes from the content and not from the syntax.
    EXPECT_FALSE(data.ImportRoute("{\"routeData\": 3}", fixes, error));
    EXPECT_EQ(data.currentHoldsData->routeID, before) << "a broken file changes nothing";
}

// Sets up an editor root with a grid and a node beneath it, and a route holder only when asked
// for. The project directory is temporary, so saving writes nowhere else.
class EditorNodeTest : public ::testing::Test {
protected:
    TempDir dir;
    engine::Runtime rt;
    topout::RouteEditorData data;
    topout::HoldObjectData holds;
    topout::EditorNode* node = nullptr;

    void Build(bool withHolder) {
        // The node looks for the holder and the grid as the batch ends, when the objects exist and
        // its fields are set.
        engine::Runtime::Batch batch(rt);
        engine::GameObject& root = rt.CreateObject("Editor");
        if (withHolder) rt.CreateObject("RouteHolder");
        engine::GameObject& gridObject = rt.CreateObject("Grid");
        gridObject.SetParent(&root);
        gridObject.AddComponent<topout::CustomGrid>();
        engine::GameObject& nodeObject = rt.CreateObject("Node");
        nodeObject.SetParent(&root);
        node = &nodeObject.AddComponent<topout::EditorNode>();
        node->editorData = &data;
        node->holdObjects = &holds;
        node->projectDir = dir.path().string();
        // The array is indexed by hold code: entry 0 is empty, entry 1 makes an object, and a code
        // such as 9 lies past the end.
        holds.holdObjectArray = {{}, [](engine::Runtime& r) { return &r.CreateObject("hold"); }};
    }
    // Objects already destroyed are left out, because a replaced route object may still be listed
    // among the children.
    int Children(const std::string& name) {
        int n = 0;
        for (engine::Transform* t : rt.Find("RouteHolder")->transform().children())
            n += t->gameObject().name == name && !t->gameObject().destroyed();
        return n;
    }
};

TEST_F(EditorNodeTest, SavingTwiceLeavesOneRouteObjectWithItsHolds) {
    Build(true);
    // Saving has to replace the earlier route object of this name. A search through the whole
    // scene could find the editor's own grid instead.
    data.routeID = "Grid"; // the name of an unrelated object
    data.PickHold(1, 1);
    data.selectedHoldType = 1;
    data.UpdateHold();
    data.PickHold(2, 1);
    data.selectedHoldType = 9; // no hold object for this code
    data.UpdateHold();
    node->ShowGrid();
    EXPECT_EQ(*node->customGrid->holdPositions.At(1, 1), 1);
    ASSERT_TRUE(node->SaveHolds()) << node->problem;
    // The second save must take the place of the first route object, not add another beside it.
    ASSERT_TRUE(node->SaveHolds()) << node->problem;
    // Runs one frame so that the objects removed by the second save can go before the children are
    // counted.
    rt.Frame(1.0 / 60);
    EXPECT_EQ(Children("Grid"), 1);
    engine::GameObject* route = nullptr;
    for (engine::Transform* t : rt.Find("RouteHolder")->transform().children())
        if (!t->gameObject().destroyed()) route = &t->gameObject();
    ASSERT_NE(route, nullptr);
    // Two cells were painted, but only code 1 has an object to make, so there is one child,
    // standing at its cell's coordinates.
    ASSERT_EQ(route->transform().children().size(), 1u);
    EXPECT_EQ(route->transform().children()[0]->position(), engine::Vector3(1, 1, 0));
    EXPECT_FALSE(rt.Find("Node")->destroyed()) << "the editor's own grid object is left alone";
    EXPECT_NE(rt.Find("Grid")->GetComponent<topout::CustomGrid>(), nullptr);
}

TEST_F(EditorNodeTest, WithoutARouteHolderNothingIsWritten) {
    Build(false);
    Lines log;
    EXPECT_FALSE(node->SaveHolds());
    EXPECT_TRUE(log.Has("No route holder found"));
    // The missing holder stops the save before any file is written, so not even the folder
    // appears.
    EXPECT_FALSE(std::filesystem::exists(dir / "Assets"));
}

} // namespace

namespace {

// The editor's keys and buttons, on a bare scene: edits re-solve at once, saving and
// play-testing write the project first.
TEST(RouteEditorController, EditsShowTheVerdictAtOnceAndPlayTestsASavedRoute) {
    TempDir dir;
    engine::Runtime rt;
    topout::RouteEditorData data;
    data.selectedDimensions = {3, 5};
    data.CreateNewRoute();
    data.routeID = "ladder";
    topout::EditorLaunch launch;
    std::vector<std::string> played;
    std::string refusal;
    // Records each launch and answers with `refusal`: an empty text accepts the route, anything
    // else refuses it with that text as the problem.
    launch.playTest = [&](const std::string& id, bool jumps, std::string& problem) {
        played.push_back(id + (jumps ? " with jumps" : ""));
        problem = refusal;
        return refusal.empty();
    };
    // Held by pointer so that it can be ended halfway through the test, once everything is wired
    // up.
    auto batch = std::make_unique<engine::Runtime::Batch>(rt);
    engine::GameObject& root = rt.CreateObject("Editor");
    rt.CreateObject("RouteHolder");
    engine::GameObject& object = rt.CreateObject("EditorNode");
    object.SetParent(&root);
    rt.CreateObject("Grid").SetParent(&root);
    rt.Find("Grid")->AddComponent<topout::CustomGrid>();
    auto& node = object.AddComponent<topout::EditorNode>();
    node.editorData = &data;
    node.projectDir = dir.path().string();
    auto& editor = object.AddComponent<topout::RouteEditorController>();
    editor.editorData = &data;
    editor.node = &node;
    editor.launch = &launch;
    editor.rules = topout::SolverRules::From(topout::ClimbingTuning{}, climb_test::StandardMapping(), false);
    editor.catalogue.areas = {{"Alpine", "Alpine", 0}, {"IslandSpikes", "Island Spikes", 14}};
    auto& status = rt.CreateObject("Status").AddComponent<engine::Text>();
    editor.statusText = &status;
    batch.reset(); // the node finds the route holder and the grid

    // From a start on the second row (the feet's row under it) to the top.
    const int codes[] = {7, 4, 5, 6};
    for (int y = 0; y < 4; ++y) {
        editor.Select(1, y + 1);
        editor.SetCode(codes[y]);
    }
    EXPECT_EQ(editor.verdict.Verdict(), "optimum 5");
    // The goals are the optimum plus 4, 2 and 0, so an optimum of 5 gives 9, 7 and 5.
    EXPECT_EQ(editor.suggestedGoals, (std::vector<int>{9, 7, 5}));
    editor.ToggleLock(3); // the top hold, from below
    // Entry 13 is the picked cell (1, 4) at width 3: 4 * 3 + 1. Side 3 is the last digit, and
    // locking it closes the only way up to the top.
    EXPECT_EQ(data.currentHoldsData->lockArrayFlat[13], "0001");
    EXPECT_FALSE(editor.verdict.solvable);
    editor.ToggleLock(3);
    // The same holds need two moves instead of five once jumps are allowed, so the change of area
    // alone must solve the route again.
    editor.CycleArea(); // Island Spikes: jumps open
    EXPECT_TRUE(editor.JumpsAllowed());
    EXPECT_EQ(editor.verdict.optimum, 2);

    // The name is typed: the digits type, they set no hold meanwhile.
    struct Typist : engine::Platform {
        std::string text;
        bool backspace = false, enter = false;
        // The text is sent once and cleared, while the two keys follow their flags on each poll
        // and stay down until the test lowers the flag.
        void PollInput(engine::Input& input, double) override {
            input.TypeText(text);
            for (std::pair<engine::Key, bool> key : {std::pair{engine::Key::Backspace, backspace}, {engine::Key::Return, enter}})
                input.SetKey(key.first, key.second);
            text.clear();
        }
        void Present(const engine::DrawList&, const engine::TextureStore&) override {}
    } typist;
    rt.SetPlatform(&typist);
    // An empty cell is picked on purpose: if the digits typed next reached the hold shortcuts, its
    // code would no longer be 0.
    editor.Select(0, 0);
    editor.ToggleNaming();
    typist.text = "Ladder 22";
    rt.Frame(1.0 / 60);
    typist.backspace = true;
    rt.Frame(1.0 / 60);
    // Backspace was down for a single frame and removes one character, which makes "Ladder 22"
    // into "Ladder 2". Return then ends the typing.
    typist.backspace = false;
    typist.enter = true;
    rt.Frame(1.0 / 60);
    // The typist is a local that goes away before the runtime does, so it is detached as soon as
    // the typing is done.
    rt.SetPlatform(nullptr);
    EXPECT_FALSE(editor.naming());
    EXPECT_EQ(data.currentRouteData->routeName, "Ladder 2");
    EXPECT_EQ(data.currentHoldsData->GetHoldType(0, 0), 0);

    // Island Spikes has jumps: so has the play-test's climb.
    editor.PlayTest();
    EXPECT_EQ(played, std::vector<std::string>{"ladder with jumps"});
    EXPECT_EQ(status.text, "back from climbing ladder");
    topout::RouteContent saved;
    std::string error;
    ASSERT_TRUE(topout::ParseRouteContent(ReadRaw(dir / "Assets/Levels/routes/ladder.json"), saved, error)) << error;
    // With jumps the optimum is 2, so the goals saved are 6, 4 and 2.
    EXPECT_EQ(saved.routeData.starMoves, (std::vector<int>{6, 4, 2})) << "saved with the suggested goals";
    EXPECT_EQ(saved.holdsData.routeID, "ladder");
    EXPECT_EQ(saved.routeData.routeName, "Ladder 2");

    // What the game says when it refuses is said here; a route it would refuse is not sent.
    refusal = "the route's file is broken";
    // The hook is still called and adds a second entry to `played`; it is the game that says no.
    editor.PlayTest();
    EXPECT_EQ(status.text, "the game refused ladder: the route's file is broken");
    // Code 4 replaces the only top hold. The route is still saved, but the count stays at 2
    // because the hook is not called for it.
    editor.Select(1, 4);
    editor.SetCode(4); // no top any more
    editor.PlayTest();
    EXPECT_EQ(played.size(), 2u);
    EXPECT_EQ(status.text, "saved ladder, but the game refuses it:\nholdsData.holdArrayFlat: no top hold (code 6)");

    // The window's close button, once the route is edited again: asked, not closed.
    editor.SetCode(6);
    launch.closeAsked = true;
    // The controller picks up the request during a frame and puts the question; it also tells the
    // launch record that there are unsaved edits.
    rt.Frame(1.0 / 60);
    EXPECT_TRUE(editor.asking());
    EXPECT_FALSE(launch.closing);
    EXPECT_TRUE(launch.unsavedEdits);
    editor.CancelClose();
    EXPECT_FALSE(editor.asking());
    // Cancelling has answered the first request, so the window asks again to reach the other
    // answer, which saves and only then allows the close.
    launch.closeAsked = true;
    rt.Frame(1.0 / 60);
    editor.SaveAndClose();
    EXPECT_TRUE(launch.closing);
    EXPECT_FALSE(editor.history().Unsaved());
}

} // namespace

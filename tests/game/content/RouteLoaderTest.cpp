/*
 * Runs the route loader inside a real engine runtime, over route files written to a temporary
 * content folder. The fixture writes the files, then creates the runtime with a persistent object
 * that holds the event manager, the content manager and a journal of events. A test sets the
 * chosen route on the shared climbing data first and loads the area scene after that, because the
 * choice is made while the scene comes up. It then reads the outcome from the climbing data, the
 * journal, the captured log and the active flags of the prepared geometry.
 */
#include "game/content/RouteLoader.h"
#include "game/content/ContentManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "game/content/ClimbingData.h"
#include "game/content/RouteToggler.h"
#include "game/core/EventManager.h"
#include "tests/engine/store/TempDir.h"
#include "tests/game/BusJournal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace topout {
namespace {

using flow_test::BusJournal;

// A route file of a 1 x 3 route (a hold, the start, the top) whose first hold tells the files apart. The nested "holds"
// of routeData is what an old authoring tool left behind; play must not see it.
std::string RouteFile(const std::string& id, int code, bool canTop) {
    // The code goes into the lowest cell, with the start and the top above it: code 2 gives the
    // holds 2, 7, 6. A result of 9, 9 or the id "stale" would mean that the nested block had been
    // read.
    return R"({"routeData":{"routeID":")" + id + R"(","dimensions":{"x":1,"y":3},"canTop":)" +
           (canTop ? "true" : "false") + R"(,"holds":{"routeID":"stale","holdArrayFlat":[9,9]}},)" +
           R"("holdsData":{"routeID":")" + id + R"(","holdArrayFlat":[)" + std::to_string(code) + ",7,6" +
           R"(],"lockArrayFlat":[],"dimensions":{"x":1,"y":3}}})";
}

class RouteLoaderTest : public ::testing::Test {
protected:
    // Declared before the runtime, and so destroyed after it: members go in reverse order.
    store_test::TempDir content;
    std::unique_ptr<engine::Runtime> rt;
    engine::ScopedLogCapture log;
    // The climbing data and the journal are fetched once in SetUp and stay in use over repeated
    // scene loads. The loader and the geometry belong to the scene, so their pointers are set anew
    // by each LoadArea.
    ClimbingData* climbing = nullptr;
    BusJournal* journal = nullptr;
    RouteLoader* loader = nullptr;
    std::vector<engine::GameObject*> geometry;

    void SetUp() override {
        store_test::WriteRaw(content / "routes/A.json", RouteFile("A", 1, true));
        store_test::WriteRaw(content / "routes/B.json", RouteFile("B", 2, false));
        store_test::WriteRaw(content / "routes/C.json", RouteFile("C", 3, true));
        // Cut off in the middle of the object, so that parsing fails.
        store_test::WriteRaw(content / "routes/broken.json", R"({"routeData":{"routeID":)");
        // The catalogue lists one route, which gives the tests a route with a display name and
        // others without one.
        store_test::WriteRaw(content / "metadataFile.json",
                             R"({"routes":[{"routeID":"broken","displayName":"Broken Ridge","moveGoals":[3,2,1]}],"areas":[]})");
        // Lists written as null, as some writers do for "no entries".
        store_test::WriteRaw(content / "routes/N.json",
                             R"({"routeData":{"routeID":"N","dimensions":{"x":1,"y":3},"starMoves":null},)"
                             R"("holdsData":{"routeID":"N","holdArrayFlat":[4,7,6],"lockArrayFlat":null,)"
                             R"("dimensions":{"x":1,"y":3}}})");
        engine::RuntimeOptions options;
        options.contentDir = content.path().string();
        rt = std::make_unique<engine::Runtime>(options);

        engine::GameObject& persistent = rt->CreateObject("Persistent");
        persistent.AddComponent<EventManager>();
        persistent.AddComponent<ContentManager>();
        journal = &persistent.AddComponent<BusJournal>();
        // Following all three events in one journal lets a test compare their order as well as
        // their presence.
        journal->Follow(
            {EventManager::ROUTE_STARTED, EventManager::SCENE_CHANGE_COMPLETE, EventManager::POPUP_MESSAGE});
        // Keeps the event manager and the journal alive when a scene is loaded, so events sent
        // during the load are recorded.
        rt->DontDestroyOnLoad(persistent);
        climbing = &rt->Asset<ClimbingData>("climbing");
    }

    // An area scene with a route loader over `ids` and the prepared geometry of A, B and C.
    void LoadArea(const std::vector<std::string>& files) {
        // The scene function keeps its own copy of the list, as it may run after the argument is
        // gone. Entries have no extension: "routes/A" stands for routes/A.json.
        rt->RegisterScene("Cliffs", [this, files](engine::Runtime& r) {
            engine::GameObject& manager = r.CreateObject("SceneManager");
            loader = &manager.AddComponent<RouteLoader>();
            loader->routeFiles = files;
            loader->climbingData = climbing;
            auto& toggler = manager.AddComponent<RouteToggler>();
            toggler.climbingData = climbing;
            engine::GameObject& holder = r.CreateObject("RouteHolder");
            toggler.routeHolder = holder.ref();
            geometry.clear();
            // The geometry is matched to a route by object name. "Unused" has no route file, so it
            // shows that geometry outside the list is hidden too once a route starts.
            for (const char* id : {"A", "B", "C", "Unused"}) {
                engine::GameObject& g = r.CreateObject(id);
                g.SetParent(&holder);
                geometry.push_back(&g);
            }
        });
        rt->LoadScene("Cliffs");
        // The tests look at the scene after one frame has run.
        rt->Frame(1.0 / 60);
    }

    // One flag per object in creation order: A, B, C, Unused.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (engine::GameObject* g : geometry)
            shown.push_back(g->activeSelf());
        return shown;
    }
};

TEST_F(RouteLoaderTest, TheChosenRouteIsPlayedWithTheHoldsOfItsOwnFile) {
    climbing->nextRouteName = "B";
    LoadArea({"routes/A", "routes/B", "routes/C"});
    EXPECT_EQ(loader->routeIndex, 1);
    ASSERT_TRUE(climbing->routeRuntime);
    // Both pointers must lead to the same object: the route being played is the loaded entry
    // itself, not a copy of it.
    EXPECT_EQ(climbing->routeRuntime, loader->allRoutes.routes[1]);
    EXPECT_EQ(climbing->routeRuntime->routeID, "B");
    EXPECT_EQ(climbing->routeRuntime->holds.routeID, "B");
    EXPECT_EQ(climbing->routeRuntime->holds.holdArrayFlat, (std::vector<int>{2, 7, 6}));
    EXPECT_TRUE(log.sink.Contains("Route B can be topped: False"));
    EXPECT_EQ(journal->entries,
              (std::vector<std::string>{"ROUTE_STARTED:B", "SCENE_CHANGE_COMPLETE:Cliffs"}));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(RouteLoaderTest, WithoutAChosenOrKnownRouteTheFirstRouteIsPlayed) {
    // No choice, an id that is not in the list, and the right letter in the wrong case: ids are
    // compared case-sensitively, so "a" does not find "A".
    for (const char* next : {"", "Z", "a"}) {
        SCOPED_TRACE(next);
        climbing->nextRouteName = next;
        // The journal outlives the scene, so without this the first entry would still be that of
        // the previous pass.
        journal->entries.clear();
        LoadArea({"routes/A", "routes/B", "routes/C"});
        EXPECT_EQ(loader->routeIndex, 0);
        ASSERT_TRUE(climbing->routeRuntime);
        EXPECT_EQ(climbing->routeRuntime->routeID, "A");
        EXPECT_EQ(climbing->routeRuntime->holds.holdArrayFlat, (std::vector<int>{1, 7, 6}));
        EXPECT_EQ(journal->entries.front(), "ROUTE_STARTED:A");
        EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
    }
    // Covers all three passes, as the log is not cleared between them. The line about topping
    // belongs to a chosen route; A is merely the fallback here, although its file says it can be
    // topped.
    EXPECT_FALSE(log.sink.Contains("Route A can be topped: True"));
}

TEST_F(RouteLoaderTest, MissingAndBrokenFilesAreOneLineEachAndSkipped) {
    climbing->nextRouteName = "C";
    LoadArea({"routes/missing", "routes/A", "routes/broken", "routes/C"});
    // Two of the four files load, and the index counts the loaded routes: C is fourth in the list
    // but has index 1. The holds list must stay the same length as the routes.
    ASSERT_EQ(loader->allRoutes.routes.size(), 2u);
    ASSERT_EQ(loader->allRoutes.holds.size(), 2u);
    EXPECT_EQ(loader->routeIndex, 1);
    EXPECT_EQ(climbing->routeRuntime->holds.holdArrayFlat, (std::vector<int>{3, 7, 6}));
    EXPECT_TRUE(log.sink.Contains("RouteLoader: skipped routes/missing.json: not found"));
    int brokenLines = 0;
    for (const auto& line : log.sink.Lines())
        brokenLines += line.text.rfind("RouteLoader: skipped routes/broken.json: ", 0) == 0;
    EXPECT_EQ(brokenLines, 1);
    EXPECT_TRUE(log.sink.Contains("Route C can be topped: True"));
}

TEST_F(RouteLoaderTest, ARouteFileWithNullListsIsPlayedWhenChosen) {
    climbing->nextRouteName = "N";
    LoadArea({"routes/A", "routes/N"});
    ASSERT_TRUE(climbing->routeRuntime);
    EXPECT_EQ(climbing->routeRuntime->routeID, "N");
    EXPECT_EQ(climbing->routeRuntime->holds.holdArrayFlat, (std::vector<int>{4, 7, 6}));
    EXPECT_TRUE(climbing->routeRuntime->holds.lockArrayFlat.empty());
    EXPECT_EQ(journal->entries.front(), "ROUTE_STARTED:N");
}

// Another route in its place would be a climb nobody chose, and its progress would be recorded.
TEST_F(RouteLoaderTest, AChosenRouteThatCannotBeReadIsNotReplacedByAnother) {
    struct Case {
        const char* chosen;
        const char* shown;  // the catalogue's name when it has one
        const char* problem;
    };
    const Case cases[] = {
        {"broken", "Broken Ridge", "routes/broken.json: "},
        {"missing", "missing", "routes/missing.json: not found"},
        // Played, it would start on one width and climb on another.
        {"garbled", "garbled", "routes/garbled.json: holdsData.dimensions: 2 x 3 differs from routeData.dimensions 1 x 3"}};
    std::string garbled = RouteFile("garbled", 1, true);
    // The last "x":1 in the text is the one in the dimensions of holdsData, so that section
    // becomes 2 wide while routeData stays 1 wide. The file still parses and fails in the content
    // check.
    garbled.replace(garbled.rfind(R"("x":1)"), 5, R"("x":2)");
    store_test::WriteRaw(content / "routes/garbled.json", garbled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // A route left over from an earlier climb must be cleared, or it would pass for the chosen
        // one.
        climbing->routeRuntime = std::make_shared<RouteRuntime>();
        climbing->routeRuntime->routeID = "from the last climb";
        climbing->nextRouteName = c.chosen;
        journal->entries.clear();
        log.sink.Clear();
        LoadArea({"routes/A", "routes/missing", "routes/broken", "routes/garbled", "routes/C"});
        EXPECT_FALSE(climbing->routeRuntime);
        // The player gets a message in place of ROUTE_STARTED, and the scene change is still
        // announced after it.
        EXPECT_EQ(journal->entries,
                  (std::vector<std::string>{std::string("MESSAGE:") + c.shown +
                                                " cannot be played: its route file cannot be read",
                                            "SCENE_CHANGE_COMPLETE:Cliffs"}));
        int errors = 0;
        for (const auto& line : log.sink.Lines()) {
            // Each pass has three unreadable files in its list but expects one error. The two that
            // were not chosen must therefore be logged at another level.
            if (line.level != engine::LogLevel::Error) continue;
            ++errors;
            EXPECT_EQ(line.text.rfind(std::string("route ") + c.chosen + " cannot be played: " + c.problem, 0), 0u)
                << line.text;
        }
        EXPECT_EQ(errors, 1);
        // With no route started, the geometry keeps the active state it was created with.
        EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true}));
    }
}

// Unlike a chosen route whose file fails, an empty list brings no message, even though a route was
// chosen.
TEST_F(RouteLoaderTest, ASceneWithoutRoutesStartsNothingButStillAnnouncesItself) {
    climbing->nextRouteName = "A";
    LoadArea({});
    EXPECT_FALSE(climbing->routeRuntime);
    EXPECT_EQ(journal->entries, (std::vector<std::string>{"SCENE_CHANGE_COMPLETE:Cliffs"}));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(RouteLoaderTest, RouteIdsThatCouldLeaveTheRoutesFolderAreRefused) {
    engine::GameObject& o = rt->CreateObject("Loader");
    // Made inactive before the loader is added, and no frame is run, so AddRouteFile is tested by
    // itself.
    o.SetActive(false);
    RouteLoader& l = o.AddComponent<RouteLoader>();
    EXPECT_TRUE(l.AddRouteFile("right_left_right"));
    for (const char* bad : {"../saveGameJson", "a/b", "a\\b", "..", ""})
        EXPECT_FALSE(l.AddRouteFile(bad)) << bad;
    // The accepted id is stored with the folder in front and no extension, the form LoadArea uses.
    // The five refused ids must leave no entry behind.
    EXPECT_EQ(l.routeFiles, (std::vector<std::string>{"routes/right_left_right"}));
    EXPECT_TRUE(
        log.sink.Contains(R"(RouteLoader: refused route id "a/b": it holds a path separator or "..")"));
    EXPECT_TRUE(log.sink.Contains("RouteLoader: refused an empty route id"));
}

} // namespace
} // namespace topout

/*
 * Exercises the content manager's static queries against catalogues written to a temporary content
 * folder. The shared fixture starts a runtime on one six-route catalogue. Tests that need other
 * data overwrite metadataFile.json, clear the log and call LoadContent again, so that the lines
 * they compare come from the reload alone. Route files are read through ReadRouteFile, which
 * reports failure by its result and a problem text, while messages for the player are looked up in
 * the journal. The last two tests build a runtime by hand, because they need the manager or its
 * catalogue to be absent.
 */
#include "tests/game/content/ContentWorld.h"

namespace topout {
namespace {

using content_test::ContentWorld;

// Routes of one area listed against their alphabetical order; one route names no area.
constexpr const char* kCatalogue = R"({
  "routes": [
    {"routeID": "right_left_right", "sceneID": "Alpine", "displayName": "Right Left Right", "moveGoals": [9, 8, 7]},
    {"routeID": "B", "sceneID": "AutumnLake", "displayName": "Bee", "moveGoals": [9, 8, 7]},
    {"routeID": "A", "sceneID": "AutumnLake", "displayName": "Ay", "moveGoals": [9, 8, 7]},
    {"routeID": "C", "sceneID": "AutumnLake", "displayName": "Cee", "moveGoals": [9, 8, 7]},
    {"routeID": "D", "sceneID": "AutumnLake", "displayName": "Dee", "moveGoals": [9, 8, 7]},
    {"routeID": "stray", "sceneID": "Atlantis", "displayName": "Stray", "moveGoals": [9, 8, 7]}
  ],
  "areas": [
    {"sceneID": "Alpine", "displayName": "The Alps", "unlockPoints": 0},
    {"sceneID": "AutumnLake", "displayName": "Autumn Lake", "unlockPoints": 3}
  ]
})";

// Keeps list order, so one comparison checks both which routes an area holds and how they are
// sorted.
std::vector<std::string> Ids(const std::vector<RouteMetadata>& routes) {
    std::vector<std::string> ids;
    for (const RouteMetadata& r : routes)
        ids.push_back(r.routeID);
    return ids;
}

class ContentManagerTest : public ContentWorld {
protected:
    // Start writes the catalogue before it creates the runtime and then runs a frame, so the
    // manager has already loaded it when a test body begins.
    void SetUp() override { Start(kCatalogue); }
    // A null result becomes "(none)", so a missing next route can stand in a table of expected
    // texts and is never dereferenced.
    static std::string Next(const std::string& id) {
        const RouteMetadata* next = ContentManager::GetNextRoute(id);
        return next ? next->routeID : "(none)";
    }
};

TEST_F(ContentManagerTest, StartLoadsTheCatalogueAndGroupsRoutesInCatalogueOrder) {
    // AutumnLake is current although Alpine is listed first and needs no points, so the current
    // area is not simply the catalogue's first entry.
    EXPECT_EQ(ContentManager::instance()->currentArea, "AutumnLake");
    // Only declared areas count: the route that names Atlantis does not bring an area of that name
    // into being.
    EXPECT_EQ(ContentManager::GetAreaIds(), (std::vector<std::string>{"Alpine", "AutumnLake"}));
    const std::vector<RouteMetadata>* lake = ContentManager::GetRoutesForArea("AutumnLake");
    ASSERT_NE(lake, nullptr);
    EXPECT_EQ(Ids(*lake), (std::vector<std::string>{"B", "A", "C", "D"}));
    // Compares addresses: two calls must give the same vector.
    EXPECT_EQ(lake, ContentManager::GetRoutesForArea("AutumnLake")) << "the list itself, not a copy";

    // A route whose area does not exist is still found, but in no list.
    ASSERT_NE(ContentManager::GetRoute("stray"), nullptr);
    // The answer is the sceneID the route itself carries, given even though no such area exists.
    // Code that goes on to look the area up must expect null.
    EXPECT_EQ(ContentManager::GetAreaNameForRoute("stray"), "Atlantis");
    EXPECT_EQ(ContentManager::GetRoutesForArea("Atlantis"), nullptr);
    EXPECT_EQ(Next("stray"), "(none)");
}

TEST_F(ContentManagerTest, LookUpsCompareIdentifiersExactly) {
    ASSERT_NE(ContentManager::GetArea("Alpine"), nullptr);
    EXPECT_EQ(ContentManager::GetArea("Alpine")->displayName, "The Alps");
    EXPECT_EQ(ContentManager::GetAreaNameForRoute("right_left_right"), "Alpine")
        << "the identifier, not the name";
    // Differs from a known identifier only in the case of one letter, which is enough to miss.
    EXPECT_EQ(ContentManager::GetArea("alpine"), nullptr);
    EXPECT_EQ(ContentManager::GetRoutesForArea("alpine"), nullptr);
    EXPECT_EQ(ContentManager::GetRoute("a"), nullptr);
    EXPECT_EQ(ContentManager::GetAreaNameForRoute("a"), std::nullopt);
    // The text searched for is how the complaint about an absent manager begins. The manager is
    // present here, so a failed look-up must stay quiet.
    EXPECT_FALSE(content_test::Mentions(log.sink, "There needs to be"))
        << "an unknown identifier is not an error";
}

// The search runs forward from the given route through its area's list, here B, A, C, D, and takes
// the first route with fewer than three stars. A route without a record counts as having none.
TEST_F(ContentManagerTest, NextRouteSkipsThreeStarRoutesAndStaysInTheArea) {
    struct Case {
        std::vector<std::pair<std::string, int>> stars;
        std::string from, next;
    };
    // From B with A at three stars, A is passed over and C is the answer. With A, C and D all at
    // three, nothing is left after B, although B itself has no stars in that case. An empty
    // identifier gives right_left_right even though it has its three stars, so that answer does
    // not pass through the star filter.
    const Case cases[] = {
        {{{"A", 3}, {"B", 3}, {"D", 1}}, "B", "C"}, // A skipped: three stars
        {{{"A", 3}, {"B", 3}, {"D", 1}}, "C", "D"}, // C has no record; D is under three
        {{{"A", 3}, {"B", 3}, {"D", 1}}, "D", "(none)"},
        {{{"A", 3}, {"C", 3}, {"D", 3}}, "B", "(none)"}, // never wraps back to B's area start
        {{{"right_left_right", 3}}, "", "right_left_right"},
        {{}, "unknown", "(none)"},
        {{}, "right_left_right", "(none)"}, // last of its area; never moves on to another area
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("after '" + c.from + "'");
        // The cases share one manager, so stars set by the case before would otherwise carry over.
        // They are put straight into the record, without playing any climbs.
        progress().levelStars.Clear();
        for (const auto& [id, stars] : c.stars)
            progress().levelStars.Set(id, stars);
        EXPECT_EQ(Next(c.from), c.next);
    }
}

// One wrong value rejects the whole file: the second goal is a text, and the well-formed Alpine
// entry goes down with it.
TEST_F(ContentManagerTest, ABrokenCatalogueCostsOneLineAndLeavesNoAreas) {
    store_test::WriteRaw(
        contentDir + "/metadataFile.json",
        R"({"routes":[{"routeID":"x","moveGoals":[1,"two"]}],"areas":[{"sceneID":"Alpine"}]})");
    // Drops whatever the start of the fixture logged, so that the count below covers the reload
    // only.
    log.sink.Clear();
    ContentManager::LoadContent();
    // Asserted rather than expected, because the next check indexes the first line.
    ASSERT_EQ(log.sink.Lines().size(), 1u);
    EXPECT_EQ(log.sink.Lines()[0].text, "ContentManager: metadataFile.json: routes[0].moveGoals[1]: expected a "
                                        "number; there are no areas or routes");
    EXPECT_TRUE(ContentManager::GetAreaIds().empty());
    EXPECT_TRUE(journal->Has("MESSAGE:The list of routes could not be read; there are no routes to climb"));
    EXPECT_EQ(ContentManager::GetRoute("x"), nullptr);
    // Alpine had a list in the catalogue loaded at the start, so null here also shows that a
    // failed reload does not fall back on the earlier content.
    EXPECT_EQ(ContentManager::GetRoutesForArea("Alpine"), nullptr);
}

// Route identifiers are unique over the whole catalogue, not per area. The first A belongs to
// Alpine and wins over the one in AutumnLake, and the second B loses to its twin in the same area.
// Route S names a refused area, which earns it no warning of its own.
TEST_F(ContentManagerTest, AnAreaNamedLikeABuiltInSceneAndARepeatedRouteIdAreRefused) {
    store_test::WriteRaw(contentDir + "/metadataFile.json", R"({
      "routes": [
        {"routeID": "A", "sceneID": "Alpine", "displayName": "First", "moveGoals": [3, 2, 1]},
        {"routeID": "A", "sceneID": "AutumnLake", "displayName": "Second", "moveGoals": [3, 2, 1]},
        {"routeID": "B", "sceneID": "AutumnLake", "moveGoals": [3, 2, 1]},
        {"routeID": "B", "sceneID": "AutumnLake", "moveGoals": [3, 2, 1]},
        {"routeID": "S", "sceneID": "Start", "moveGoals": [3, 2, 1]}
      ],
      "areas": [{"sceneID": "Alpine"}, {"sceneID": "Start"}, {"sceneID": "AutumnLake"}, {"sceneID": "Island_Scene"}]
    })");
    // Must be set before the reload, since area names are compared with this list while the
    // catalogue loads.
    ContentManager::instance()->builtInScenes = {"Start", "Island_Scene"};
    log.sink.Clear();
    ContentManager::LoadContent();
    EXPECT_EQ(ContentManager::GetAreaIds(), (std::vector<std::string>{"Alpine", "AutumnLake"}));
    EXPECT_EQ(ContentManager::GetRoute("A")->displayName, "First");
    EXPECT_EQ(Ids(*ContentManager::GetRoutesForArea("AutumnLake")), (std::vector<std::string>{"B"}));
    std::vector<std::string> lines;
    for (const auto& line : log.sink.Lines()) {
        // Refusals are warnings, not errors: the rest of the catalogue stays usable.
        EXPECT_EQ(line.level, engine::LogLevel::Warning) << line.text;
        lines.push_back(line.text);
    }
    // Areas are judged before routes, whatever their order in the file, and each group is reported
    // in file order.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "ContentManager: area \"Start\" is refused: the game has a scene of its own by that name",
                         "ContentManager: area \"Island_Scene\" is refused: the game has a scene of its own by that name",
                         "ContentManager: route \"A\" of area \"AutumnLake\" is refused: area \"Alpine\" already has a "
                         "route of that id",
                         "ContentManager: route \"B\" of area \"AutumnLake\" is refused: area \"AutumnLake\" already has "
                         "a route of that id",
                     }));
}

// What `route check` refuses the game does not play: no stars beyond three, no threshold that
// no number of stars reaches, no id that leaves its folder.
TEST_F(ContentManagerTest, EntriesThatRouteCheckRefusesAreLeftOutWithAWarningEach) {
    // Gives a list of 1000 goals: the first "1" and 999 more from the loop. Each value is in
    // range, so only the count can be the reason for refusal.
    std::string thousand = "1";
    for (int i = 1; i < 1000; ++i) thousand += ",1";
    // The raw string is closed and reopened around the long list to splice it in.
    store_test::WriteRaw(contentDir + "/metadataFile.json", R"({
      "routes": [
        {"routeID": "good", "sceneID": "Alpine", "moveGoals": [9, 8, 7]},
        {"routeID": "many", "sceneID": "Alpine", "moveGoals": [)" + thousand + R"(]},
        {"routeID": "negative", "sceneID": "Alpine", "moveGoals": [9, 8, -7]},
        {"routeID": "../../x", "sceneID": "Alpine", "moveGoals": [9, 8, 7]}
      ],
      "areas": [{"sceneID": "Alpine"}, {"sceneID": "Far", "unlockPoints": 2147483647}]
    })");
    log.sink.Clear();
    ContentManager::LoadContent();
    EXPECT_EQ(ContentManager::GetAreaIds(), (std::vector<std::string>{"Alpine"}));
    EXPECT_EQ(Ids(*ContentManager::GetRoutesForArea("Alpine")), (std::vector<std::string>{"good"}));
    std::vector<std::string> lines;
    for (const auto& line : log.sink.Lines()) lines.push_back(line.text);
    // Each line names the field and the offending value. The index is zero-based, so moveGoals[2]
    // is the third goal, -7. Far is refused as an area because 2147483647 lies above the limit of
    // 99999.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "ContentManager: area \"Far\" is refused: unlockPoints: 2147483647, expected 0 to 99999",
                         "ContentManager: route \"many\" is refused: moveGoals: 1000 star goals, expected three",
                         "ContentManager: route \"negative\" is refused: moveGoals[2]: -7 moves, expected 1 to 99998",
                         "ContentManager: route \"../../x\" is refused: routeID: the id cannot name a route file",
                     }));
}

// GetRoute finds this route, but confirming it needs an area that exists. The player's message
// uses the display name "Stray", not the identifier.
TEST_F(ContentManagerTest, ARouteOfNoAreaCannotBeChosen) {
    EXPECT_FALSE(ContentManager::ConfirmRouteFile("stray"));
    EXPECT_TRUE(journal->Has("MESSAGE:Stray cannot be played: its area cannot be found"));
}

TEST_F(ContentManagerTest, ARouteFileThatNamesAnotherRouteIsRefused) {
    // The file name says A while both parts inside say other_route. The rest is well formed: a
    // grid of 1 by 3 has three cells, and the flat list has three entries.
    store_test::WriteRaw(contentDir + "/routes/A.json",
                         R"({"routeData": {"routeID": "other_route", "dimensions": {"x": 1, "y": 3}},
                             "holdsData": {"routeID": "other_route", "holdArrayFlat": [0, 7, 6],
                                           "dimensions": {"x": 1, "y": 3}}})");
    RouteContent content;
    std::string problem;
    EXPECT_FALSE(ContentManager::ReadRouteFile(rt->resources(), "A", content, problem));
    EXPECT_EQ(problem, "routes/A.json: the route file names the route 'other_route'");
}

// Covers repeated reads of one path: an unchanged file must give equal content, and a rewrite must
// be noticed within the same run.
TEST_F(ContentManagerTest, ARouteFileReadAgainIsTheSameAndARewrittenOneIsReadAfresh) {
    const std::string file = contentDir + "/routes/A.json";
    // Only the colour varies, and with one-digit colours the texts have equal length. A check for
    // changes that looked at file size alone would miss the rewrite below.
    const auto route = [](int color) {
        return R"({"routeData": {"routeID": "A", "holdColor": )" + std::to_string(color) +
               R"(, "dimensions": {"x": 1, "y": 3}}, "holdsData": {"routeID": "A", "holdArrayFlat": [0, 7, 6],
                  "lockArrayFlat": ["0000", "0000", "1000"], "dimensions": {"x": 1, "y": 3}}})";
    };
    const auto read = [&](RouteContent& out, std::string& problem) {
        return ContentManager::ReadRouteFile(rt->resources(), "A", out, problem);
    };
    store_test::WriteRaw(file, route(2));
    RouteContent first, again;
    std::string problem;
    ASSERT_TRUE(read(first, problem)) << problem;
    ASSERT_TRUE(read(again, problem)) << problem;
    EXPECT_EQ(again.routeData.holdColor, 2);
    EXPECT_EQ(again.holdsData.holdArrayFlat, first.holdsData.holdArrayFlat);
    EXPECT_EQ(again.holdsData.lockArrayFlat, (std::vector<std::string>{"0000", "0000", "1000"}));

    store_test::WriteRaw(file, route(3));
    RouteContent changed;
    ASSERT_TRUE(read(changed, problem)) << problem;
    EXPECT_EQ(changed.routeData.holdColor, 3);

    store_test::WriteRaw(file, R"({"holdsData": {"lockArrayFlat": [1]}})");
    // Starts from a good record, so that a read which filled in part of it before failing would
    // show.
    RouteContent kept = changed;
    EXPECT_FALSE(read(kept, problem));
    EXPECT_EQ(problem, "routes/A.json: holdsData.lockArrayFlat[0]: expected a text");
    EXPECT_EQ(kept.routeData.holdColor, 3) << "a failed read leaves the record as it was";
}

// One route is climbed outside the catalogue at a time: the player's own takes the day's place,
// and a broken one leaves whichever was set.
TEST_F(ContentManagerTest, OneRouteOutsideTheCatalogueAtATime) {
    using Outside = ContentManager::OutsideClimb;
    // The area is a parameter because OutsideClimbIn finds the climb by its entry's sceneID.
    const auto entry = [](const std::string& id, const std::string& area) {
        RouteMetadata route;
        route.routeID = id;
        route.sceneID = area;
        route.displayName = id;
        route.moveGoals = {9, 8, 7};
        return route;
    };
    // This content exists in memory only; no route file is written for the daily identifier. The
    // successful ReadRouteFile below must therefore be served from the climb that was set, and the
    // colour 4 proves it.
    RouteContent day;
    day.routeData.holdColor = 4;
    ContentManager::SetOutsideClimb({Outside::Kind::Daily, entry("daily-2027-01-03", "Alpine"), day, "TITLE_MENU",
                                     "LOCATION_MENU"});
    EXPECT_TRUE(ContentManager::IsDailyRoute("daily-2027-01-03"));
    EXPECT_FALSE(ContentManager::IsFreeClimb("daily-2027-01-03"));
    ASSERT_NE(ContentManager::OutsideClimbIn("Alpine"), nullptr);
    EXPECT_EQ(ContentManager::OutsideClimbIn("AutumnLake"), nullptr);
    RouteContent read;
    std::string problem;
    ASSERT_TRUE(ContentManager::ReadRouteFile(rt->resources(), "daily-2027-01-03", read, problem)) << problem;
    EXPECT_EQ(read.routeData.holdColor, 4);
    // Alpine still lists just right_left_right. An outside climb is found by identifier but never
    // joins an area's list, so menus built from these lists do not show it.
    EXPECT_EQ(ContentManager::GetRoutesForArea("Alpine")->size(), 1u) << "no area lists it";

    const std::string own = R"({"routeData": {"routeID": "mine", "dimensions": {"x": 1, "y": 3}},
        "holdsData": {"routeID": "mine", "holdArrayFlat": [0, 7, 6], "dimensions": {"x": 1, "y": 3}}})";
    // The free climb is handed over as text and has to be parsed, so unlike the daily one it can
    // fail and report a problem.
    ASSERT_TRUE(ContentManager::SetFreeClimb(entry("mine", "AutumnLake"), own, "YOUR_ROUTES_MENU", problem)) << problem;
    EXPECT_FALSE(ContentManager::IsDailyRoute("daily-2027-01-03")) << "the free climb took its place";
    EXPECT_EQ(ContentManager::GetRoute("daily-2027-01-03"), nullptr);
    EXPECT_EQ(ContentManager::OutsideClimbIn("Alpine"), nullptr);
    EXPECT_TRUE(ContentManager::IsFreeClimb("mine"));
    const Outside* climb = ContentManager::GetOutsideClimb("mine");
    ASSERT_NE(climb, nullptr);
    // SetFreeClimb takes a single page and uses it both for going back and for going on.
    EXPECT_EQ(climb->backPage, "YOUR_ROUTES_MENU");
    EXPECT_EQ(climb->nextPage, "YOUR_ROUTES_MENU");
    // GetRoute gives the address of the climb's own entry, so the pointer concerns a record that
    // the next climb to be set replaces.
    EXPECT_EQ(&climb->entry, ContentManager::GetRoute("mine"));

    // The text is parsed before anything is replaced, so "mine" stays in place. The problem is
    // named after routes/broken.json, as for a route read from disk, though no such file was
    // written.
    EXPECT_FALSE(ContentManager::SetFreeClimb(entry("broken", "Alpine"), "{", "YOUR_ROUTES_MENU", problem));
    EXPECT_TRUE(problem.starts_with("routes/broken.json: ")) << problem;
    EXPECT_TRUE(ContentManager::IsFreeClimb("mine")) << "a route that cannot be read takes nobody's place";
    EXPECT_FALSE(ContentManager::IsFreeClimb("broken"));
}

// No manager component is created here. Each query logs the complaint once and returns its empty
// answer, hence three lines for three calls.
TEST(ContentManagerAbsent, QueriesLogTheMissingManagerAndGiveNothing) {
    engine::Runtime rt;
    engine::ScopedLogCapture log;
    EXPECT_EQ(ContentManager::GetRoute("A"), nullptr);
    EXPECT_TRUE(ContentManager::GetAreaIds().empty());
    EXPECT_EQ(ContentManager::GetRoutesForArea("Alpine"), nullptr);
    EXPECT_EQ(log.sink.Count("There needs to be one active ContentManager in the scene."), 3);
}

TEST(ContentManagerAbsent, AMissingCatalogueIsOneLine) {
    store_test::TempDir tmp;
    engine::RuntimeOptions options;
    // This folder is never created, so the catalogue cannot be found.
    options.contentDir = tmp / "empty";
    engine::Runtime rt(options);
    // Capture begins once the runtime exists, so the single line allowed below comes from the
    // components and their first frame.
    engine::ScopedLogCapture log;
    engine::GameObject& content = rt.CreateObject("Content");
    content.AddComponent<EventManager>();  // the player is told through it
    content.AddComponent<ContentManager>();
    // Components start in a frame, and it is then that the manager looks for its catalogue.
    rt.Frame(1.0 / 60);
    EXPECT_EQ(log.sink.Lines().size(), 1u);
    EXPECT_TRUE(log.sink.Contains("ContentManager: metadataFile.json: not found; there are no areas or routes"));
    EXPECT_TRUE(ContentManager::GetAreaIds().empty());
}

} // namespace
} // namespace topout

// The choosing pages as the game builds them: the title, the location carousel, the route list
// and the route card, driven through their controls and the bus on the real start scene.

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentManager.h"
#include "game/content/ProgressManager.h"
#include "game/core/EventManager.h"
#include "game/menus/choice/CarouselView.h"
#include "game/menus/choice/ChoiceFlow.h"
#include "game/menus/choice/LocationSelectionManager.h"
#include "game/menus/choice/Route.h"
#include "game/menus/choice/RouteSelectionManager.h"
#include "game/menus/choice/StarStyle.h"
#include "scenes/Scenes.h"
#include "tests/game/BusJournal.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using scenario_test::SaveEntry;
using scenario_test::SaveFileText;
using topout::EventManager;

// The journal writes these down in order as "KEY:payload", and many tests compare the whole list.
// A key added here puts new entries into those comparisons.
const std::vector<flow_test::BusKey> kFlowEvents = {EventManager::MENU_TRANSITION_STARTED, EventManager::SCENE_CHANGE_STARTED,
                                              EventManager::ENABLE_VISTA, EventManager::ROUTE_SELECTED,
                                              EventManager::AREA_SELECTED, EventManager::POPUP_MESSAGE};

// What the bus carries when a climb is started from a menu, in this order. TitlePlay also relies
// on its length of four to tell a started climb from an opened page.
const std::vector<std::string> kStartSequence(const std::string& route) {
    return {"MENU_TRANSITION_STARTED:GAME", "SCENE_CHANGE_STARTED:GAME", "ENABLE_VISTA:True", "ROUTE_SELECTED:" + route};
}

// A player who has done the tutorial and holds five stars, all in Alpine.
const std::vector<SaveEntry> kFiveStars = {{"right_left_right", 3, 1, 16, true, true},
                                           {"count_your_steps", 2, 2, 21, true, false}};

// Applies what a test queued at the input step of the next frame, as a device would.
class ScriptedInput : public engine::Platform {
public:
    // Holds one action at a time: setting it again before a frame has run replaces the earlier
    // one.
    std::function<void(engine::Input&)> next;
    // Cleared once it has run, so an action reaches the input in a single frame. A key set down
    // stays down until a later action lets it go.
    void PollInput(engine::Input& input, double) override {
        if (next) next(input);
        next = nullptr;
    }
    void Present(const engine::DrawList&, const engine::TextureStore&) override {}
};

// Boots the game's real start scene over a scratch data folder, with a scripted device for input
// and a journal on the bus. Boot or Start has to come first in a test: until then `rt` and
// `journal` are null and the helpers have nothing to look in.
class ChoicePages : public ::testing::Test {
protected:
    // The runtime was given the bare address of `device`, so it is detached before the members go.
    // The check covers a test that ends before booting.
    void TearDown() override {
        if (rt) rt->SetPlatform(nullptr);
    }

    // Boots the game on the packaged content with this save file (none when empty) and lets
    // the save be read.
    void Boot(const std::vector<SaveEntry>& save, bool withSave = true) {
        // The flag decides whether a file is written: with it set, an empty list still writes a
        // save file. It has to be on disk before Start, since the game reads it while booting.
        if (withSave) scenario_test::WriteFile(folder / "data" / "saveGameJson.json", SaveFileText(save));
        // Needed when no save was written, as the data folder would not exist yet; otherwise it
        // changes nothing.
        std::filesystem::create_directories(folder / "data");
        Start("");
    }

    // Boot comes through here with the packaged content; a test with a content folder of its own
    // writes its files first and calls this directly.
    void Start(const std::string& contentDir) {
        engine::RuntimeOptions options;
        options.dataDir = (folder / "data").string();
        options.contentDir = contentDir;
        options.assetsDir = TOPOUT_ASSETS_DIR;
        options.deterministicFiles = true;
        rt = std::make_unique<engine::Runtime>(options);
        rt->input.screenSize = {540, 960};
        rt->SetPlatform(&device);
        scenes::RegisterScenes(*rt);
        // Loaded at once, before the journal exists, so events posted while the scene is being
        // built are not in the entries.
        rt->LoadSceneNow(scenes::kStartScene);
        engine::GameObject& watcher = rt->CreateObject("Journal");
        // Starting a climb goes on to load another scene; the journal has to outlive that for
        // tests that keep reading it afterwards.
        rt->DontDestroyOnLoad(watcher);
        journal = &watcher.AddComponent<flow_test::BusJournal>();
        journal->Follow(kFlowEvents);
        Run(0.1);
    }

    // One frame with this done to the input first.
    void Frame(std::function<void(engine::Input&)> input) {
        device.next = std::move(input);
        Run(1.0 / 60);
    }

    // The small tolerance keeps rounding in the summed steps from adding a frame: Run(1.0 / 60) is
    // exactly one frame and Run(0.1) is six.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
            rt->Frame(1.0 / 60);
    }

    // Looks by name alone, across pages. For a button whose name may occur on more than one page,
    // such as a Back or Play button, use Control, which searches below one page.
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* object = rt->Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    // Calls the button directly, without a pointer or a frame. What it posts is in the journal on
    // return, which is why tests compare entries right after it.
    void Press(const std::string& name) { Object(name).GetComponent<engine::Button>()->Press(); }
    std::string TextOf(const std::string& name) { return Object(name).GetComponentInChildren<engine::Text>()->text; }
    // Looks at direct children, not deeper, so it can tell apart several texts on one card where
    // TextOf would give just one of them.
    std::string ChildText(const std::string& object, const std::string& child) {
        for (engine::Transform* t : Object(object).transform().children())
            if (t->gameObject().name == child) return t->gameObject().GetComponent<engine::Text>()->text;
        ADD_FAILURE() << object << " has no " << child;
        return "";
    }
    bool Usable(const std::string& page) { return topout::choice_flow::Usable(Object(page)); }
    // Calls a page up and lets its transition complete.
    void Open(const std::string& page) {
        // This posts a followed event, so the journal gains an entry for the page. Tests that
        // compare the whole list clear it after opening a page.
        EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, page);
        Run(0.6);
    }
    // Down and up go in separate frames, so the game sees a press and then a release. A call
    // therefore also moves time on by two frames.
    void Key(engine::Key key) {
        Frame([key](engine::Input& in) { in.SetKey(key, true); });
        Frame([key](engine::Input& in) { in.SetKey(key, false); });
    }
    // The control of that name on that page.
    engine::Button& Control(const std::string& page, const std::string& name) {
        // Walks the page's tree with an explicit stack. An object with the right name but no
        // button is passed over and its children are still searched. Later siblings are taken
        // first, so of two matches side by side the last one is returned.
        std::vector<engine::GameObject*> open{&Object(page)};
        while (!open.empty()) {
            engine::GameObject* o = open.back();
            open.pop_back();
            if (o->name == name)
                if (auto* button = o->GetComponent<engine::Button>()) return *button;
            for (engine::Transform* child : o->transform().children()) open.push_back(&child->gameObject());
        }
        ADD_FAILURE() << page << " has no " << name;
        // Gives the function something to return after the failure is recorded, so the test ends
        // with a message naming the page and control instead of following a null pointer.
        static engine::Button none;
        return none;
    }

    // Members are destroyed from the last to the first, so the runtime goes before the device it
    // was polling and before the folder holding its files. Keep `rt` below both.
    scenario_test::ScratchFolder folder;
    ScriptedInput device;
    std::unique_ptr<engine::Runtime> rt;
    // Owned by the Journal object inside the runtime, so it is valid just as long as `rt` is.
    flow_test::BusJournal* journal = nullptr;
};

// What Play does, by what the save holds.
struct PlayCase {
    // Becomes part of the test's name, so it must be unique among the cases and made of letters,
    // digits and underscores.
    const char* name;
    std::vector<SaveEntry> save;
    // Tells a player with no save file from one whose file holds no routes.
    bool withSave;
    std::vector<std::string> events;
};

// GoogleTest finds this by argument type and prints the case's name in messages, where it would
// otherwise dump the struct's bytes. It has to stay in the namespace of PlayCase.
void PrintTo(const PlayCase& c, std::ostream* out) { *out << c.name; }

class TitlePlay : public ChoicePages, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(TitlePlay, StartsTheNextTutorialRouteOrOpensTheLocations) {
    const PlayCase& c = GetParam();
    Boot(c.save, c.withSave);
    ASSERT_TRUE(Usable("TITLE_MENU"));
    Press("playButton");
    EXPECT_EQ(journal->entries, c.events);
    EXPECT_FALSE(Usable("TITLE_MENU"));
    // Four events mean a climb was started, and then the area must be set as well, although the
    // player never picked one: both tutorial routes lie in Alpine. The case that opens the
    // locations posts one event and has no area to check.
    if (c.events.size() == 4) {
        EXPECT_EQ(topout::ContentManager::instance()->currentArea, "Alpine");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Saves, TitlePlay,
    ::testing::Values(PlayCase{"no_save", {}, false, kStartSequence("right_left_right")},
                      // The first route tried once, fallen off: the tutorial goes on after it.
                      PlayCase{"first_route_tried", {{"right_left_right", 0, 1, 99999, false, false}}, true,
                               kStartSequence("count_your_steps")},
                      PlayCase{"tutorial_done", kFiveStars, true, {"MENU_TRANSITION_STARTED:LOCATION_MENU"}}),
    [](const ::testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

TEST_F(ChoicePages, ReturnPressesPlayAndEscapeGoesBackToTheTitle) {
    Boot(kFiveStars);
    Key(engine::Key::Return);
    EXPECT_EQ(journal->entries, std::vector<std::string>{"MENU_TRANSITION_STARTED:LOCATION_MENU"});
    Run(0.6);
    ASSERT_TRUE(Usable("LOCATION_MENU"));
    // A click on Back and Escape in one frame: the page has left after the first and ignores the
    // second.
    Control("LOCATION_MENU", "backBtn").Press();
    // Back has already posted its transition by the time Escape arrives in the next frame, so a
    // page that still listened would post a second one and the count would be 2.
    Key(engine::Key::Escape);
    EXPECT_EQ(journal->Count("MENU_TRANSITION_STARTED:TITLE_MENU"), 1);
    Run(1.1);
    EXPECT_TRUE(Usable("TITLE_MENU"));
}

TEST_F(ChoicePages, TheCarouselShowsStarsAndLocksAndOnlyAnOpenAreaOpensItsRoutes) {
    Boot(kFiveStars);
    Open("LOCATION_MENU");
    // 3 stars from right_left_right and 2 from count_your_steps. Alpine's total of 24 below is its
    // eight routes at three stars each.
    EXPECT_EQ(TextOf("totalStarsTxt"), "5");
    EXPECT_EQ(ChildText("Area_Alpine", "Stats"), "5/24");
    // Locked at 6: the stars line is replaced, the picture darkened.
    EXPECT_EQ(ChildText("Area_AutumnLake", "Stats"), "Unlocks at 6 stars.");
    for (engine::Transform* t : Object("Area_AutumnLake").transform().children())
        if (t->gameObject().name == "Picture") {
            // The tint darkens the picture to a quarter while alpha stays 1, so a locked card is
            // dim but not see-through.
            const engine::Color tint = t->gameObject().GetComponent<engine::Image>()->color;
            EXPECT_FLOAT_EQ(tint.r, 0.25f);
            EXPECT_FLOAT_EQ(tint.a, 1);
        }

    // Opening the page left its own transition in the journal; without clearing it, the check that
    // a locked card posts nothing would fail.
    journal->entries.clear();
    Press("Area_AutumnLake");
    EXPECT_TRUE(journal->entries.empty());
    EXPECT_TRUE(Usable("LOCATION_MENU"));
    Press("Area_Alpine");
    EXPECT_EQ(journal->entries,
              (std::vector<std::string>{"MENU_TRANSITION_STARTED:ROUTE_MENU", "AREA_SELECTED:Alpine"}));
    EXPECT_FALSE(Usable("LOCATION_MENU"));
}

TEST_F(ChoicePages, TheCarouselIsBuiltOnceAndAgainWhenTheStarsGrow) {
    Boot(kFiveStars);
    Open("LOCATION_MENU");
    // The address stands for the card's identity: the same object after leaving and coming back
    // means the cards were kept, a different one means they were built anew.
    engine::GameObject* first = &Object("Area_Alpine");
    Open("TITLE_MENU");
    Open("LOCATION_MENU");
    EXPECT_EQ(&Object("Area_Alpine"), first);

    // Every area open now (the hidden unlock announces it as the stars grow).
    topout::ProgressManager::UnlockAll();
    // The progress is changed directly, so the test posts the update itself; the carousel rebuilds
    // in answer to it. The new total of 120 is five areas at 24 stars.
    EventManager::TriggerEvent(EventManager::PROGRESS_UPDATE);
    Run(0.1);
    EXPECT_NE(&Object("Area_Alpine"), first);
    EXPECT_EQ(TextOf("totalStarsTxt"), "120");
    EXPECT_EQ(ChildText("Area_AutumnLake", "Stats"), "24/24");
}

// Needs no runtime: the page is made bare and given its card positions. From 50 the cards at 0 and
// 100 are equally far and 100 wins; from 160 the distances are 160, 60 and 40, so 200 is taken.
// Step(-5) from 100 stops at the first card instead of running below it.
TEST(ChoiceCarousel, FindClosestPicksTheLaterOfTwoEqualDistances) {
    topout::LocationSelectionManager page;
    page.positions = {0, 100, 200};
    page.FindClosest(50, 0);
    EXPECT_EQ(page.newPos, 100);
    page.FindClosest(160, 0);
    EXPECT_EQ(page.newPos, 200);
    page.Step(-1);
    EXPECT_EQ(page.newPos, 100);
    page.Step(-5);
    EXPECT_EQ(page.newPos, 0);
}

TEST_F(ChoicePages, TheArrowsTheWheelAndADragStepTheCarouselCardByCard) {
    Boot(kFiveStars);
    Open("LOCATION_MENU");
    auto* page = Object("LOCATION_MENU").GetComponent<topout::LocationSelectionManager>();
    ASSERT_EQ(page->positions.size(), 5u);
    // The distance between neighbouring cards. Being above zero shows that the layout has spread
    // them; with every position at 0 the checks on the offset would say nothing.
    const float pitch = page->positions[1];
    ASSERT_GT(pitch, 0);
    // The first arrow gives the centred card the focus; the next one takes it, and the carousel,
    // to the card on its right.
    Key(engine::Key::Right);
    EXPECT_EQ(page->Aimed(), 0);
    Key(engine::Key::Right);
    EXPECT_EQ(page->Aimed(), 1);
    // Read straight after the key: the aim is already card 1, but the offset is still under half
    // way there, so the carousel glides and does not jump.
    const float glidingFrom = Object("Carousel").GetComponent<topout::CarouselView>()->scrollOffset().x;
    EXPECT_LT(glidingFrom, page->positions[1] * 0.5f);
    Frame([](engine::Input& in) { in.MouseWheel(-1); });
    EXPECT_EQ(page->Aimed(), 2);
    // From card 2 the second press reaches card 4, the last of five, and the third must leave the
    // aim there.
    for (int i = 0; i < 3; ++i)
        Key(engine::Key::Right);
    EXPECT_EQ(page->Aimed(), 4) << "the last card";
    // The carousel eases there and rests.
    Run(2);
    auto* carousel = Object("Carousel").GetComponent<topout::CarouselView>();
    EXPECT_NEAR(carousel->scrollOffset().x, page->positions[4], 1);

    // A short drag to the right (towards the first card) snaps back by one card once let go.
    const float x = 270, y = 480;
    // Pressed at x = 270, moved in five steps of 20 pixels, one a frame, and released at 370 where
    // the last move ended. The aim goes from card 4 to 3 at the release; the two seconds after it
    // are for the glide.
    Frame([=](engine::Input& in) { in.MouseButton(true, {x, y}); });
    for (int i = 1; i <= 5; ++i)
        Frame([=](engine::Input& in) { in.MouseMove({x + 20.0f * static_cast<float>(i), y}); });
    Frame([=](engine::Input& in) { in.MouseButton(false, {x + 100, y}); });
    EXPECT_EQ(page->Aimed(), 3);
    Run(2);
    EXPECT_NEAR(carousel->scrollOffset().x, page->positions[3], 1);
    EXPECT_FALSE(page->isDragging);
}

TEST_F(ChoicePages, RouteRowsShowGradeAndExactlyThreeStars) {
    Boot(kFiveStars);
    // The bus event alone fills the list; the page need not be on screen for its rows to be built.
    EventManager::TriggerEvent(EventManager::AREA_SELECTED, "Alpine");
    Run(0.1);
    EXPECT_EQ(topout::ContentManager::instance()->currentArea, "Alpine");
    struct Row {
        const char* route;
        const char* grade;
        int filled;
    };
    for (const Row& row : {Row{"Route_right_left_right", "V1", 3}, Row{"Route_count_your_steps", "V1", 2},
                           Row{"Route_gravity_is_real", "V3", 0}, Row{"Route_alpine_arete", "V4", 0}}) {
        auto* route = Object(row.route).GetComponent<topout::Route>();
        ASSERT_NE(route, nullptr) << row.route;
        EXPECT_EQ(route->gradeTextMesh->text, row.grade);
        const auto& stars = route->stars->transform().children();
        ASSERT_EQ(stars.size(), 3u) << row.route;
        for (int i = 0; i < 3; ++i) {
            const engine::Color c = stars[static_cast<size_t>(i)]->gameObject().GetComponent<engine::Image>()->color;
            // Compares two truths, so it checks filled and empty stars alike: with 2 filled, stars
            // 0 and 1 must have the filled colour and star 2 must not.
            EXPECT_EQ(c.a == topout::star_style::kFilled.a && c.r == topout::star_style::kFilled.r, i < row.filled)
                << row.route << " star " << i;
        }
    }
}

// The eight routes of the first area: a wide window shows every row whole; a tall one scrolls,
// with a sign at the list's foot until its last row is in view.
TEST_F(ChoicePages, AWideWindowShowsEveryRouteAndATallOneSaysTheListGoesOn) {
    Boot(kFiveStars);
    Open("ROUTE_MENU");
    EventManager::TriggerEvent(EventManager::AREA_SELECTED, "Alpine");
    Run(0.1);
    auto* page = Object("ROUTE_MENU").GetComponent<topout::RouteSelectionManager>();
    ASSERT_NE(page, nullptr);
    // A reference to the live children, so after each change of window size the same rows are
    // measured where the new layout has put them.
    const auto& rows = page->content->transform().children();
    ASSERT_EQ(rows.size(), 8u);
    // Counts the rows that nothing cuts off: the part left visible must be as tall as the row as
    // drawn, within half a pixel, and the row must lie between the screen's left and right edges.
    // The comparison adds 1 or 0 for each row.
    auto wholeInView = [&](engine::Vector2 screen) {
        int whole = 0;
        for (engine::Transform* row : rows) {
            const engine::UiBox drawn = row->gameObject().GetComponent<engine::RectTransform>()->ScreenRect(screen);
            const engine::UiBox seen = engine::VisibleScreenRect(row->gameObject(), screen);
            whole += !seen.Empty() && seen.size.y >= drawn.size.y - 0.5f && drawn.max().x <= screen.x && drawn.min.x >= 0;
        }
        return whole;
    };
    struct Case {
        engine::Vector2 screen;
        int columns;
        bool scrolls;
    };
    // Wide and tall sizes alternate, so the list has to go from two columns to one and back again
    // on the same page.
    for (const Case& c : {Case{{1920, 1080}, 2, false}, Case{{540, 960}, 1, true}, Case{{390, 844}, 1, true},
                          Case{{1280, 720}, 2, false}}) {
        rt->input.screenSize = c.screen;
        // The case before left the list at its end; the sign is expected at the top, so the list
        // goes back there first. Two frames then let the new size take effect.
        page->scroll->ScrollTo({0, 0});
        Run(2.0 / 60);
        const std::string size = std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y));
        EXPECT_EQ(page->columns(), c.columns) << size;
        EXPECT_EQ(wholeInView(c.screen) == 8, !c.scrolls) << size;
        EXPECT_EQ(page->scroll->moreSign->activeSelf(), c.scrolls) << size;
        // For a list that fits, this is no real move and the sign stays off; for a tall window it
        // brings the last row in, which must put the sign out.
        page->scroll->ScrollTo(page->scroll->MaxOffset());
        Run(2.0 / 60);
        EXPECT_FALSE(page->scroll->moreSign->activeSelf()) << size << ": the last row is in view";
    }
}

TEST_F(ChoicePages, StarsBeyondThreeFillThreeAndNoStarsFillNone) {
    Boot(kFiveStars);
    engine::GameObject& object = rt->CreateObject("Row");
    engine::GameObject& stars = rt->CreateObject("Stars");
    stars.SetParent(&object);
    auto& route = object.AddComponent<topout::Route>();
    route.stars = &stars;
    // Init adds three stars on each call and leaves earlier ones in place, so the two calls make
    // six children: the first three belong to "Five", cut down to three filled, and the last three
    // to "None".
    route.Init("Five", 4, 5);
    route.Init("None", 4, 0);
    const auto& made = stars.transform().children();
    ASSERT_EQ(made.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(made[i]->gameObject().GetComponent<engine::Image>()->color.a,
                  i < 3 ? topout::star_style::kFilled.a : topout::star_style::kEmpty.a);
}

TEST_F(ChoicePages, ARouteRowStartsTheClimbAndTheChosenRouteIsRemembered) {
    Boot(kFiveStars);
    Open("ROUTE_MENU");
    EventManager::TriggerEvent(EventManager::AREA_SELECTED, "Alpine");
    Run(0.1);
    // Drops the entries from opening the page and choosing the area, so what remains comes from
    // the row alone.
    journal->entries.clear();
    Press("Route_gravity_is_real");
    EXPECT_EQ(journal->entries, kStartSequence("gravity_is_real"));
    EXPECT_EQ(rt->Asset<topout::ClimbingData>("ClimbingData").nextRouteName, "gravity_is_real");
    EXPECT_FALSE(Usable("ROUTE_MENU"));
}

// Every row's info button opens the card of its route, and the card's Play climbs that route,
// whichever route was chosen last; the keys reach the button too.
TEST_F(ChoicePages, ARowsInfoButtonOpensItsRoutesCardWhosePlayClimbsIt) {
    struct Case {
        bool keys;
        const char* route;
        const char* status;
        const char* best;
        const char* twoStars;
    };
    Boot(kFiveStars);
    // A different route is chosen first. A card that showed the last chosen route instead of the
    // row's own would then fail on status, moves and goal.
    EventManager::TriggerEvent(EventManager::ROUTE_SELECTED, "right_left_right");
    for (const Case& c : {Case{false, "count_your_steps", "Sent", "21", "21"},
                          Case{true, "gravity_is_real", "Incomplete", "-", "26"}}) {
        SCOPED_TRACE(c.route);
        Open("ROUTE_MENU");
        EventManager::TriggerEvent(EventManager::AREA_SELECTED, "Alpine");
        Run(0.1);
        journal->entries.clear();
        if (c.keys) {
            // The first arrow rings Climb next; to its right is the info button of the row above.
            for (engine::Key key : {engine::Key::Down, engine::Key::Right, engine::Key::Return})
                Key(key);
        } else {
            Control("ROUTE_MENU", std::string("RouteInfo_") + c.route).Press();
        }
        // One entry and no start sequence: the info button must not also set off the row it sits
        // on, by click or by key.
        EXPECT_EQ(journal->entries, std::vector<std::string>{"MENU_TRANSITION_STARTED:ROUTE_DETAIL_MENU"});
        EXPECT_FALSE(Usable("ROUTE_MENU"));
        Run(0.6);
        ASSERT_TRUE(Usable("ROUTE_DETAIL_MENU"));
        EXPECT_EQ(TextOf("statusTextMesh"), c.status);
        EXPECT_EQ(TextOf("moveTextMesh"), c.best);
        EXPECT_EQ(TextOf("starThresh1"), c.twoStars);
        journal->entries.clear();
        Control("ROUTE_DETAIL_MENU", "playBtn").Press();
        EXPECT_EQ(journal->entries, kStartSequence(c.route));
        // Lets the climb's start sequence run on before the next case calls the route list up
        // again.
        Run(1.6);
    }
}

TEST_F(ChoicePages, TheRouteCardShowsStatusBestMovesAndTheStarGoals) {
    Boot(kFiveStars);
    struct Card {
        const char* route;
        const char* status;
        const char* moves;
        std::vector<std::string> goals;
        int stars;
    };
    // The goals run from one star to three, and fewer moves are better. For count_your_steps a
    // best of 21 meets 24 and 21 but not 18, hence two stars; 16 meets the tightest goal of
    // right_left_right. A route missing from the save shows a dash and no stars.
    for (const Card& card : {Card{"gravity_is_real", "Incomplete", "-", {"29", "26", "23"}, 0},
                             Card{"right_left_right", "Flashed", "16", {"22", "19", "16"}, 3},
                             Card{"count_your_steps", "Sent", "21", {"24", "21", "18"}, 2}}) {
        // Choosing a route on the bus refills the card at once, so it is read without opening the
        // page or running a frame.
        EventManager::TriggerEvent(EventManager::ROUTE_SELECTED, card.route);
        EXPECT_EQ(TextOf("statusTextMesh"), card.status) << card.route;
        EXPECT_EQ(TextOf("moveTextMesh"), card.moves) << card.route;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(TextOf("starThresh" + std::to_string(i)), card.goals[static_cast<size_t>(i)]) << card.route;
            const engine::Color c = Object("starObject" + std::to_string(i)).GetComponent<engine::Image>()->color;
            EXPECT_EQ(c.a, i < card.stars ? topout::star_style::kFilled.a : topout::star_style::kEmpty.a);
        }
    }
}

// Both start the whole sequence, so the intro runs and the climb starts after it.
TEST_F(ChoicePages, TheRouteCardsPlayAndTheRoutePagesNextStartTheClimbLikeARow) {
    Boot(kFiveStars);
    EventManager::TriggerEvent(EventManager::ROUTE_SELECTED, "gravity_is_real");
    Open("ROUTE_DETAIL_MENU");
    journal->entries.clear();
    Control("ROUTE_DETAIL_MENU", "playBtn").Press();
    EXPECT_EQ(journal->entries, kStartSequence("gravity_is_real"));
    Run(0.1);
    EXPECT_FALSE(Usable("ROUTE_DETAIL_MENU"));
    Run(1);

    // Next climbs the area's first route short of three stars.
    Open("ROUTE_MENU");
    EventManager::TriggerEvent(EventManager::AREA_SELECTED, "Alpine");
    journal->entries.clear();
    // right_left_right already has its three stars and count_your_steps has two, so Next must pass
    // over the first and start the second.
    Control("ROUTE_MENU", "nextBtn").Press();
    EXPECT_EQ(journal->entries, kStartSequence("count_your_steps"));
}

TEST_F(ChoicePages, ARouteThatCannotBeReadKeepsTheRoutePageUpAndSaysSo) {
    // A catalogue route whose file the content folder breaks.
    scenario_test::WriteFile(folder / "content" / "routes" / "gravity_is_real.json", "{\"routeData\": 5}");
    // Written here because Boot, which usually writes the save, starts on the packaged content and
    // not on this folder.
    scenario_test::WriteFile(folder / "data" / "saveGameJson.json", SaveFileText(kFiveStars));
    Start((folder / "content").string());
    Open("ROUTE_MENU");
    EventManager::TriggerEvent(EventManager::AREA_SELECTED, "Alpine");
    Run(0.1);
    journal->entries.clear();
    Press("Route_gravity_is_real");
    // A single entry shows that the start sequence was not begun at all: no transition, no scene
    // change. POPUP_MESSAGE events appear in the journal under "MESSAGE:".
    ASSERT_EQ(journal->entries.size(), 1u);
    EXPECT_TRUE(journal->entries[0].starts_with("MESSAGE:")) << journal->entries[0];
    EXPECT_TRUE(Usable("ROUTE_MENU"));
}

} // namespace

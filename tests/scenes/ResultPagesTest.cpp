// The success page, the statistics list, the character chooser and the overlay widgets, as the
// menus build them, over a small catalogue.

#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/focus/FocusNavigator.h"
#include "game/climbing/MoveCounterData.h"
#include "game/content/ClimbingData.h"
#include "game/menus/overlay/TextBlink.h"
#include "game/menus/player/PlayerSelection.h"
#include "game/menus/player/PlayerSelectionUI.h"
#include "game/menus/result/StatsMenu.h"
#include "game/menus/result/SuccessMenuManager.h"
#include "game/visuals/scheme/CharacterData.h"
#include "scenes/menus/MenuPages.h"
#include "scenes/Wiring.h"
#include "tests/game/content/ContentWorld.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace topout {
namespace {

// The move goals fall from left to right and each one met is worth a star: on route a, 12 moves
// meet 25, 18 and 14 for three stars, while 60 moves on route b meet none. The order of the routes
// matters too, as both the Next button and the statistics list follow it.
constexpr const char* kCatalogue = R"({
  "routes": [
    {"routeID": "a", "sceneID": "Alpine", "displayName": "Arete", "grade": 1, "moveGoals": [25, 18, 14]},
    {"routeID": "b", "sceneID": "Alpine", "displayName": "Buttress", "grade": 2, "moveGoals": [12, 9, 7]},
    {"routeID": "c", "sceneID": "Alpine", "displayName": "Chimney", "grade": 3, "moveGoals": [12, 9, 7]}
  ],
  "areas": [{"sceneID": "Alpine", "displayName": "Alpine", "unlockPoints": 0}]
})";

// Several tests compare the whole journal with an exact list, so following a further event here
// can change what they have to expect.
const std::vector<flow_test::BusKey> kFlow = {EventManager::PLAY_SOUND,           EventManager::MENU_TRANSITION_STARTED,
                                        EventManager::SCENE_CHANGE_STARTED, EventManager::ENABLE_VISTA,
                                        EventManager::ROUTE_SELECTED,       EventManager::MODAL_HIDE};

// Adds the result, chooser, statistics and overlay pages to the runtime and journal of
// ContentWorld. A typical test calls Climb, which ends with the success page shown, then lets time
// pass with Watch or Seconds, or uses Press, and compares the page's texts and the journal with
// what it expects.
class ResultPages : public content_test::ContentWorld {
protected:
    engine::GameObject* menus = nullptr;
    engine::GameObject* overlay = nullptr;
    engine::GameObject* stats = nullptr;
    SuccessMenuManager* success = nullptr;

    void SetUp() override {
        // The pages check that a route can be read before they start its climb.
        for (const char* id : {"a", "b", "c"})
            scenario_test::WriteFile(contentDir + "/routes/" + id + ".json",
                                     scenario_test::RouteFileText({id, "Alpine", {"060", "040", "070", "040"}, {5, 4, 3}}));
        Start(kCatalogue);
        journal->Follow(kFlow);
        engine::Runtime& r = *rt;
        {
            // The batch covers the building of all pages and closes at the brace below, before the
            // success page is looked up and the first frame runs.
            engine::Runtime::Batch batch(r);
            menus = &scenes::Child(r, nullptr, "UI");
            engine::GameObject& game = scenes::Child(r, nullptr, "GAME");
            overlay = &scenes::Child(r, nullptr, "OVERLAY");
            for (engine::GameObject* root : {menus, &game, overlay}) root->AddComponent<engine::RectTransform>().Stretch();
            scenes::MenuRoots roots{*menus, game, *overlay};
            scenes::BuildResultPages(r, roots);
            // The statistics get a root of their own under the overlay, and StatsMenu::Build fills
            // it while no route has been tried yet.
            stats = &scenes::Child(r, overlay, "Settings");
            stats->AddComponent<engine::RectTransform>().Stretch();
            StatsMenu::Build(r, *stats);
        }
        success = menus->GetComponentInChildren<SuccessMenuManager>();
        Frame();
    }

    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* found = rt->Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    void Press(engine::GameObject& under, const std::string& name) {
        // The first button of that name in tree order is pressed by a direct call, without a
        // pointer or a screen position. Returning at once keeps a second button of the same name
        // from being pressed as well.
        for (engine::Button* button : Buttons(under))
            if (button->gameObject().name == name) return button->Press();
        ADD_FAILURE() << "no control " << name;
    }
    // Walks the tree depth first, an object before its children. It does not ask whether an object
    // is active, so a caller narrows the search by its choice of root.
    static std::vector<engine::Button*> Buttons(engine::GameObject& under) {
        std::vector<engine::Button*> all;
        if (auto* b = under.GetComponent<engine::Button>()) all.push_back(b);
        for (engine::Transform* child : under.transform().children())
            for (engine::Button* b : Buttons(child->gameObject())) all.push_back(b);
        return all;
    }
    // The page's transition completes: it fades in and takes presses.
    void Show(const std::string& page) {
        EventManager::TriggerEvent(EventManager::MENU_TRANSITION_COMPLETE, page);
        Frame();
    }
    // The added half rounds to the nearest frame, so a product just short of a whole number does
    // not lose one: 0.7 s are 42 frames.
    void Seconds(double s) { Frame(static_cast<int>(s * 60 + 0.5)); }

    // A route chosen, climbed in `moves` and topped, as the route controller reports it.
    void Climb(const std::string& id, int moves, bool practice = false) {
        auto& climbing = rt->Asset<ClimbingData>("ClimbingData");
        // Sent before the fields below are written, so the values of this run are the last word
        // whatever a listener does on the selection.
        EventManager::TriggerEvent(EventManager::ROUTE_SELECTED, id);
        climbing.routeRuntime = std::make_shared<RouteRuntime>(Route(id));
        climbing.practiceRun = practice;
        rt->Asset<MoveCounterData>("MoveCounterData").moves = moves;
        // The top is recorded before ROUTE_COMPLETE goes out, so the page finds the new result in
        // place. A practice run records nothing.
        if (!practice) Top(id, moves);
        // Drops what the selection and the recording left behind, so the journal starts with the
        // effects of the completion itself.
        journal->entries.clear();
        EventManager::TriggerEvent(EventManager::ROUTE_COMPLETE, id);
        Show(SuccessMenuManager::kMenuName);
    }

    // Every value the texts and stars showed, frame by frame, for `seconds`.
    struct Told {
        std::vector<std::string> status, moves, best;
        // Counted once, after the last frame, unlike the texts, whose changes are all kept.
        int filledStars = 0;
    };
    Told Watch(double seconds) {
        Told told;
        auto note = [](std::vector<std::string>& seen, const engine::Text* text) {
            // Only a change adds an entry, so a text that stands still for many frames appears
            // once. A count step of 0.02 s is longer than a frame of about 0.017 s, so no number
            // slips by between two looks.
            if (seen.empty() || seen.back() != text->text) seen.push_back(text->text);
        };
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            Frame();
            note(told.status, success->statusTextMesh);
            note(told.moves, success->movesTextMesh);
            note(told.best, success->highscoreTextMesh);
        }
        // A star counts as filled when its red and blue match the filled colour; green and alpha
        // are not compared.
        for (engine::Image* star : success->starObjects) told.filledStars += star->color.r == success->starFilled.r &&
                                                                              star->color.b == success->starFilled.b;
        return told;
    }
};

// Gives the values a counting text should pass through: the dash it rests on, then 1 up to the
// target. There is no 0, so Counting(12) has thirteen entries.
std::vector<std::string> Counting(int to) {
    std::vector<std::string> values{"-"};
    for (int n = 1; n <= to; ++n) values.push_back(std::to_string(n));
    return values;
}

TEST_F(ResultPages, AFirstTopTypesTheStatusCountsUpAndMarksWhatIsNew) {
    Climb("a", 12);
    EXPECT_EQ(journal->entries.front(), "SOUND:CLICK_ALT");
    EXPECT_EQ(success->nameTextMesh->text, "You topped Arete!");
    EXPECT_EQ(success->starThreshTextMeshes[2]->text, "14");
    const Told told = Watch(8);
    // The word grows by one letter at a time, but the new mark is added whole in a single step.
    EXPECT_EQ(told.status, (std::vector<std::string>{"", "F", "Fl", "Fla", "Flas", "Flash", "Flashe", "Flashed",
                                                     "Flashed NEW!"}));
    EXPECT_EQ(told.moves, Counting(12));
    std::vector<std::string> best = Counting(12);
    // The best count climbs like the moves and takes its mark as a separate last step, so the
    // plain 12 is seen before it.
    best.push_back("12 NEW!");
    EXPECT_EQ(told.best, best);
    EXPECT_EQ(told.filledStars, 3);
    // The status, the two counts and one for each star.
    EXPECT_EQ(journal->Count("SOUND:CLICK"), 6);
    EXPECT_EQ(journal->Count("SOUND:CLICK_ALT"), 1);
}

// Counted by the clock, not by frames: 30 moves take 30 steps of 0.02 s, not 30 frames.
TEST_F(ResultPages, ACountUpTakesItsStepsInRealTime) {
    Climb("a", 30);
    // Minus one means not seen yet. The loop ends once the last number shows, or after 480 frames
    // if it never does.
    int first = -1, last = -1;
    for (int f = 0; f < 8 * 60 && last < 0; ++f) {
        Frame();
        if (first < 0 && success->movesTextMesh->text == "1") first = f;
        if (success->movesTextMesh->text == "30") last = f;
    }
    ASSERT_GE(first, 0);
    ASSERT_GE(last, 0);
    // 29 times 0.02 s is 0.58 s, or 34.8 frames, and the limit leaves one frame to spare. If each
    // step were rounded up to whole frames it would take two, 58 in all, and fail here.
    EXPECT_LE(last - first, 36) << "29 steps of 0.02 s are 35 frames at 60 a second";
}

// The page starts to appear 0.5 s after the top; the whole telling, with both new marks and
// however many moves, is over within 2 s of that.
TEST_F(ResultPages, TheTellingEndsWithinTwoSecondsOfThePageAppearing) {
    struct Case {
        const char* route;
        int moves, stars;
    };
    // The first case sits exactly on the hardest goal, 14, so meeting a goal is enough for its
    // star. The second misses even the easiest goal and has a long count. They use different
    // routes so that both are first tops with both new marks.
    for (const Case& c : {Case{"a", 14, 3}, Case{"b", 60, 0}}) {
        Climb(c.route, c.moves);
        // One frame short of 2.5 s, the half second before the page appears plus the two seconds
        // allowed.
        const Told told = Watch(2.5 - 1.0 / 60);
        EXPECT_EQ(told.status.back(), "Flashed NEW!") << c.route;
        EXPECT_EQ(told.best.back(), std::to_string(c.moves) + " NEW!") << c.route;
        EXPECT_EQ(told.filledStars, c.stars) << c.route;
        // Lets this page come to rest before the next case starts its own telling.
        Seconds(3);
    }
}

TEST_F(ResultPages, ARepeatThatImprovesNothingHasNoNewMarksButEveryClick) {
    Climb("a", 12);
    Seconds(8);
    // One move worse than before, so the best stays at 12, yet still within the goal of 14 and
    // worth three stars.
    Climb("a", 13);
    const Told told = Watch(8);
    EXPECT_EQ(told.status.back(), "Flashed");
    EXPECT_EQ(told.moves.back(), "13");
    EXPECT_EQ(told.best.back(), "12");
    EXPECT_EQ(told.filledStars, 3);
    // One click fewer than on a first top. The clicks of the first climb are not in the count,
    // since Climb empties the journal.
    EXPECT_EQ(journal->Count("SOUND:CLICK"), 5);
}

TEST_F(ResultPages, APracticeTopTellsNothingButThatItWasPractice) {
    Climb("b", 8, true);
    const Told told = Watch(6);
    // A single entry means the text stood there whole from the first frame watched and was never
    // typed or marked.
    EXPECT_EQ(told.status, (std::vector<std::string>{"Practice Mode"}));
    EXPECT_EQ(told.moves, (std::vector<std::string>{"-"}));
    EXPECT_EQ(told.best, (std::vector<std::string>{"-"}));
    EXPECT_EQ(told.filledStars, 0);
    // Compares the entire journal after six seconds, so a single click from the telling would fail
    // it.
    EXPECT_EQ(journal->entries, (std::vector<std::string>{"SOUND:CLICK_ALT"}));
}

TEST_F(ResultPages, NextStopsTheTellingAndStartsTheNextOpenRouteOrGoesBackToTheAreas) {
    Climb("a", 12);
    Seconds(0.7); // the status is being typed
    // A copy of the half-typed text; if the telling went on after Next, the label would differ
    // from it three seconds later.
    const std::string status = success->statusTextMesh->text;
    journal->entries.clear();
    Press(*menus, "nextBtn");
    // The order is part of the check: the route is selected last, after the page change, the scene
    // change and the vista.
    EXPECT_EQ(journal->entries, (std::vector<std::string>{"SOUND:CLICK", "MENU_TRANSITION_STARTED:GAME", "SCENE_CHANGE_STARTED:GAME",
                                                          "ENABLE_VISTA:True", "ROUTE_SELECTED:b"}));
    Seconds(3);
    EXPECT_EQ(success->statusTextMesh->text, status) << "the telling stopped where it was";
    EXPECT_EQ(success->movesTextMesh->text, "-");

    // Every route after c is done: Next goes back to the areas, and nothing else.
    Climb("c", 7);
    journal->entries.clear();
    Press(*menus, "nextBtn");
    EXPECT_EQ(journal->entries, (std::vector<std::string>{"SOUND:CLICK", "MENU_TRANSITION_STARTED:LOCATION_MENU"}));
}

TEST_F(ResultPages, RestartAndMenuLeaveTheTellingRunning) {
    Climb("a", 12);
    Seconds(1.5);
    journal->entries.clear();
    Press(*menus, "restartBtn");
    EXPECT_EQ(journal->entries, (std::vector<std::string>{"SOUND:CLICK", "MENU_TRANSITION_STARTED:GAME", "SCENE_CHANGE_STARTED:GAME",
                                                          "ENABLE_VISTA:True", "ROUTE_SELECTED:a"}));
    // The restart has sent the page away, so it is shown again before the Menu button is tried.
    Show(SuccessMenuManager::kMenuName);
    Press(*menus, "menuBtn");
    // Taking back() of an empty vector is undefined, so the test stops here if nothing was
    // recorded.
    ASSERT_FALSE(journal->entries.empty());
    EXPECT_EQ(journal->entries.back(), "MENU_TRANSITION_STARTED:TITLE_MENU") << "the tutorial is not done";
    // All three stars still fill although two buttons were pressed on the way, so neither press
    // cut the telling short.
    EXPECT_EQ(Watch(8).filledStars, 3);
}

// A route climbed outside the catalogue has no next route and is left for where it was chosen:
// the day's route for the title (next: the areas), the player's own for their list.
TEST_F(ResultPages, AClimbOutsideTheCatalogueLeavesForItsOwnPages) {
    using Outside = ContentManager::OutsideClimb;
    struct Case {
        Outside::Kind kind;
        const char* id;
        const char *back, *next;
    };
    // The first pair has different pages for back and next, so a mix-up of the two would show; the
    // second has the same page for both.
    for (const Case& c : {Case{Outside::Kind::Daily, "daily-2027-01-03", "TITLE_MENU", "LOCATION_MENU"},
                          Case{Outside::Kind::Free, "own", "YOUR_ROUTES_MENU", "YOUR_ROUTES_MENU"}}) {
        SCOPED_TRACE(c.id);
        RouteMetadata entry;
        entry.routeID = c.id;
        entry.sceneID = "Alpine";
        entry.moveGoals = {12, 9, 7};
        // Both exits travel with the climb itself. These ids are not in the catalogue, so the case
        // sets the run up by hand and does not go through Climb.
        ContentManager::SetOutsideClimb({c.kind, entry, RouteContent{}, c.back, c.next});
        rt->Asset<ClimbingData>("ClimbingData").routeRuntime = std::make_shared<RouteRuntime>(Route(c.id));
        rt->Asset<MoveCounterData>("MoveCounterData").moves = 8;
        EventManager::TriggerEvent(EventManager::ROUTE_COMPLETE, c.id);
        Show(SuccessMenuManager::kMenuName);
        journal->entries.clear();
        Press(*menus, "menuBtn");
        ASSERT_FALSE(journal->entries.empty());
        EXPECT_EQ(journal->entries.back(), std::string("MENU_TRANSITION_STARTED:") + c.back);
        // Leaving by the Menu button took the page away, so it has to come back before Next can be
        // tried on the same climb.
        Show(SuccessMenuManager::kMenuName);
        journal->entries.clear();
        Press(*menus, "nextBtn");
        EXPECT_EQ(journal->entries, (std::vector<std::string>{"SOUND:CLICK", std::string("MENU_TRANSITION_STARTED:") + c.next}));
    }
}

TEST_F(ResultPages, TheStatisticsListHasTheRoutesTriedInCatalogueOrder) {
    // Tried in the reverse of the catalogue's order, so a list sorted by time of play would fail.
    // Route b is left untried and must get no row.
    Fall("c");
    Top("a", 16);
    // The list was built before either attempt; switching its object off and on makes it read the
    // progress afresh.
    stats->SetActive(false);
    stats->SetActive(true);
    auto* list = stats->GetComponentInChildren<StatsMenu>();
    ASSERT_EQ(list->rows.size(), 2u);
    // Looks only among the row's direct children. A missing label gives a question mark, which
    // fails the comparison instead of ending the run.
    auto text = [&](size_t row, const char* name) {
        for (engine::Transform* child : list->rows[row]->transform().children())
            if (child->gameObject().name == name) return child->gameObject().GetComponent<engine::Text>()->text;
        return std::string("?");
    };
    EXPECT_EQ(text(0, "levelName"), "Arete");
    EXPECT_EQ(text(0, "levelProgress"), "Flashed - 16");
    EXPECT_EQ(text(1, "levelName"), "Chimney");
    // A route tried but never topped has no best count, and 99999 is shown in its place.
    EXPECT_EQ(text(1, "levelProgress"), "Incomplete - 99999");
    EXPECT_FALSE(Object("StatsRow0").destroyed());
}

TEST_F(ResultPages, TheChooserWrapsKeepsOneRigAndOnlyPlayChangesTheChoice) {
    auto& characters = rt->Asset<CharacterData>("CharacterData");
    engine::GameObject& page = Object("PLAYER_SELECT_MENU");
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "TITLE_MENU");
    EXPECT_EQ(rt->Find("PlayerSelection"), nullptr) << "only its own page makes the rig";
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "PLAYER_SELECT_MENU");
    // Sent a second time on purpose: a page that made a rig on every such event would now have
    // two.
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "PLAYER_SELECT_MENU");
    Show("PLAYER_SELECT_MENU");
    int rigs = 0;
    // Find returns one object at most, so duplicates have to be counted by going through both
    // scenes.
    for (const auto& o : rt->persistentScene().Objects()) rigs += o->name == "PlayerSelection";
    for (const auto& o : rt->activeScene()->Objects()) rigs += o->name == "PlayerSelection";
    EXPECT_EQ(rigs, 1);

    // The wrap checks rest on three bodies: one back from 0 is 2, and one on from 2 is 0.
    ASSERT_EQ(characters.modelCount, 3);
    Press(page, "prevBtn");
    EXPECT_EQ(characters.characterPreview, 2) << "back from the first is the last";
    Press(page, "nextBtn");
    EXPECT_EQ(characters.characterPreview, 0) << "on from the last is the first";
    Press(page, "nextBtn");
    Press(page, "backBtn");
    Show("PLAYER_SELECT_MENU");
    EXPECT_EQ(characters.characterSelected, 0);
    EXPECT_EQ(characters.characterPreview, 0) << "back shows the chosen body again";
    // The fallback of -1 tells a stored 0 apart from nothing stored at all.
    EXPECT_EQ(rt->settings().GetInt(PlayerSelection::kSettingsKey, -1), 0) << "and the next run starts with it";

    Press(page, "nextBtn");
    journal->entries.clear();
    Press(page, "playBtn");
    EXPECT_EQ(characters.characterSelected, 1) << "the arrows stepped on from the chosen body";
    EXPECT_EQ(journal->entries, (std::vector<std::string>{"SOUND:CLICK", "MODAL_HIDE:MODAL_HIDE",
                                                          "MENU_TRANSITION_STARTED:TITLE_MENU"}));
    // Read straight after the press, with no frame between, so the page stops taking input at once
    // and not at the end of a fade.
    EXPECT_FALSE(page.GetComponent<engine::CanvasGroup>()->interactable) << "the page leaves with the chooser";
}

// Back drops the body and the colours browsed to; Choose keeps both.
TEST_F(ResultPages, BackDropsEveryChangeOfTheChooserAndChooseKeepsThemAll) {
    auto& characters = rt->Asset<CharacterData>("CharacterData");
    engine::GameObject& page = Object("PLAYER_SELECT_MENU");
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "PLAYER_SELECT_MENU");
    Show("PLAYER_SELECT_MENU");
    // A copy, so browsing the colours later cannot change what they are compared with.
    const auto chosenColours = characters.colorIndices;
    const std::string pantsKey = "7";
    // If nothing is stored yet this is -1, and the check after Back then asks that still nothing
    // has been written.
    const int storedPants = rt->settings().GetInt(pantsKey, -1);

    Press(page, "nextBtn");
    Press(page, "PantsForward");
    Press(page, "backBtn");
    EXPECT_EQ(characters.characterSelected, 0);
    EXPECT_EQ(rt->settings().GetInt(PlayerSelection::kSettingsKey, -1), 0);
    EXPECT_EQ(characters.colorIndices, chosenColours);
    EXPECT_EQ(rt->settings().GetInt(pantsKey, -1), storedPants);

    // The same two changes are made again from a fresh opening, so the two halves differ only in
    // the button that ends them.
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "PLAYER_SELECT_MENU");
    Show("PLAYER_SELECT_MENU");
    EXPECT_EQ(characters.characterPreview, 0) << "the chooser opens on the chosen body";
    Press(page, "nextBtn");
    Press(page, "PantsForward");
    Press(page, "playBtn");
    EXPECT_EQ(characters.characterSelected, 1);
    EXPECT_EQ(rt->settings().GetInt(PlayerSelection::kSettingsKey, -1), 1);
    EXPECT_NE(characters.colorIndices, chosenColours) << "the colours go with the body";
    EXPECT_NE(rt->settings().GetInt(pantsKey, -1), storedPants);
}

TEST_F(ResultPages, TwoMessagesInARowLeaveTheSecondShownAndCloseTakesThePanelAway) {
    journal->Follow({EventManager::POPUP_MESSAGE});
    EventManager::TriggerEvent(EventManager::POPUP_MESSAGE, "You unlocked Autumn Lake");
    EventManager::TriggerEvent(EventManager::POPUP_MESSAGE, "You unlocked Island Spikes");
    // The second message sounds as well, although it replaces the first while that is still
    // showing.
    EXPECT_EQ(journal->Count("SOUND:CLICK_ALT"), 2);
    EXPECT_EQ(Object("messageTxt").GetComponent<engine::Text>()->text, "You unlocked Island Spikes");
    engine::GameObject& panel = Object("PopupPanel");
    Seconds(0.6);
    EXPECT_FLOAT_EQ(panel.GetComponent<engine::CanvasGroup>()->alpha, 1);
    Press(*overlay, "closeBtn");
    // Checked without a frame after the press: closing takes effect within the press itself and
    // does not wait for a fade.
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FALSE(panel.GetComponent<engine::CanvasGroup>()->blocksRaycasts);
}

// Escape on the told result is the Menu button. A message over the page ("You unlocked ...")
// takes every press until it closes: the Menu button behind cannot be pressed, and Return
// closes the message and nothing else.
TEST_F(ResultPages, EscapeIsMenuAndAMessageOverThePageTakesEveryPressUntilItCloses) {
    engine::GameObject& manager = rt->CreateObject("Keys");
    manager.AddComponent<engine::EventSystem>();
    auto& keys = manager.AddComponent<engine::FocusNavigator>();
    // The overlay is listed before the menus, so a message there comes ahead of the page behind
    // it.
    keys.layers = {overlay->ref(), menus->ref()};
    rt->input.screenSize = {540, 960};
    // Process is called by hand between the key going down and the frame. The release gets a frame
    // of its own, so the next tap starts with the key up.
    auto tap = [&](engine::Key key) {
        rt->input.SetKey(key, true);
        keys.Process();
        Frame();
        rt->input.SetKey(key, false);
        Frame();
    };
    Climb("a", 12);
    EventManager::TriggerEvent(EventManager::POPUP_MESSAGE, "You unlocked Autumn Lake");
    Seconds(0.6);
    engine::GameObject& panel = Object("PopupPanel");
    // Control gives null while the message covers the button and finds it again once the message
    // has closed, which is how the test sees that the cover is gone.
    EXPECT_EQ(success->Control("menuBtn"), nullptr) << "under the message";
    journal->entries.clear();
    tap(engine::Key::Return);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(journal->Count("MENU_TRANSITION_STARTED:TITLE_MENU"), 0);
    EXPECT_NE(success->Control("menuBtn"), nullptr);

    tap(engine::Key::Escape);
    ASSERT_FALSE(journal->entries.empty());
    EXPECT_EQ(journal->entries.back(), "MENU_TRANSITION_STARTED:TITLE_MENU");
}

TEST_F(ResultPages, AModalHiddenWhileItFadesInEndsInvisibleAndUnclickable) {
    engine::CanvasGroup* group = Object("Modal").GetComponent<engine::CanvasGroup>();
    EventManager::TriggerEvent(EventManager::MODAL_SHOW);
    // Short enough to catch the modal partly faded in. The full second after the hide would let a
    // fade-in that was still running bring it back into view.
    Seconds(0.2);
    EventManager::TriggerEvent(EventManager::MODAL_HIDE);
    Seconds(1);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
}

TEST(TextBlinkTest, HiddenForFiveSecondsThenInOverTwoAndBreathingDownAndUpEveryTwo) {
    engine::Runtime rt;
    engine::GameObject& caption = rt.CreateObject("Caption");
    auto& text = caption.AddComponent<engine::Text>();
    caption.AddComponent<TextBlink>();
    std::vector<float> alphaAt;
    for (int f = 1; f <= 13 * 60; ++f) {
        rt.Frame(1.0 / 60);
        // One sample at the end of each full second, so index s - 1 holds the alpha at second s,
        // and 13 seconds give 13 samples.
        if (f % 60 == 0) alphaAt.push_back(text.color.a);
    }
    for (int s = 1; s <= 5; ++s) EXPECT_FLOAT_EQ(alphaAt[static_cast<size_t>(s - 1)], 0) << s;
    // Index 5 is the sixth second, halfway through the two-second fade-in, where the text must
    // already be partly visible.
    EXPECT_GT(alphaAt[5], 0.2f);
    EXPECT_NEAR(alphaAt[6], 1, 0.02f) << "7 s";
    EXPECT_NEAR(alphaAt[8], TextBlink::kLowAlpha, 0.02f) << "9 s";
    EXPECT_NEAR(alphaAt[10], 1, 0.02f) << "11 s";
    EXPECT_NEAR(alphaAt[12], TextBlink::kLowAlpha, 0.02f) << "13 s";
    // From the seventh second on, the text may dim to the low alpha but not vanish again. The
    // index runs one behind the clock, hence s + 1 in the message.
    for (size_t s = 6; s < alphaAt.size(); ++s) EXPECT_GE(alphaAt[s], TextBlink::kLowAlpha - 0.02f) << s + 1 << " s";
}

} // namespace
} // namespace topout

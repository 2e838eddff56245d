// The in-climb page, the pause page and the settings page as the start scene builds them, with
// the real bus, catalogue and progress keeper; the area scenes are stand-ins that only record
// that they were asked for.

#include "engine/core/Log.h"
#include "engine/platform/DeviceCaps.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRaycast.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentManager.h"
#include "game/content/ProgressManager.h"
#include "game/content/SceneLoader.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"
#include "game/menus/PauseMenu.h"
#include "game/menus/SettingsMenu.h"
#include "game/tutorial/HowToPlayModule.h"
#include "scenes/Wiring.h"
#include "scenes/menus/MenuPages.h"
#include "tests/engine/store/TempDir.h"
#include "tests/game/BusJournal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace scenes {
namespace {

using topout::EventManager;
using topout::ProgressManager;
using Entries = std::vector<std::string>;

// Each test gets its own runtime, loaded with a Start scene that SetUp builds from the managers,
// the menus and the how-to module. Tests then raise bus events or press buttons by name, let
// frames run, and compare the canvas group flags, the stored settings and the journal's record of
// events with what they expect.
class ClimbPagesTest : public ::testing::Test {
protected:
    // Must stay above rt: Options() reads it while rt is being constructed, and members are
    // destroyed in reverse order, so the runtime goes before the directory object does.
    store_test::TempDir tmp;
    engine::Runtime rt{Options()};
    engine::ScopedLogCapture log;
    // Owned by the Managers object and null until the Start scene's builder has run, so nothing
    // may follow or read events before SetUp has loaded that scene.
    flow_test::BusJournal* journal = nullptr;
    std::vector<std::string> loaded;
    // References to the runtime's own assets, not copies, so a test can set up a climb or read a
    // timer flag through them. They need rt constructed first.
    topout::ClimbingData& climbing = rt.Asset<topout::ClimbingData>("ClimbingData");
    topout::HoldTimerData& timers = rt.Asset<topout::HoldTimerData>("HoldTimerData");

    // Runs inside rt's member initialiser, when the members declared below rt don't exist yet. It
    // may therefore use tmp but not log, journal or loaded.
    engine::RuntimeOptions Options() {
        engine::RuntimeOptions options;
        options.dataDir = tmp / "data";
        options.assetsDir = TOPOUT_ASSETS_DIR;
        options.deterministicFiles = true;
        return options;
    }

    void SetUp() override {
        rt.RegisterScene("Alpine", [this](engine::Runtime&) { loaded.push_back("Alpine"); });
        rt.RegisterScene("Start", [this](engine::Runtime& r) {
            engine::GameObject& managers = r.CreateObject("Managers");
            managers.AddComponent<EventManager>();
            managers.AddComponent<topout::ContentManager>();
            managers.AddComponent<ProgressManager>();
            managers.AddComponent<topout::SceneLoader>();
            journal = &managers.AddComponent<flow_test::BusJournal>();
            // Keeps Managers through later scene loads. StartClimb runs long enough for Alpine to
            // load, and journal is a raw pointer into this object that tests go on using
            // afterwards.
            r.DontDestroyOnLoad(managers);
            BuildMenus(r);
            topout::HowToPlayModule::Build(r);
        });
        rt.LoadSceneNow("Start");
        Run(0.1);
        if (auto* content = topout::ContentManager::instance()) content->currentArea = "Alpine";
    }

    // Steps whole frames of 1/60 s and rounds a part frame up: 0.1 gives 6 frames, 0.55 gives 33.
    // The 1e-9 keeps rounding error in the summed t from adding a frame when it lands just under
    // the limit. Zero seconds runs none.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
            rt.Frame(1.0 / 60);
    }
    void Follow(const std::vector<flow_test::BusKey>& events) { journal->Follow(events); }
    // Calls the button component directly instead of casting a pointer at it, which is why tests
    // check Usable separately. With a repeated name the first object found is pressed. A failed
    // ASSERT here leaves this helper, not the calling test.
    void Press(const std::string& name) {
        engine::GameObject* object = rt.Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<engine::Button>()->Press();
    }
    // Null when no object of that name is found or it has no T. Group dereferences the result
    // unchecked, so it is meant for pages known to exist.
    template <class T> T* Get(const std::string& name) {
        engine::GameObject* object = rt.Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    engine::CanvasGroup& Group(const std::string& name) { return *Get<engine::CanvasGroup>(name); }
    // Looks at the two input flags and leaves alpha out, because the in-climb page is expected to
    // be usable while still invisible.
    static bool Usable(const engine::CanvasGroup& g) { return g.interactable && g.blocksRaycasts; }

    // The climb of `routeID` under way: the start sequence, the page's completion, the climb start.
    void StartClimb(const std::string& routeID) {
        // The climbing data is filled before any event goes out, so a handler that reads it during
        // the events finds this route and not the previous one.
        climbing.nextRouteName = routeID;
        auto route = std::make_shared<topout::RouteRuntime>();
        route->routeID = routeID;
        climbing.routeRuntime = route;
        EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "GAME");
        Run(0.55);
        EventManager::TriggerEvent(EventManager::ROUTE_STARTED, routeID);
        EventManager::TriggerEvent(EventManager::START_CLIMB);
        // Long enough for the page to fade in: the first test finds it still at alpha 0 after 0.45
        // s and at 1 after 1.55 s. The area has loaded by then too, 2.15 s after the transition
        // began.
        Run(1.6);
    }
    // Sets the send flag of one route directly, without a climb. Nothing in the fixture clears it,
    // so it holds for the rest of the test.
    void FinishTutorial() { ProgressManager::instance()->levelSends.Set("count_your_steps", true); }
    engine::SettingsStore& store() { return rt.settings(); }
    // The switch of that name somewhere below `parent`.
    static engine::Toggle* Under(engine::GameObject& parent, const std::string& name) {
        // Depth first, and parent itself is not tested. This reaches a switch on a chosen page
        // when another page has one of the same name, where rt.Find would stop at the first.
        for (engine::Transform* child : parent.transform().children()) {
            if (child->gameObject().name == name) return child->gameObject().GetComponent<engine::Toggle>();
            if (engine::Toggle* found = Under(child->gameObject(), name)) return found;
        }
        return nullptr;
    }
};

TEST_F(ClimbPagesTest, ThePageIsUsableButInvisibleUntilTheClimbStartsAndTheAreaLoadsOneSecondAfterIt) {
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "GAME");
    Run(0.55);
    // The page is the in-climb root's only child, of the same name.
    engine::CanvasGroup& game =
        *rt.Find("GAME")->transform().children().front()->gameObject().GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(game.alpha, 0);
    EXPECT_TRUE(Usable(game));
    // Brings the time since the transition event to 1.45 s, just short of the load; the next 0.2 s
    // makes it 1.65 s. The load must fall between the two: half a second of transition and one
    // second more.
    Run(0.9);
    EXPECT_TRUE(loaded.empty());
    Run(0.2);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Alpine"}));

    EXPECT_FALSE(Usable(Group("ClimbBar"))) << "no pausing an intro the page does not show";

    EventManager::TriggerEvent(EventManager::START_CLIMB);
    // Still inside the wait before the fade. The next 1.1 s takes the total to 1.55 s, by which
    // time the page must be fully opaque.
    Run(0.45);
    EXPECT_FLOAT_EQ(game.alpha, 0);
    Run(1.1);
    EXPECT_FLOAT_EQ(game.alpha, 1);
    EXPECT_TRUE(Usable(Group("ClimbBar")));
    EventManager::TriggerEvent(EventManager::ROUTE_COMPLETE, "right_left_right");
    Run(1.2);
    EXPECT_FLOAT_EQ(game.alpha, 0);
    EXPECT_TRUE(Usable(game)) << "the flags come back on after the fade out too";
    EXPECT_FALSE(Usable(Group("ClimbBar")));
}

TEST_F(ClimbPagesTest, BackRaisesItsEventsInOrderAndGoesToTheTitleOnlyDuringTheTutorial) {
    struct Case {
        const char* what;
        bool tutorialDone;
        Entries expected;
    };
    // The order matters: FinishTutorial is not undone between cases, so the tutorial case has to
    // run first.
    const Case cases[] = {
        {"tutorial",
         false,
         {"MENU_TRANSITION_STARTED:TITLE_MENU", "TOGGLE_VISTA_VIEW:False", "PAUSE_GAME:PAUSE_GAME",
          "ROUTE_ABORTED:"}},
        {"after the tutorial",
         true,
         {"MENU_TRANSITION_STARTED:ROUTE_MENU", "AREA_SELECTED:Alpine", "TOGGLE_VISTA_VIEW:False",
          "PAUSE_GAME:PAUSE_GAME", "ROUTE_ABORTED:"}},
    };
    Follow({EventManager::MENU_TRANSITION_STARTED, EventManager::AREA_SELECTED,
            EventManager::TOGGLE_VISTA_VIEW, EventManager::PAUSE_GAME, EventManager::ROUTE_ABORTED});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.tutorialDone) FinishTutorial();
        StartClimb("right_left_right");
        Press("pauseBtn");
        // StartClimb and the pause button have already raised followed events,
        // MENU_TRANSITION_STARTED and PAUSE_GAME among them. Clearing here leaves just what the
        // back button raises.
        journal->entries.clear();
        Press("backBtn");
        EXPECT_EQ(journal->entries, c.expected);
        EXPECT_FALSE(Get<topout::PauseMenu>("PauseMenu")->isOpen());
        // Lets the transition to the menu play out before the next case starts a climb from it.
        Run(0.6);
    }
}

TEST_F(ClimbPagesTest, PauseAndResumeStopTheClimbAndOnlyTheOpenPageTakesPresses) {
    Follow({EventManager::PAUSE_GAME});
    StartClimb("right_left_right");
    // Switched on by hand, as no hold is made here. The checks read timerDisabled, a separate flag
    // that pausing sets and resuming clears.
    timers.timerIsOn = true;
    Press("pauseBtn");
    EXPECT_EQ(journal->entries, (Entries{"PAUSE_GAME:PAUSE_GAME"}));
    EXPECT_TRUE(timers.timerDisabled);
    EXPECT_TRUE(Usable(Group("PauseMenu")));
    EXPECT_FALSE(Usable(Group("ClimbBar"))) << "Escape must find only the resume button";

    Press("unpauseBtn");
    // The journal was not cleared, so it shows both presses: one event for both directions, told
    // apart by its text.
    EXPECT_EQ(journal->entries, (Entries{"PAUSE_GAME:PAUSE_GAME", "PAUSE_GAME:UNPAUSE_GAME"}));
    EXPECT_FALSE(timers.timerDisabled);
    EXPECT_FALSE(Usable(Group("PauseMenu")));
    EXPECT_TRUE(Usable(Group("ClimbBar")));
    // Both buttons keep their cancel mark whatever is open; it is the usable flags of their pages
    // that decide which one Escape reaches.
    EXPECT_TRUE(Get<engine::Button>("pauseBtn")->cancelAction);
    EXPECT_TRUE(Get<engine::Button>("unpauseBtn")->cancelAction);
}

// Escape presses the usable control marked as cancelling: in every state of the climb's pages
// there is exactly one, and it is the one that backs out of what is open.
TEST_F(ClimbPagesTest, EachStateHasOneCancellingControl) {
    // Collects the names of all matching buttons instead of stopping at the first, so a second
    // control that also answered Escape would make the comparison fail.
    auto cancelling = [this] {
        std::vector<std::string> names;
        for (engine::Button* b : rt.FindObjectsOfType<engine::Button>())
            if (b->cancelAction && b->interactable && engine::AcceptsPointer(b->gameObject()))
                names.push_back(b->gameObject().name);
        return names;
    };
    StartClimb("right_left_right");
    EXPECT_EQ(cancelling(), (Entries{"pauseBtn"}));
    Press("pauseBtn");
    EXPECT_EQ(cancelling(), (Entries{"unpauseBtn"}));
    Press("settingsBtn");
    EXPECT_EQ(cancelling(), (Entries{"settingsCloseBtn"}));
    Press("resetProgressBtn");
    EXPECT_EQ(cancelling(), (Entries{"resetCancelBtn"}));
    // Backs out one layer at a time: first the confirmation, then the settings page, which
    // uncovers the pause page again.
    Press("resetCancelBtn");
    Press("settingsCloseBtn");
    EXPECT_EQ(cancelling(), (Entries{"unpauseBtn"}));
    Press("unpauseBtn");
    EXPECT_EQ(cancelling(), (Entries{"pauseBtn"}));
}

TEST_F(ClimbPagesTest, RestartRaisesTheRestartOfTheRouteAndIsHiddenOnTheFirstTryOfTheDropRoute) {
    Follow({EventManager::TOGGLE_VISTA_VIEW, EventManager::ROUTE_STARTED, EventManager::START_CLIMB});
    StartClimb("gravity_is_real");
    // Find passes over hidden objects, so finding nothing is how the test sees that the button is
    // hidden.
    EXPECT_FALSE(rt.Find("restartBtn")) << "hidden before the first attempt is recorded";

    topout::RouteRuntime route;
    route.routeID = "gravity_is_real";
    // Records an attempt of 4 moves without a top. Having tried the route is enough to bring the
    // button back; it need not be sent.
    ProgressManager::UpdateProgress(route, 4, false);
    StartClimb("gravity_is_real");
    ASSERT_TRUE(rt.Find("restartBtn"));
    // Both climb starts raised ROUTE_STARTED and START_CLIMB themselves, and those entries would
    // hide whether the restart button raised them.
    journal->entries.clear();
    Press("pauseBtn");
    Press("restartBtn");
    EXPECT_EQ(journal->entries, (Entries{"TOGGLE_VISTA_VIEW:False", "ROUTE_STARTED:gravity_is_real",
                                         "START_CLIMB:START_CLIMB"}));
    EXPECT_FALSE(Get<topout::PauseMenu>("PauseMenu")->isOpen());
}

TEST_F(ClimbPagesTest, TheVistaToggleShowsWithTheVistaAndNamesTheViewItLeadsTo) {
    Follow({EventManager::TOGGLE_VISTA_VIEW});
    StartClimb("right_left_right");
    EventManager::TriggerEvent(EventManager::ENABLE_VISTA);
    EXPECT_FALSE(Usable(Group("vistaToggle"))) << "clickable only once its fade has ended";
    // 21 frames, enough for either fade. The flags change when a fade ends, so the toggle is not
    // clickable while it appears but stays clickable while it disappears.
    Run(0.35);
    EXPECT_TRUE(Usable(Group("vistaToggle")));
    auto* label = Get<engine::ButtonGraphic>("vistaToggle");
    Press("vistaToggle");
    // The label names where the next press leads: with the vista on it offers the climb, and back
    // in the climb it offers the view.
    EXPECT_EQ(label->label, "CLIMB");
    Press("vistaToggle");
    EXPECT_EQ(label->label, "VIEW");
    EXPECT_EQ(journal->entries, (Entries{"TOGGLE_VISTA_VIEW:True", "TOGGLE_VISTA_VIEW:False"}));
    EventManager::TriggerEvent(EventManager::DISABLE_VISTA);
    EXPECT_TRUE(Usable(Group("vistaToggle"))) << "still clickable while it fades";
    Run(0.35);
    EXPECT_FALSE(Usable(Group("vistaToggle")));
}

TEST_F(ClimbPagesTest, PauseSwitchesAnnounceTheirValueAndTheVibrateAndHoldsSwitchesStoreIt) {
    Follow({EventManager::MUSIC_TOGGLE, EventManager::SOUND_TOGGLE, EventManager::HOLDS_TOGGLE,
            EventManager::VIRTUAL_BUTTONS_TOGGLE});
    StartClimb("right_left_right");
    Press("pauseBtn");
    // One press flips each switch from its default: the first four start on and go to False, the
    // virtual buttons start off and go to True.
    for (const char* name :
         {"musicToggle", "soundToggle", "vibrateToggle", "holdsToggle", "virtualButtonsToggle"})
        Press(name);
    // Four entries for five presses: the vibrate switch raises none of the followed events, so it
    // is checked through the store below.
    EXPECT_EQ(journal->entries, (Entries{"MUSIC_TOGGLE:False", "SOUND_TOGGLE:False", "HOLDS_TOGGLE:False",
                                         "VIRTUAL_BUTTONS_TOGGLE:True"}));
    EXPECT_TRUE(log.sink.Contains("Music toggled False"));
    EXPECT_TRUE(log.sink.Contains("Sound toggled False"));
    // Switch values are stored as the words True and False, hence GetString.
    EXPECT_EQ(store().GetString("Vibrate"), "False");
    EXPECT_EQ(store().GetString("Holds"), "False");
    EXPECT_FALSE(store().HasKey("VirtualButtons")) << "the climbing scene's buttons store it";
    EXPECT_FALSE(store().HasKey("Music"));
}

TEST_F(ClimbPagesTest, TheContrastSwitchOfBothPagesStoresItAndTheHintButtonAsksTheClimb) {
    StartClimb("right_left_right");
    int asked = 0;
    engine::GameObject& listener = rt.CreateObject("HintListener");
    // A count and not a flag, so a press that raised the request twice would fail as well.
    Listen(rt, listener, topout::channels::HintRequest, {[&asked] { ++asked; }});
    Press("hintBtn");
    EXPECT_EQ(asked, 1);

    // The pause page's switch is found first; the settings page has its own.
    Press("pauseBtn");
    EXPECT_FALSE(Get<engine::Toggle>("contrastToggle")->isOn) << "off by default";
    Press("contrastToggle");
    EXPECT_EQ(store().GetString("HighContrast"), "True");
    Press("settingsBtn");
    // Searching from the settings page is needed because Get and Press by name would return to the
    // pause page's switch.
    engine::Toggle* other = Under(*rt.Find("SettingsMenu"), "contrastToggle");
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->isOn) << "shows the stored value";
    other->gameObject().GetComponent<engine::Button>()->Press();
    EXPECT_EQ(store().GetString("HighContrast"), "False");
}

TEST_F(ClimbPagesTest, OpeningAPageShowsTheStoredSwitchesAndPracticeOnlyShowsTheHoldTimers) {
    // Stored before the pause page is first opened, so the switch can only learn of it by reading
    // the store on opening.
    store().SetString("Music", "False");
    StartClimb("right_left_right");
    // Practice is set on the timers asset and not in the store; the last lines check that the
    // switch also writes back there.
    timers.PracticeMode(true);
    Follow({EventManager::MUSIC_TOGGLE});
    Press("pauseBtn");
    EXPECT_FALSE(Get<engine::Toggle>("musicToggle")->isOn);
    EXPECT_TRUE(Get<engine::Toggle>("soundToggle")->isOn);
    EXPECT_FALSE(Get<engine::Toggle>("virtualButtonsToggle")->isOn);
    EXPECT_TRUE(Get<engine::Toggle>("practiceToggle")->isOn);
    // Opening the page moves the switch from on to off, and that change raises the event although
    // nobody pressed it.
    EXPECT_EQ(journal->entries, (Entries{"MUSIC_TOGGLE:False"})) << "a change from the store is announced";
    Press("practiceToggle");
    EXPECT_FALSE(timers.practiceMode);
}

TEST_F(ClimbPagesTest, TheSettingsPageStoresTheButtonsSwitchAndTheTierAndCoversThePageThatOpenedIt) {
    StartClimb("right_left_right");
    Press("pauseBtn");
    Press("settingsBtn");
    auto* settings = Get<topout::SettingsMenu>("SettingsMenu");
    ASSERT_TRUE(settings->isOpen());
    EXPECT_FALSE(Usable(Group("PauseMenu")));
    auto* slider = Get<engine::Slider>("graphicsSlider");
    EXPECT_FLOAT_EQ(slider->value, 0) << "an empty store shows the low tier";

    // The settings page's switches come after the pause page's of the same name.
    auto toggles = settings->virtualButtonsToggle;
    toggles->gameObject().GetComponent<engine::Button>()->Press();
    EXPECT_EQ(store().GetString("VirtualButtons"), "True") << "stored with no on-screen buttons loaded";

    // Calls the first listener directly with the value a drag would give. 1.7 must become tier 1;
    // rounding to the nearest would give 2.
    slider->onValueChanged.front()(1.7f);
    // The fallback of -1 is no tier, so a missing key can't pass for a stored one.
    EXPECT_EQ(store().GetInt("Quality", -1), 1) << "a value between tiers is cut to the lower one";
    EXPECT_EQ(rt.device().qualityLevel(), 1);
    EXPECT_EQ(settings->graphicsCaption->text, "Graphics: Medium");

    Press("settingsCloseBtn");
    EXPECT_FALSE(settings->isOpen());
    EXPECT_TRUE(Usable(Group("PauseMenu")));
}

// The switches both pages store themselves, changed on the settings page over the pause page.
TEST_F(ClimbPagesTest, ThePausePageShowsASwitchChangedOnTheSettingsPageOverIt) {
    StartClimb("right_left_right");
    engine::GameObject& pause = *rt.Find("PauseMenu");
    auto* settings = Get<topout::SettingsMenu>("SettingsMenu");
    for (const char* name : {"holdsToggle", "vibrateToggle", "virtualButtonsToggle"}) {
        SCOPED_TRACE(name);
        Press("pauseBtn");
        // Remembered instead of assumed, because the defaults differ: holds and vibrate start on,
        // virtual buttons off.
        const bool before = Under(pause, name)->isOn;
        Press("settingsBtn");
        Under(settings->gameObject(), name)->gameObject().GetComponent<engine::Button>()->Press();
        Press("settingsCloseBtn");
        // Checked as soon as the settings page closes, without reopening the pause page, so its
        // switch must be refreshed by then.
        EXPECT_EQ(Under(pause, name)->isOn, !before);
        EXPECT_TRUE(Usable(Group("PauseMenu")));
        Press("unpauseBtn");
    }
}

TEST_F(ClimbPagesTest, ResettingAsksFirstThenErasesEverySettingAndGoesToTheTitle) {
    Follow({EventManager::MENU_TRANSITION_STARTED});
    store().SetString("Music", "False");
    store().SetInt("Quality", 2);
    // The best climbs kept as ghosts, one set aside as broken, and a file that is not ours.
    const std::filesystem::path replays = tmp / "data/replays";
    std::filesystem::create_directories(replays);
    for (const char* name : {"right_left_right.json", "side_step.json.bad", "side_step.json.bad2", "notes.txt"})
        std::ofstream(replays / name) << "{}";
    auto* settings = Get<topout::SettingsMenu>("SettingsMenu");
    // Opened with no page beneath it, unlike from the pause page, so there is none to hand back to
    // on closing.
    settings->Open(nullptr);
    Press("resetProgressBtn");
    EXPECT_TRUE(store().HasKey("Music")) << "nothing goes before the player confirms";
    EXPECT_FALSE(Usable(Group("SettingsPanel"))) << "only the confirmation takes presses";
    Press("resetCancelBtn");
    EXPECT_FALSE(Usable(Group("resetConfirm")));
    Press("resetProgressBtn");
    Press("resetConfirmBtn");
    EXPECT_FALSE(store().HasKey("Music"));
    EXPECT_FALSE(store().HasKey("Quality"));
    for (const char* name : {"right_left_right.json", "side_step.json.bad", "side_step.json.bad2"})
        EXPECT_FALSE(std::filesystem::exists(replays / name)) << name << ": every record goes";
    EXPECT_TRUE(std::filesystem::exists(replays / "notes.txt"));
    // A single entry also shows that the cancelled first try did not start a transition.
    EXPECT_EQ(journal->entries, (Entries{"MENU_TRANSITION_STARTED:TITLE_MENU"}));
    EXPECT_FALSE(settings->isOpen());
}

// The list is filled when the page opens, from the progress as it is then: the save is read long
// after the pages are built.
TEST_F(ClimbPagesTest, YourRoutesOnTheSettingsPageListTheRoutesClimbedSoFar) {
    auto* settings = Get<topout::SettingsMenu>("SettingsMenu");
    auto shown = [&](const std::string& name) {
        // Declared as a std::function so that it can call itself. It walks the settings page
        // alone, since other pages may hold objects of the same name, and it also reaches hidden
        // objects.
        std::function<engine::GameObject*(engine::GameObject&)> find = [&](engine::GameObject& at) -> engine::GameObject* {
            if (at.name == name) return &at;
            for (engine::Transform* child : at.transform().children())
                if (engine::GameObject* hit = find(child->gameObject())) return hit;
            return nullptr;
        };
        engine::GameObject* object = find(settings->gameObject());
        // Missing and hidden both come back as null, so the checks ask whether the player would
        // see the object.
        return object && object->activeInHierarchy() ? object : nullptr;
    };
    settings->Open(nullptr);
    EXPECT_NE(shown("StatsEmpty"), nullptr);
    Press("settingsCloseBtn");

    topout::RouteRuntime route;
    route.routeID = "right_left_right";
    ProgressManager::UpdateProgress(route, 18, true);
    // The page was closed and is opened again because the list is filled on opening; a page left
    // open would still show the old state.
    settings->Open(nullptr);
    EXPECT_EQ(shown("StatsEmpty"), nullptr) << "\"No routes climbed yet\" after a top";
    ASSERT_NE(shown("levelName"), nullptr);
    EXPECT_EQ(shown("levelName")->GetComponent<engine::Text>()->text, "Right Left Right");
    EXPECT_EQ(shown("levelProgress")->GetComponent<engine::Text>()->text, "Flashed - 18");
}

TEST_F(ClimbPagesTest, ThePauseSummaryShowsTheRoutesStatusBestAndStarGoals) {
    // Separate from the route StartClimb puts in the climbing data; it only carries the id under
    // which progress is recorded.
    topout::RouteRuntime route;
    route.routeID = "right_left_right";
    StartClimb("right_left_right");
    EXPECT_EQ(Get<engine::Text>("nameTxt")->text, "Right Left Right");
    EXPECT_EQ(Get<engine::Text>("statusTxt")->text, "Incomplete");
    EXPECT_EQ(Get<engine::Text>("bestTxt")->text, "-");
    EXPECT_EQ(Get<engine::Text>("starThresh1")->text, "22");
    EXPECT_EQ(Get<engine::Text>("starThresh3")->text, "16");

    ProgressManager::UpdateProgress(route, 18, true);
    // Makes the summary read the progress just recorded. No frame runs before the checks, so the
    // texts must change within the event itself.
    EventManager::TriggerEvent(EventManager::ROUTE_STARTED, "right_left_right");
    EXPECT_EQ(Get<engine::Text>("statusTxt")->text, "Flashed");
    EXPECT_EQ(Get<engine::Text>("bestTxt")->text, "18 moves");

    // Takes the flash away but leaves the send, so the status drops one step from Flashed to Sent.
    // It is asked of the progress keeper directly, not read from the page.
    ProgressManager::instance()->levelFlashes.Set("right_left_right", false);
    EXPECT_EQ(topout::ProgressManager::RouteStatusText("right_left_right"), "Sent");
}

TEST(ClimbPagesTitle, TheTitlePageGetsASettingsButtonWhenItIsThere) {
    for (bool withTitle : {false, true}) {
        SCOPED_TRACE(withTitle ? "with a title page" : "without one");
        // A fresh runtime for each pass, so the title page of one can't turn up in the other.
        engine::Runtime rt;
        engine::Runtime::Batch batch(rt);
        engine::GameObject& menus = Child(rt, nullptr, "UI");
        engine::GameObject& game = Child(rt, nullptr, "GAME");
        engine::GameObject& overlay = Child(rt, nullptr, "OVERLAY");
        // Has to exist before BuildClimbPages runs, which adds the button to a title page it finds
        // at that point.
        if (withTitle) topout::menu_kit::MakePage(rt, menus, "TITLE_MENU", true);
        MenuRoots roots{menus, game, overlay};
        BuildClimbPages(rt, roots);
        int buttons = 0;
        // Counts buttons placed directly on a page under the UI root, adding each comparison as 0
        // or 1. A settings button under the GAME root is not counted.
        for (engine::Transform* page : menus.transform().children())
            for (engine::Transform* child : page->children())
                buttons += child->gameObject().name == "settingsBtn";
        EXPECT_EQ(buttons, withTitle ? 1 : 0);
    }
}

// Every panel with words on it (the pause page, its how-to and reset dialogs, the success card
// and the replay bar, the route card, the messages) lets at most 15 % of what lies behind it
// show through, so no text stands over scenery or another page.
TEST_F(ClimbPagesTest, NoPanelWithWordsLetsWhatIsBehindShowThrough) {
    std::vector<std::string> seen;
    // True when the object itself or anything below it carries text, so a panel whose words sit
    // several levels down still counts.
    std::function<bool(engine::GameObject&)> hasText = [&](engine::GameObject& o) {
        if (o.GetComponent<engine::Text>()) return true;
        for (engine::Transform* child : o.transform().children())
            if (hasText(child->gameObject())) return true;
        return false;
    };
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
        const auto* back = o.GetComponent<engine::Image>();
        // A panel here is an object with its own image and canvas group, a rounded rectangle
        // shape, and words on or below it. Other images are passed over.
        if (back && o.GetComponent<engine::CanvasGroup>() && back->shape == engine::Image::Shape::RoundedRectangle &&
            hasText(o)) {
            seen.push_back(o.name);
            // An alpha of 0.85 leaves 0.15 for what lies behind. This is the image's own colour,
            // not the group's alpha, so a page that is faded out at the moment is judged as it
            // looks when shown.
            EXPECT_GE(back->color.a, 0.85f) << o.name;
        }
        // Goes on below a matching panel too, so a dialog nested inside a page is checked on its
        // own.
        for (engine::Transform* child : o.transform().children()) walk(child->gameObject());
    };
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "GAME"); // the climb's pages wake
    Run(0.1);
    for (const char* root : {"UI", "GAME", "OVERLAY", "HowToPlay"}) {
        engine::GameObject* object = rt.Find(root);
        ASSERT_NE(object, nullptr) << root;
        walk(*object);
    }
    // Without this the test would pass if the walk matched nothing, for instance after a panel
    // changed its shape or lost its canvas group.
    for (const char* panel : {"PausePanel", "resetConfirmPanel", "ResultCard", "ReplayBar", "RouteCard", "PopupCard"})
        EXPECT_NE(std::find(seen.begin(), seen.end(), panel), seen.end()) << panel << " was looked at";
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const std::string& n) { return n.starts_with("howTo"); }))
        << "a how-to page was looked at";
}

} // namespace
} // namespace scenes

// The pages as a player meets them: without a pointer, with keys or a gamepad alone, and with a
// pointer that must not reach what lies under an open page or card. The same runtime, scenes
// and headless platform the shell puts together, in-process so that the bus can be watched.

#include "app/CommandLine.h"
#include "app/EditorStart.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiStyle.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/focus/Controls.h"
#include "game/menus/SettingsMenu.h"
#include "game/shell/ScreenDump.h"
#include "game/climbing/MoveCounterData.h"
#include "game/core/EventManager.h"
#include "tests/game/BusJournal.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace scenario_test {
namespace {

// The tutorial is done and the controls were chosen: Play opens the locations.
const std::string kSeasonedSave = SaveFileText({{"right_left_right", 3, 1, 16, true, true},
                                                {"count_your_steps", 3, 1, 18, true, true},
                                                {"gravity_is_real", 3, 1, 23, true, true},
                                                {"alpine_arete", 3, 1, 40, true, true},
                                                {"maple_crack", 3, 1, 34, true, true}});
const std::string kControlsChosen = R"({"ints":{"FirstPlay":1},"strings":{}})";

class PagesScenario : public ::testing::Test {
protected:
    ScratchFolder folder;
    engine::ScopedLogCapture log;
    flow_test::BusJournal* journal = nullptr;
    // The lesson routes climb freely, as with --no-tutorial.
    bool skipTutorial = false;

    // From start-up on the title (`route` empty) or straight into a climb; `watch` runs after
    // every frame.
    void Play(const Timeline& input, engine::Runtime& rt, const std::string& route = "",
              const std::function<void()>& watch = {}, engine::DeviceKind device = engine::DeviceKind::Desktop,
              engine::Vector2 screen = {540, 960}) {
        const auto follow = [this](engine::Runtime& started) {
            journal = &KeepJournal(started, {"MENU_TRANSITION_STARTED", "PAUSE_GAME", "ROUTE_ABORTED",
                                             "ROUTE_STARTED", "ROUTE_SELECTED", "MODAL_SHOW"});
        };
        PlayInProcess(rt, input,
                      {.timelineName = "keys", .route = route, .skipTutorial = skipTutorial, .screen = screen,
                       .device = device, .limit = 60, .started = follow,
                       .watch = [&watch](engine::Runtime&) { if (watch) watch(); }});
    }

    engine::RuntimeOptions Options(const std::string& settings = kControlsChosen,
                                   const std::string& save = kSeasonedSave) {
        const fs::path data = folder / "data";
        WriteFile(data / "saveGameJson.json", save);
        WriteFile(data / "settings.json", settings);
        return RunOptions(data);
    }

    void ExpectInOrder(const std::vector<std::string>& expected) {
        auto at = journal->entries.begin();
        for (const std::string& entry : expected) {
            at = std::find(at, journal->entries.end(), entry);
            ASSERT_NE(at, journal->entries.end()) << "missing, or out of order: " << entry;
            ++at;
        }
    }
};

// The editor opened from "Your routes": the window's close with unsaved edits asks first, as
// the route editor of the command line does; Cancel keeps editing, Save keeps the route and
// then the game ends.
TEST_F(PagesScenario, TheEditorOfYourRoutesAsksBeforeTheWindowClosesOnUnsavedEdits) {
    Timeline input;
    input.Press(1, "makeRouteBtn");
    input.Press(2.5, "newRouteBtn");
    // A foothold, the start over it, three holds and the top: a route worth keeping.
    const double edited = input.Taps(3.5, "right 4 up 7 up 4 up 4 up 4 up 6", 0.1);
    input.Press(edited + 1, "promptCancelBtn");
    input.Press(edited + 2, "promptSaveBtn");
    input.Quit(edited + 3);
    engine::Runtime rt(Options());
    const app::ShellOptions game;
    std::vector<bool> held;
    bool quitAfterCancel = true;
    Play(input, rt, "", [&] {
        const double now = rt.time().unscaledTime;
        // The window's close button, once before Cancel and once before Save, as the shell asks.
        if ((held.empty() && now >= edited + 0.5) || (held.size() == 1 && now >= edited + 1.5))
            held.push_back(app::EditorHoldsClose(rt, game));
        if (held.size() == 1 && now >= edited + 1.4) quitAfterCancel = rt.quitRequested();
    });
    EXPECT_EQ(held, (std::vector<bool>{true, true}));
    EXPECT_FALSE(quitAfterCancel) << "Cancel keeps the editor and the window";
    EXPECT_TRUE(rt.quitRequested()) << "answered with Save, the game ends";
    EXPECT_TRUE(fs::exists(folder / "data" / "routes" / "my_route_1.json"));
}

// What the player does, as the keys name it; the gamepad's buttons stand for the same.
struct Device {
    const char* name;
    const char *confirm, *back, *pause, *up, *down, *right;
    bool pad;
    friend void PrintTo(const Device& device, std::ostream* out) { *out << device.name; }
};

class KeysOnlyRun : public PagesScenario, public ::testing::WithParamInterface<Device> {};

// Title, locations, routes, a climb, pause, Leave climb, back to the title, its settings and
// back again: no pointer, no press by name.
TEST_P(KeysOnlyRun, GoesFromTheTitleIntoAClimbOutAgainAndThroughTheSettings) {
    const Device& device = GetParam();
    Timeline input;
    double t = 1;
    auto tap = [&](const char* key, double after = 0.4) {
        if (device.pad) {
            input.Pad(t, key, true);
            input.Pad(t + Timeline::kHold, key, false);
        } else {
            input.Key(t, key, true);
            input.Key(t + Timeline::kHold, key, false);
        }
        t += after;
    };
    tap(device.confirm, 1.5); // title: Play
    tap(device.confirm, 1.5); // locations: the area in front
    tap(device.confirm, 9);   // routes: climb the next one, then wait for the climb to start
    tap(device.pause, 1);     // pause
    // Resume is ringed first; below it Restart, then Leave climb.
    tap(device.down);
    tap(device.down);
    tap(device.down);
    tap(device.confirm, 2); // Leave climb: the route page
    tap(device.back, 1.5);  // the locations
    tap(device.back, 2.5);  // the title
    // Play is ringed first; above it the daily route, Make a route, the name, and the settings
    // in the corner to its right.
    tap(device.up);
    tap(device.up);
    tap(device.up);
    tap(device.up);
    tap(device.right);
    tap(device.confirm, 1);
    bool settingsOpened = false;
    tap(device.back, 1);
    input.Quit(t);

    engine::Runtime rt(Options());
    Play(input, rt, "", [&] {
        if (auto* settings = rt.FindObjectOfType<topout::SettingsMenu>(); settings && settings->isOpen())
            settingsOpened = true;
    });

    ExpectInOrder({"MENU_TRANSITION_STARTED:LOCATION_MENU", "MENU_TRANSITION_STARTED:ROUTE_MENU",
                   "MENU_TRANSITION_STARTED:GAME", "PAUSE_GAME:PAUSE_GAME", "MENU_TRANSITION_STARTED:ROUTE_MENU",
                   "ROUTE_ABORTED:", "MENU_TRANSITION_STARTED:LOCATION_MENU",
                   "MENU_TRANSITION_STARTED:TITLE_MENU"});
    EXPECT_TRUE(settingsOpened);
    // Back on the title with the settings closed: Play is there to press.
    auto* settings = rt.FindObjectOfType<topout::SettingsMenu>();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->isOpen());
    EXPECT_NE(engine::FindUsableControl(rt, "TITLE_MENU/playButton"), nullptr);
    EXPECT_FALSE(log.sink.Contains("press:"));
}

INSTANTIATE_TEST_SUITE_P(Devices, KeysOnlyRun,
                         ::testing::Values(Device{"keys", "return", "escape", "escape", "up", "down", "right", false},
                                           Device{"pad", "a", "b", "start", "dpup", "dpdown", "dpright", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The on-screen buttons lie under the pause page's lower buttons: a click there is the page's.
TEST_F(PagesScenario, NothingUnderTheOpenPausePageTakesAPressOrAClick) {
    Timeline input;
    input.Press(6, "pauseBtn");
    input.Press(6.5, "VB_FeetRight");
    input.Click(7, 350, 815); // Settings, over the hands' left button
    input.Quit(8);
    engine::Runtime rt(Options(R"({"ints":{"FirstPlay":1},"strings":{"VirtualButtons":"True"}})"));
    bool settingsOpened = false;
    Play(input, rt, "right_left_right", [&] {
        if (auto* settings = rt.FindObjectOfType<topout::SettingsMenu>(); settings && settings->isOpen())
            settingsOpened = true;
    });
    EXPECT_TRUE(log.sink.Contains(
        "press: VB_FeetRight cannot be pressed now (hidden, faded out or locked)"));
    EXPECT_TRUE(settingsOpened);
    EXPECT_EQ(rt.Asset<topout::MoveCounterData>("MoveCounterData").moves, 0);
    EXPECT_FALSE(log.sink.Contains("Go for it!"));
}

// A progress reset from the settings over the pause page ends the climb: from the confirmation
// on, no control of the climb's pages takes a press, in any frame, and the title comes up.
TEST_F(PagesScenario, AResetFromThePausePageLeavesNoClimbPageUsable) {
    Timeline input;
    input.Press(6, "pauseBtn");
    input.Press(6.5, "settingsBtn");
    input.Press(7, "resetProgressBtn");
    input.Press(7.5, "resetConfirmBtn");
    input.Quit(10);
    engine::Runtime rt(Options());
    bool reset = false;
    std::vector<std::string> usableAfter;
    Play(input, rt, "right_left_right", [&] {
        reset = reset || log.sink.Contains("progress reset");
        if (!reset) return;
        const nlohmann::json dump = nlohmann::json::parse(topout::ScreenDumpJson(rt));
        for (const nlohmann::json& control : dump.at("controls")) {
            const std::string path = control.at("path");
            if (control.at("usable").get<bool>() && path.starts_with("GAME/") &&
                std::find(usableAfter.begin(), usableAfter.end(), path) == usableAfter.end())
                usableAfter.push_back(path);
        }
    });
    EXPECT_TRUE(reset);
    EXPECT_EQ(usableAfter, std::vector<std::string>{});
    ExpectInOrder({"PAUSE_GAME:PAUSE_GAME", "MENU_TRANSITION_STARTED:TITLE_MENU", "ROUTE_ABORTED:"});
    EXPECT_NE(engine::FindUsableControl(rt, "TITLE_MENU/playButton"), nullptr);
}

// The first-play choice over a new player's first climb: a click on the pause button behind it
// and a swipe on a handheld both do nothing while it shows.
TEST_F(PagesScenario, TheFirstPlayCardLetsNoClickOrSwipeThrough) {
    for (const engine::DeviceKind device : {engine::DeviceKind::Desktop, engine::DeviceKind::Handheld}) {
        const bool handheld = device == engine::DeviceKind::Handheld;
        SCOPED_TRACE(handheld ? "handheld" : "desktop");
        const double at = 8;
        Timeline input;
        if (handheld) {
            // Below the card, on the hands' half: up, then left.
            input.Swipe(at, 0, 400, 900, 400, 800);
            input.Swipe(at + 0.6, 0, 450, 850, 350, 850);
        } else
            input.Click(at, 490, 50); // the pause button, top right
        input.Quit(at + 3);
        engine::Runtime rt(Options(R"({"ints":{},"strings":{}})"));
        bool cardUp = false;
        // A route without lessons: nothing but the card holds the climber back.
        Play(
            input, rt, "side_step",
            [&] {
                if (rt.time().unscaledTime < at) cardUp = engine::FindUsableControl(rt, "touchChoiceBtn") != nullptr;
            },
            device);
        EXPECT_TRUE(cardUp) << "the card is up when the player reaches behind it";
        EXPECT_EQ(journal->Count("PAUSE_GAME:PAUSE_GAME"), 0);
        EXPECT_FALSE(log.sink.Contains("Go for it!"));
        EXPECT_NE(engine::FindUsableControl(rt, "touchChoiceBtn"), nullptr) << "still waiting for a choice";
    }
}

} // namespace
} // namespace scenario_test

namespace scenario_test {
namespace {

const nlohmann::json* Entry(const nlohmann::json& dump, const std::string& path) {
    for (const nlohmann::json& control : dump.at("controls"))
        if (control.at("path") == path) return &control;
    return nullptr;
}

// On a phone a switch is flipped by a tap anywhere on its row: the caption's middle reaches the
// switch, on the pause page and on the settings page over it.
TEST_F(PagesScenario, ATapOnASwitchCaptionFlipsTheSwitch) {
    const engine::Vector2 phone{390, 844};
    Timeline input;
    input.Press(6, "pauseBtn");
    input.Press(8, "PausePanel/settingsBtn");
    input.Quit(10);
    engine::Runtime rt(Options());
    std::vector<std::string> flipped;
    bool checkedPause = false, checkedSettings = false;
    Play(input, rt, "right_left_right", [&] {
        const double now = rt.time().unscaledTime;
        bool& checked = now < 8 ? checkedPause : checkedSettings;
        if (now < 7.5 || (now > 8 && now < 9.5) || checked) return;
        checked = true;
        const nlohmann::json dump = nlohmann::json::parse(topout::ScreenDumpJson(rt));
        for (const nlohmann::json& control : dump.at("controls")) {
            if (control.at("kind") != "toggle" || !control.at("usable").get<bool>()) continue;
            const std::string path = control.at("path");
            const nlohmann::json* caption = Entry(dump, path + "Caption");
            ASSERT_NE(caption, nullptr) << path;
            const std::vector<float> box = caption->at("rect");
            const engine::PointerTarget target =
                engine::FindPointerTarget({box[0] + box[2] / 2, box[1] + box[3] / 2}, phone);
            ASSERT_EQ(target.button, engine::FindUsableControl(rt, path)) << "a tap on the caption of " << path;
            auto* toggle = target.button->gameObject().GetComponent<engine::Toggle>();
            const bool was = toggle->isOn;
            target.button->Press();
            EXPECT_NE(toggle->isOn, was) << path;
            target.button->Press();
            flipped.push_back(path.substr(0, path.find('/')) + "/" + control.at("name").get<std::string>());
        }
    }, engine::DeviceKind::Handheld, phone);
    EXPECT_TRUE(checkedPause && checkedSettings);
    for (const char* name : {"GAME/musicToggle", "GAME/practiceToggle", "GAME/contrastToggle",
                             "OVERLAY/musicToggle", "OVERLAY/virtualButtonsToggle", "OVERLAY/contrastToggle"})
        EXPECT_NE(std::find(flipped.begin(), flipped.end(), name), flipped.end()) << name;
}

// The free view tells the player what to do with it, and only while it is on.
TEST_F(PagesScenario, TheFreeViewSaysDragToLookAround) {
    Timeline input;
    input.Press(7, "vistaToggle");
    input.Press(8, "vistaToggle");
    input.Quit(9);
    engine::Runtime rt(Options());
    int framesOn = 0, framesOff = 0;
    Play(input, rt, "right_left_right", [&] {
        const nlohmann::json dump = nlohmann::json::parse(topout::ScreenDumpJson(rt));
        const nlohmann::json* toggle = Entry(dump, "GAME/GAME/ClimbBar/vistaToggle");
        if (!toggle || rt.time().unscaledTime < 6.5) return;
        const nlohmann::json* hint = Entry(dump, "GAME/GAME/ClimbBar/vistaHint/vistaHintText");
        const bool on = toggle->at("text") == "CLIMB";
        (on ? framesOn : framesOff)++;
        if (!on) {
            EXPECT_EQ(hint, nullptr) << "at " << rt.time().unscaledTime;
            return;
        }
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->at("text"), "Drag to look around");
        EXPECT_EQ(hint->at("alpha"), 1.0);
        const std::vector<float> box = hint->at("rect");
        EXPECT_TRUE(box[0] >= 0 && box[1] >= 0 && box[0] + box[2] <= 390 && box[1] + box[3] <= 844);
    }, engine::DeviceKind::Handheld, {390, 844});
    EXPECT_GT(framesOn, 30);
    EXPECT_GT(framesOff, 30);
}

// On a portrait phone every button and slider a finger can reach now is at least 44 x 44 screen
// pixels: the title and the pages it opens, the climb's bar and the pause page.
TEST_F(PagesScenario, EveryButtonOnAPhoneTakesAFingertip) {
    const engine::Vector2 phone{390, 844};
    struct Visit {
        const char *route, *press;
        double at;
    };
    for (const Visit& visit : {Visit{"", "TITLE_MENU/settingsBtn", 5}, Visit{"", "TITLE_MENU/playButton", 5},
                               Visit{"", "TITLE_MENU/playerSelectBtn", 5}, Visit{"right_left_right", "pauseBtn", 8}}) {
        const std::string route = visit.route;
        SCOPED_TRACE(visit.press);
        Timeline input;
        input.Press(visit.at, visit.press);
        input.Quit(9.5);
        engine::Runtime rt(Options());
        std::vector<std::string> small;
        int seen = 0;
        Play(input, rt, route, [&] {
            const double now = rt.time().unscaledTime;
            if (!((now > 3 && now < 3.02) || (now > 7.5 && now < 7.52) || (now > 9 && now < 9.02))) return;
            const nlohmann::json dump = nlohmann::json::parse(topout::ScreenDumpJson(rt));
            for (const nlohmann::json& control : dump.at("controls")) {
                const std::string kind = control.at("kind");
                if ((kind != "button" && kind != "slider") || !control.at("usable").get<bool>()) continue;
                ++seen;
                const std::vector<float> box = control.at("rect");
                // A card of a list scrolled out of sight, or peeking in at the screen's edge, is
                // judged once it scrolls in.
                if (box[2] == 0 || box[0] <= 0 || box[0] + box[2] >= phone.x - 0.5f) continue;
                if (box[2] < 44 || box[3] < 44)
                    small.push_back(control.at("path").get<std::string>() + " " + std::to_string(box[2]) + " x " +
                                    std::to_string(box[3]));
            }
        }, engine::DeviceKind::Handheld, phone);
        EXPECT_GT(seen, 4);
        EXPECT_EQ(small, std::vector<std::string>{});
    }
}

// A dimming backdrop shown over the title takes the click meant for Play under it.
TEST_F(PagesScenario, AClickOnAModalBackdropReachesNothingBehindIt) {
    Timeline input;
    input.Click(3, 270, 656); // the middle of Play
    input.Quit(4.5);
    engine::Runtime rt(Options());
    bool shown = false;
    Play(input, rt, "", [&] {
        if (shown || rt.time().unscaledTime < 2) return;
        topout::EventManager::TriggerEvent(topout::EventManager::MODAL_SHOW);
        shown = true;
    });
    EXPECT_EQ(journal->Count("MODAL_SHOW:SHOW_MODAL"), 1);
    EXPECT_EQ(journal->Count("MENU_TRANSITION_STARTED:LOCATION_MENU"), 0);
    EXPECT_EQ(journal->Count("MENU_TRANSITION_STARTED:PLAYER_SELECT_MENU"), 0);
}

// Every text on the how-to page asked for from the pause page, for the keys and for the
// on-screen buttons.
std::vector<std::string> HowToTexts(engine::Runtime& rt) {
    std::vector<std::string> texts;
    const nlohmann::json dump = nlohmann::json::parse(topout::ScreenDumpJson(rt));
    for (const nlohmann::json& control : dump.at("controls")) {
        const std::string path = control.at("path");
        if (path.rfind("HowToPlay/", 0) == 0 && control.at("kind") == "text" && control.at("alpha") > 0.5)
            texts.push_back(control.at("text"));
    }
    return texts;
}

// Before the stars open the jumps the how-to page does not teach one; it says when they open.
TEST_F(PagesScenario, HowToNamesTheJumpOnlyOnceJumpsAreOpen) {
    const std::string fresh = SaveFileText({{"right_left_right", 3, 1, 16, true, true}});
    for (const char* buttons : {"False", "True"})
        for (const bool open : {false, true}) {
            SCOPED_TRACE(std::string(open ? "jumps open" : "jumps closed") + ", on-screen buttons " + buttons);
            Timeline input;
            input.Press(6, "pauseBtn");
            input.Press(6.5, "howToBtn");
            input.Quit(7.5);
            engine::Runtime rt(Options(std::string(R"({"ints":{"FirstPlay":1},"strings":{"VirtualButtons":")") +
                                           buttons + R"("}})",
                                       open ? kSeasonedSave : fresh));
            std::vector<std::string> texts;
            Play(input, rt, "count_your_steps", [&] {
                if (rt.time().unscaledTime > 7.4 && texts.empty()) texts = HowToTexts(rt);
            });
            ASSERT_GT(texts.size(), 3u);
            int jumpLines = 0, whenLines = 0;
            for (const std::string& text : texts) {
                jumpLines += text.find("jump") != std::string::npos || text.find("JUMP") != std::string::npos;
                whenLines += text == "Jumps open at 14 stars.";
            }
            EXPECT_EQ(jumpLines > 0, open);
            EXPECT_EQ(whenLines, open ? 0 : 1);
        }
}

} // namespace
} // namespace scenario_test

namespace scenario_test {
namespace {

// A page of the game and the way there on a phone: presses by name, or swipes that climb the
// first lesson route to its top.
struct PhonePage {
    const char* name;
    const char* route;
    std::vector<std::pair<double, const char*>> presses;
    double lookAt;
    bool newPlayer = false;
    bool climbToTop = false;
    // Three stars short of the islands, which the first lesson route's top opens.
    bool shortOfAnArea = false;
    bool onScreenButtons = false;
    friend void PrintTo(const PhonePage& page, std::ostream* out) { *out << page.name; }
};

struct PhoneSize {
    const char* name;
    engine::Vector2 screen;
    friend void PrintTo(const PhoneSize& size, std::ostream* out) { *out << size.name; }
};

class PhonePages : public PagesScenario, public ::testing::WithParamInterface<std::tuple<PhonePage, PhoneSize>> {};

bool Inside(const std::vector<float>& box, engine::Vector2 screen) {
    return box[0] >= -0.5f && box[1] >= -0.5f && box[0] + box[2] <= screen.x + 0.5f &&
           box[1] + box[3] <= screen.y + 0.5f;
}

bool Overlap(const std::vector<float>& a, const std::vector<float>& b) {
    return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
}

// Upright and on its side, every page a phone player reaches shows no word below 14 pixels, no
// button, slider or switch row a fingertip misses (44 pixels), nothing that shows cut by the
// screen's edge, no button on another, and no control of the climb or of its replay over a hold
// in view.
TEST_P(PhonePages, ReadAndTouchEverythingOnAPhone) {
    const PhonePage& page = std::get<0>(GetParam());
    const engine::Vector2 screen = std::get<1>(GetParam()).screen;
    Timeline input;
    for (const auto& [at, control] : page.presses) input.Press(at, control);
    if (page.climbToTop) {
        // The fewest moves of the first lesson route, as swipes: the hands on the right half.
        double t = 6;
        for (const char* move : {"right", "up", "w", "up", "left", "d", "w", "up", "w", "up", "right", "a", "w",
                                 "up", "w", "up"}) {
            const std::string m = move;
            const bool hands = m == "up" || m == "down" || m == "left" || m == "right";
            const float x = screen.x * (hands ? 0.75f : 0.25f), y = screen.y * 0.5f;
            const float dx = m == "left" || m == "a" ? -80.0f : m == "right" || m == "d" ? 80.0f : 0.0f;
            const float dy = m == "up" || m == "w" ? -80.0f : 0.0f;
            input.Swipe(t, 0, x, y, x + dx, y + dy);
            t += 0.7;
        }
    }
    input.Quit(page.lookAt + 0.2);
    skipTutorial = page.climbToTop;
    const std::string save = page.shortOfAnArea ? SaveFileText({{"count_your_steps", 3, 1, 18, true, true},
                                                                {"gravity_is_real", 3, 1, 23, true, true},
                                                                {"alpine_arete", 3, 1, 40, true, true},
                                                                {"maple_crack", 2, 1, 34, true, true}})
                                                : kSeasonedSave;
    const std::string settings = page.newPlayer         ? R"({"ints":{},"strings":{}})"
                                 : page.onScreenButtons ? R"({"ints":{"FirstPlay":1},"strings":{"VirtualButtons":"True"}})"
                                                        : kControlsChosen;
    engine::Runtime rt(Options(settings, save));
    std::vector<std::string> faults;
    bool looked = false;
    Play(input, rt, page.route, [&] {
        if (looked || rt.time().unscaledTime < page.lookAt) return;
        looked = true;
        const nlohmann::json dump = nlohmann::json::parse(topout::ScreenDumpJson(rt));
        std::vector<std::vector<float>> holds;
        if (dump.contains("wall"))
            for (const nlohmann::json& hold : dump.at("wall").at("holds")) holds.push_back(hold.at("rect"));
        // Buttons a finger can take, to find two that lie on each other.
        std::vector<std::pair<std::string, std::vector<float>>> taken;
        for (const nlohmann::json& control : dump.at("controls")) {
            if (control.at("rect").is_null() || control.at("alpha").get<double>() < 0.05) continue;
            const std::vector<float> box = control.at("rect");
            // Scrolled out of sight, or cut by its list: judged once it scrolls in.
            if (box[2] == 0 || box[3] == 0) continue;
            const std::string path = control.at("path"), kind = control.at("kind");
            auto fault = [&](const std::string& what) { faults.push_back(what + ": " + path); };
            if (control.contains("px") && control.at("px").get<float>() < 14) fault("small text");
            const bool usable = control.at("usable").get<bool>();
            // A card of the carousel peeking in at the screen's edge is judged once it is in front.
            const bool atEdge = box[0] <= 0.5f || box[0] + box[2] >= screen.x - 0.5f;
            if (usable && (kind == "button" || kind == "slider") && !atEdge && (box[2] < 44 || box[3] < 44))
                fault("small control");
            // A button a finger takes that lies on another.
            if (usable && kind == "button" && !atEdge) {
                for (const auto& [other, otherBox] : taken)
                    if (!path.starts_with(other + "/") && !other.starts_with(path + "/") && Overlap(box, otherBox))
                        fault("on " + other);
                taken.emplace_back(path, box);
            }
            if (usable && kind == "toggle")
                if (const nlohmann::json* caption = Entry(dump, path + "Caption");
                    caption && caption->at("rect").at(3).get<float>() < 44)
                    fault("thin switch row");
            if (!path.starts_with("UI/LOCATION_MENU/Carousel") && !Inside(box, screen)) fault("off the screen");
            if (usable && (path.starts_with("HUD/") || path.find("/ReplayBar/") != std::string::npos))
                for (const std::vector<float>& hold : holds)
                    if (Overlap(box, hold)) fault("over a hold");
        }
    }, engine::DeviceKind::Handheld, screen);
    EXPECT_TRUE(looked);
    if (page.shortOfAnArea) {
        EXPECT_TRUE(log.sink.Contains("show popup"));
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_FALSE(log.sink.Contains("press:")) << "the way to the page is blocked";
}

const PhonePage kPhonePages[] = {
    {"title", "", {}, 3},
    {"locations", "", {{3, "playButton"}}, 5},
    {"routes", "", {{3, "playButton"}, {4.5, "Area_Alpine"}}, 6.5},
    {"routeCard", "", {{3, "playButton"}, {4.5, "Area_Alpine"}, {6.5, "RouteInfo_side_step"}}, 8},
    {"climber", "", {{3, "playerSelectBtn"}}, 5},
    {"yourRoutes", "", {{3, "makeRouteBtn"}}, 5},
    {"daily", "", {{3, "dailyBtn"}}, 9},
    {"titleSettings", "", {{3, "TITLE_MENU/settingsBtn"}}, 4.5},
    {"firstPlay", "side_step", {}, 7, true},
    {"climb", "side_step", {}, 7},
    {"climbWithButtons", "side_step", {}, 7, false, false, false, true},
    {"lesson", "right_left_right", {}, 8},
    {"lessonWithButtons", "right_left_right", {}, 8, false, false, false, true},
    {"pause", "side_step", {{6.5, "pauseBtn"}}, 8},
    {"settings", "side_step", {{6.5, "pauseBtn"}, {7.5, "PausePanel/settingsBtn"}}, 9},
    {"howTo", "side_step", {{6.5, "pauseBtn"}, {7.5, "PausePanel/howToBtn"}}, 9},
    {"resetQuestion", "side_step", {{6.5, "pauseBtn"}, {7.5, "PausePanel/settingsBtn"}, {8.5, "resetProgressBtn"}}, 9.5},
    {"assist", "side_step", {{6.5, "pauseBtn"}, {7.5, "PausePanel/settingsBtn"}, {8.5, "assistBtn"}}, 9.5},
    {"keys", "side_step", {{6.5, "pauseBtn"}, {7.5, "PausePanel/settingsBtn"}, {8.5, "assistBtn"}, {9, "bindKeysBtn"}},
     10},
    {"keyWait", "side_step",
     {{6.5, "pauseBtn"}, {7.5, "PausePanel/settingsBtn"}, {8.5, "assistBtn"}, {9, "bindKeysBtn"}, {9.5, "bindJumpBtn"}},
     10.5},
    {"success", "right_left_right", {}, 22, false, true},
    {"replay", "right_left_right", {{21, "replayBtn"}}, 24, false, true},
    {"unlockMessage", "right_left_right", {}, 19, false, true, true},
};

INSTANTIATE_TEST_SUITE_P(EveryPage, PhonePages,
                         ::testing::Combine(::testing::ValuesIn(kPhonePages),
                                            ::testing::Values(PhoneSize{"upright", {390, 844}},
                                                              PhoneSize{"onItsSide", {844, 390}})),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
} // namespace scenario_test

namespace scenario_test {
namespace {

// The keys' ring around a location card shows whole: the carousel clips its cards, and leaves
// them the ring's reach above and below, upright and on a phone's side.
TEST_F(PagesScenario, TheFocusRingAroundALocationCardIsNeverCut) {
    for (const engine::Vector2 screen : {engine::Vector2{540, 960}, engine::Vector2{844, 390}}) {
        SCOPED_TRACE(std::to_string(screen.x));
        Timeline input;
        input.Press(3, "playButton");
        input.Quit(5);
        engine::Runtime rt(Options());
        Play(input, rt, "", {}, engine::DeviceKind::Handheld, screen);
        engine::Button* card = engine::FindUsableControl(rt, "LOCATION_MENU/Carousel/Content/Area_Alpine");
        ASSERT_NE(card, nullptr);
        const engine::Transform* carousel = card->transform().parent()->parent();
        const auto* clip = carousel->gameObject().GetComponent<engine::RectTransform>();
        const auto* own = card->gameObject().GetComponent<engine::RectTransform>();
        const engine::UiBox box = own->ScreenRect(screen), view = clip->ScreenRect(screen);
        const float reach = engine::ui_style::kFocusRingReach * own->ScaleFactor(screen);
        EXPECT_GE(box.min.y - reach, view.min.y - 0.5f);
        EXPECT_LE(box.max().y + reach, view.max().y + 0.5f);
    }
}

} // namespace
} // namespace scenario_test

namespace scenario_test {
namespace {

// Watching a climb again in a window, upright or wide: the replay's bar stands clear of the
// wall's holds.
TEST_F(PagesScenario, TheReplayBarLeavesTheHoldsInView) {
    for (const engine::Vector2 screen : {engine::Vector2{540, 960}, engine::Vector2{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(screen.x));
        Timeline input;
        input.Taps(6, "right up w up left d w up w up right a w up w up", 0.7);
        input.Press(21, "replayBtn");
        input.Quit(24.2);
        skipTutorial = true;
        engine::Runtime rt(Options());
        std::vector<std::string> over;
        int barFrames = 0;
        Play(input, rt, "right_left_right", [&] {
            if (rt.time().unscaledTime < 24) return;
            const nlohmann::json dump = nlohmann::json::parse(topout::ScreenDumpJson(rt));
            ASSERT_TRUE(dump.contains("wall"));
            for (const nlohmann::json& control : dump.at("controls")) {
                const std::string path = control.at("path");
                if (path.find("/ReplayBar/") == std::string::npos || !control.at("usable").get<bool>()) continue;
                if (control.at("name") == "replayCloseBtn") ++barFrames;
                const std::vector<float> box = control.at("rect");
                for (const nlohmann::json& hold : dump.at("wall").at("holds"))
                    if (Overlap(box, hold.at("rect"))) over.push_back(path);
            }
        }, engine::DeviceKind::Desktop, screen);
        EXPECT_GT(barFrames, 0) << "the replay's bar is up";
        EXPECT_EQ(over, std::vector<std::string>{});
    }
}

} // namespace
} // namespace scenario_test

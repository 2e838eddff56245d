// The assists as a player uses them: slower hold timers on the climb and in its record, the keys
// moved on their page, and larger text on every page that still fits a small portrait window.

#include "app/Shell.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace scenario_test {
namespace {

// A tiny hold (3 s at x1) right of the start; the line above the start is untimed.
const RouteSpec kFallLine{
    "fall_line", "Alpine", {"0600", "0400", "0400", "0510", "0400", "0710", "0400"}, {14, 12, 10}};
// Three moves to the top over a tiny hold straight above the start.
const RouteSpec kTimedTop{"timed_top", "Alpine", {"060", "010", "070", "040"}, {5, 4, 3}};

// The climb starts about 4.02 s after start-up; the first command comes a little later.
constexpr double kFirstCommand = 4.5;

struct RunResult {
    int exitCode = -1;
    std::string err;
    std::vector<std::string> log;
    std::string save;
    std::string settings;
};

class AssistScenario : public ::testing::Test {
protected:
    void SetUp() override { WriteContent(folder / "content", {kFallLine, kTimedTop}); }

    fs::path Dir(const std::string& run) const { return folder / run; }
    fs::path DumpFile(const std::string& run, const std::string& name) const { return Dir(run) / (name + ".json"); }

    // A whole program run with these settings strings (JSON members, e.g. "\"AssistTimers\": \"2\"")
    // and the first-play question answered.
    RunResult Play(const std::string& run, const std::string& settings, const Timeline& input,
             std::vector<std::string> extra) {
        const fs::path dir = Dir(run), data = dir / "data";
        WriteFile(data / "settings.json", "{\"ints\": {\"FirstPlay\": 1}, \"strings\": {" + settings + "}}\n");
        WriteFile(dir / "input.txt", input.Text());
        std::vector<std::string> args = {"--headless", "--data-dir", data.string(), "--log", (dir / "log.txt").string(),
                                         "--input", (dir / "input.txt").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::ostringstream out, err;
        RunResult result;
        result.exitCode = app::RunShell(args, out, err);
        result.err = err.str();
        result.log = Lines(ReadFile(dir / "log.txt"));
        if (fs::exists(data / "saveGameJson.json")) result.save = ReadFile(data / "saveGameJson.json");
        result.settings = ReadFile(data / "settings.json");
        return result;
    }
    RunResult Climb(const std::string& run, const std::string& route, const std::string& settings, const Timeline& input) {
        return Play(run, settings, input,
                    {"--no-draw", "--content", (folder / "content").string(), "--no-tutorial", "--route", route});
    }

    nlohmann::json Dump(const std::string& run, const std::string& name) const {
        return nlohmann::json::parse(ReadFile(DumpFile(run, name)));
    }

    ScratchFolder folder;
};

const nlohmann::json* Control(const nlohmann::json& dump, const std::string& name) {
    for (const nlohmann::json& control : dump.at("controls"))
        if (control.at("name") == name) return &control;
    return nullptr;
}

int Count(const std::vector<std::string>& log, const std::string& start) {
    int n = 0;
    for (const std::string& line : log) n += line.starts_with(start) ? 1 : 0;
    return n;
}

// Hands onto the tiny hold right of the start: at x1 it runs out after 3 s and the climber is
// back on the start a second later; at x2 it holds 6 s. A setting that is no choice is told once,
// however many holds are taken, and the timers run as at x1.
TEST_F(AssistScenario, SlowerTimersMakeATinyHoldLastLongerAndABadValueIsToldOnce) {
    struct Case {
        const char* timers;
        std::vector<int> handsAt4s, handsAt8s; // after the hands take the tiny hold
    };
    const Case cases[] = {
        {"1", {1, 1}, {1, 1}},
        {"2", {2, 1}, {1, 1}},
        {"1.5", {2, 1}, {1, 1}},
        {"3", {1, 1}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timers);
        const std::string run = std::string("timers-") + c.timers;
        Timeline input;
        const double grabbed = input.Taps(kFirstCommand, "up down right");
        input.Dump(grabbed + 4.5, DumpFile(run, "at4").string());
        input.Dump(grabbed + 8.5, DumpFile(run, "at8").string());
        input.Quit(grabbed + 8.6);
        const bool bad = std::string(c.timers) == "3";
        const std::string settings = std::string("\"AssistTimers\": \"") + c.timers + "\"" +
                                     (bad ? ", \"ReducedMotion\": \"yes\"" : "");
        const RunResult played = Climb(run, "fall_line", settings, input);
        ASSERT_EQ(played.exitCode, 0) << played.err;
        EXPECT_EQ(Dump(run, "at4").at("wall").at("hands").get<std::vector<int>>(), c.handsAt4s);
        EXPECT_EQ(Dump(run, "at8").at("wall").at("hands").get<std::vector<int>>(), c.handsAt8s);
        EXPECT_EQ(Count(played.log, "warning: settings: AssistTimers \"3\" is not one of \"1\", \"1.5\", \"2\"; it is \"1\""),
                  bad ? 1 : 0);
        EXPECT_EQ(Count(played.log, "warning: settings: ReducedMotion \"yes\" is not one of \"False\", \"True\""), bad ? 1 : 0);
    }
}

// A top with slower timers keeps its stars and is marked assisted on the success page and in the
// save; the same climb at x1 is not.
TEST_F(AssistScenario, ATopWithSlowerTimersIsMarkedAssistedOnTheSuccessPageAndInTheSave) {
    for (const char* timers : {"2", "1"}) {
        SCOPED_TRACE(timers);
        const bool assisted = std::string(timers) == "2";
        const std::string run = std::string("top-") + timers;
        Timeline input;
        const double topped = input.Taps(kFirstCommand, "up w up");
        input.Dump(topped + 5, DumpFile(run, "success").string());
        input.Quit(topped + 5.1);
        const RunResult played = Climb(run, "timed_top", std::string("\"AssistTimers\": \"") + timers + "\"", input);
        ASSERT_EQ(played.exitCode, 0) << played.err;
        const nlohmann::json success = Dump(run, "success");
        const nlohmann::json* line = Control(success, "assistedText");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->at("text"), assisted ? "Assisted: slower hold timers" : "");
        const std::string record = "{\"levels\":[\"timed_top\"],\"stars\":[3],\"attempts\":[1],\"bestMoves\":[3],"
                                   "\"sends\":[true],\"flashes\":[true]";
        EXPECT_EQ(played.save, record + (assisted ? ",\"assisted\":[\"timed_top\"]}\n" : "}\n"));
    }
}

// From the title to the key page: a row waits for a key and takes it, Escape leaves a row as it
// was (and the page open), a key another action has swaps the two, and every change is in the
// settings file at once. Escape with nothing awaited closes the page.
TEST_F(AssistScenario, KeysAreMovedOnTheirPageWithEscapeToCancelAndASwapOnAConflict) {
    Timeline input;
    input.Press(3, "settingsBtn");
    input.Press(3.5, "assistBtn");
    input.Press(4, "bindKeysBtn");
    input.Press(4.5, "bindHandsUpBtn");
    input.Taps(4.7, "i");
    input.Press(5, "bindJumpBtn");
    input.Taps(5.2, "escape");
    input.Dump(5.4, DumpFile("keys", "cancelled").string());
    input.Press(5.6, "bindFeetUpBtn");
    input.Taps(5.8, "d");
    input.Dump(6.2, DumpFile("keys", "swapped").string());
    input.Taps(6.4, "escape");
    input.Dump(6.9, DumpFile("keys", "closed").string());
    input.Quit(7);
    const RunResult played = Play("keys", "", input, {"--no-draw"});
    ASSERT_EQ(played.exitCode, 0) << played.err;

    const nlohmann::json cancelled = Dump("keys", "cancelled");
    EXPECT_EQ(Control(cancelled, "bindHandsUpBtnKey")->at("text"), "I");
    EXPECT_EQ(Control(cancelled, "bindJumpBtnKey")->at("text"), "Space");
    EXPECT_TRUE(Control(cancelled, "bindJumpBtn")->at("usable").get<bool>()) << "the page stays open";

    const nlohmann::json swapped = Dump("keys", "swapped");
    EXPECT_EQ(Control(swapped, "bindFeetUpBtnKey")->at("text"), "D");
    EXPECT_EQ(Control(swapped, "bindFeetRightBtnKey")->at("text"), "W");

    const nlohmann::json settings = nlohmann::json::parse(played.settings).at("strings");
    EXPECT_EQ(settings.at("Key.HandsUp"), "i");
    EXPECT_EQ(settings.at("Key.FeetUp"), "d");
    EXPECT_EQ(settings.at("Key.FeetRight"), "w");
    EXPECT_FALSE(settings.contains("Key.Jump"));
    EXPECT_EQ(Count(played.log, "keys: Key.Jump left as it was"), 1);

    const nlohmann::json closed = Dump("keys", "closed");
    EXPECT_FALSE(Control(closed, "bindJumpBtn")->at("usable").get<bool>());
    EXPECT_TRUE(Control(closed, "bindKeysBtn")->at("usable").get<bool>()) << "back on the assists";
}

// The moved key climbs: hands up on "i", and the old arrow does nothing any more.
TEST_F(AssistScenario, AMovedKeyClimbsAndTheOldOneNoLonger) {
    Timeline input;
    input.Taps(kFirstCommand, "up i");
    input.Dump(kFirstCommand + 1.6, DumpFile("moved", "wall").string());
    input.Quit(kFirstCommand + 1.7);
    const RunResult played = Climb("moved", "timed_top", "\"Key.HandsUp\": \"i\"", input);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    EXPECT_EQ(Dump("moved", "wall").at("wall").at("moves"), 1);
}

// Reduced motion: a page comes in at once instead of fading in over a few tenths of a second.
TEST_F(AssistScenario, ReducedMotionCutsToTheSettingsPage) {
    for (const char* reduced : {"True", "False"}) {
        SCOPED_TRACE(reduced);
        const std::string run = std::string("motion-") + reduced;
        Timeline input;
        input.Press(3, "settingsBtn");
        input.Dump(3.05, DumpFile(run, "opening").string());
        input.Quit(3.1);
        const RunResult played = Play(run, std::string("\"ReducedMotion\": \"") + reduced + "\"", input, {"--no-draw"});
        ASSERT_EQ(played.exitCode, 0) << played.err;
        const nlohmann::json opening = Dump(run, "opening");
        const float alpha = Control(opening, "assistBtn")->at("alpha");
        if (std::string(reduced) == "True")
            EXPECT_EQ(alpha, 1);
        else
            EXPECT_LT(alpha, 0.8f);
    }
}

// On a portrait phone every button of the assists and the keys is at least 44 x 44 screen
// pixels, and so is each switch's row (its caption spans the row), which a tap flips whole.
TEST_F(AssistScenario, EveryAssistControlOnAPhoneTakesAFingertip) {
    auto visit = [&](const std::string& run, double tapX, double tapY) {
        Timeline input;
        input.Press(3, "settingsBtn");
        input.Press(3.5, "assistBtn");
        input.Dump(4, DumpFile(run, "assist").string());
        if (tapX > 0) input.Click(4.2, static_cast<float>(tapX), static_cast<float>(tapY));
        input.Dump(4.4, DumpFile(run, "flipped").string());
        input.Press(4.6, "bindKeysBtn");
        input.Dump(5.2, DumpFile(run, "keys").string());
        input.Quit(5.3);
        const RunResult played = Play(run, "", input, {"--no-draw", "--device", "handheld", "--size", "390x844"});
        ASSERT_EQ(played.exitCode, 0) << played.err;
    };
    visit("phone", 0, 0);
    for (const char* page : {"assist", "keys"}) {
        SCOPED_TRACE(page);
        const nlohmann::json dump = Dump("phone", page);
        int seen = 0;
        for (const nlohmann::json& control : dump.at("controls")) {
            const std::string name = control.at("name");
            const bool row = name.ends_with("ToggleCaption") && control.at("alpha").get<float>() > 0.5f;
            if (!row && !(control.at("kind") == "button" && control.at("usable").get<bool>())) continue;
            ++seen;
            const std::vector<float> box = control.at("rect");
            EXPECT_GE(box[2], 44) << name;
            EXPECT_GE(box[3], 44) << name;
        }
        EXPECT_GT(seen, 2);
    }
    // A tap on the caption, at the row's left end, flips the switch.
    const std::vector<float> caption = Control(Dump("phone", "assist"), "largeTextToggleCaption")->at("rect");
    visit("tapped", caption[0] + 20, caption[1] + caption[3] / 2);
    EXPECT_TRUE(Control(Dump("tapped", "flipped"), "largeTextToggle")->at("on").get<bool>());
}

// A key moved during a paused climb: the how-to page names it at once, and the climb takes it as
// soon as it goes on.
TEST_F(AssistScenario, AKeyMovedDuringAPauseIsNamedAndTakenWhenTheClimbGoesOn) {
    Timeline input;
    input.Press(5, "pauseBtn");
    input.Press(5.5, "PauseMenu/settingsBtn");
    input.Press(6, "assistBtn");
    input.Press(6.5, "bindKeysBtn");
    input.Press(7, "bindHandsUpBtn");
    input.Taps(7.2, "i escape escape escape", 0.4);
    input.Press(9, "howToBtn");
    input.Dump(9.5, DumpFile("paused", "howto").string());
    input.Press(9.7, "howToTouchCloseBtn");
    input.Press(10.2, "unpauseBtn");
    input.Taps(10.8, "i");
    input.Dump(12, DumpFile("paused", "climb").string());
    input.Quit(12.1);
    const RunResult played = Climb("paused", "timed_top", "", input);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const nlohmann::json howto = Dump("paused", "howto");
    EXPECT_EQ(Control(howto, "howToTouchLine1")->at("text"), "I, Left arrow, Down arrow, Right arrow move the hands.");
    EXPECT_EQ(Dump("paused", "climb").at("wall").at("moves"), 1);
}

bool Overlap(const std::vector<float>& a, const std::vector<float>& b) {
    return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
}

// Larger text on: the words on the settings, the assists and the keys at 540 x 960 are drawn a
// quarter larger where their boxes have room (never smaller), every usable control stays inside
// the window and clear of the others, and what shows stays inside the window.
TEST_F(AssistScenario, LargerTextPagesStillFitASmallPortraitWindow) {
    auto visit = [&](const std::string& run, const char* large) {
        Timeline input;
        input.Press(3, "settingsBtn");
        input.Dump(3.6, DumpFile(run, "settings").string());
        input.Press(3.8, "assistBtn");
        input.Dump(4.4, DumpFile(run, "assist").string());
        input.Press(4.6, "bindKeysBtn");
        input.Dump(5.2, DumpFile(run, "keys").string());
        input.Press(5.4, "bindHintBtn");
        input.Dump(6, DumpFile(run, "prompt").string());
        input.Quit(6.1);
        const RunResult played = Play(run, std::string("\"LargeText\": \"") + large + "\"", input, {"--size", "540x960"});
        ASSERT_EQ(played.exitCode, 0) << played.err;
    };
    visit("large", "True");
    visit("normal", "False");
    for (const char* page : {"settings", "assist", "keys", "prompt"}) {
        SCOPED_TRACE(page);
        const nlohmann::json dump = Dump("large", page), normal = Dump("normal", page);
        std::vector<std::pair<std::string, std::vector<float>>> usable;
        int grown = 0;
        for (const nlohmann::json& control : dump.at("controls")) {
            const bool shown = control.at("alpha").get<float>() > 0.5f;
            if (!(control.at("usable").get<bool>() || shown) || control.at("rect").is_null()) continue;
            const std::vector<float> box = control.at("rect");
            if (box[2] == 0) continue; // scrolled out of sight
            const std::string path = control.at("path");
            if (control.contains("px")) {
                const nlohmann::json* before = Control(normal, control.at("name"));
                ASSERT_NE(before, nullptr) << path;
                const float px = control.at("px"), was = before->at("px");
                EXPECT_GE(px, was) << path;
                grown += px >= was * 1.2f ? 1 : 0;
            }
            // What shows lies inside the window, texts included (a text is drawn inside its box).
            EXPECT_TRUE(box[0] >= 0 && box[1] >= 0 && box[0] + box[2] <= 540 && box[1] + box[3] <= 960) << path;
            if (!control.at("usable").get<bool>()) continue;
            for (const auto& [other, otherBox] : usable) EXPECT_FALSE(Overlap(box, otherBox)) << path << " on " << other;
            usable.emplace_back(path, box);
        }
        EXPECT_FALSE(usable.empty());
        EXPECT_GT(grown, 0) << "no words grew";
    }
}

} // namespace
} // namespace scenario_test

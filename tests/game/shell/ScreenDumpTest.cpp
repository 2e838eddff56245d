/*
 * Builds small UI trees in a bare runtime and checks the JSON that describes them, first as text
 * from ScreenDumpJson and then as a file from WriteScreenDump. Both tests share a fixture holding
 * the runtime and two canvas roots, to which they add children. The listing test parses a dump,
 * compares it with a literal, then changes an alpha and dumps again. The file test reads the
 * written file back and then provokes a failed write.
 */
#include "game/shell/ScreenDump.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/store/AtomicFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace topout {
namespace {

using Json = nlohmann::json;

// A menu root over an in-climb root, laid out the way the game builds its pages.
class ScreenDumpTest : public ::testing::Test {
protected:
    // Must stay the first member: the two roots below are initialised through Root(), which
    // already creates objects in this runtime.
    engine::Runtime rt;
    // Created before GAME but with the higher sorting order, so the expected list, which starts
    // with GAME, shows that the canvas order decides and not the creation order.
    engine::GameObject& menus = Root("UI", 1002);
    engine::GameObject& game = Root("GAME", 1001);

    engine::GameObject& Root(const std::string& name, int order) {
        engine::GameObject& root = rt.CreateObject(name);
        root.AddComponent<engine::RectTransform>().Stretch();
        root.AddComponent<engine::Canvas>().sortingOrder = order;
        return root;
    }
    engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = rt.CreateObject(name);
        object.SetParent(&parent);
        object.AddComponent<engine::RectTransform>();
        return object;
    }
    // Each call is a snapshot, so a change to the tree shows only in a dump taken after it.
    Json Dump() { return Json::parse(ScreenDumpJson(rt)); }
};

TEST_F(ScreenDumpTest, ListsEveryActiveControlAndTextInDrawingOrder) {
    engine::GameObject& pause = Child(game, "pauseBtn");
    // Pinned 20 reference pixels in from the top-right corner; the screen is half the reference.
    pause.GetComponent<engine::RectTransform>()->Pin({1, 0}, {100, 100}, {-20, 20});
    pause.AddComponent<engine::Button>();
    pause.AddComponent<engine::ButtonGraphic>().label = "II";

    // The title page is half way through its fade in, inside a panel at 0.8.
    engine::GameObject& title = Child(menus, "TITLE_MENU");
    // Group alphas multiply down the tree: 0.5 here times 0.8 on the panel gives the 0.4 expected
    // of everything inside. This object has no graphic or control, so it gets no entry itself.
    title.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    engine::GameObject& panel = Child(title, "panel");
    panel.AddComponent<engine::Image>();
    panel.AddComponent<engine::CanvasGroup>().alpha = 0.8f;
    engine::GameObject& play = Child(panel, "playButton");
    play.AddComponent<engine::Button>();
    play.AddComponent<engine::ButtonGraphic>().label = "Play";
    Child(play, "stars").AddComponent<engine::Text>().text = "★★☆";
    engine::GameObject& sound = Child(panel, "soundToggle");
    sound.AddComponent<engine::Button>();
    // The object is a button as well, yet its kind must come out as toggle, with the extra "on"
    // field.
    sound.AddComponent<engine::Toggle>().isOn = true;
    engine::GameObject& quality = Child(panel, "graphicsSlider");
    auto& slider = quality.AddComponent<engine::Slider>();
    slider.maxValue = 2;
    // The dump gives this value as it stands, 1.0, not as a share of the maximum 2.
    slider.value = 1;
    engine::GameObject& locked = Child(panel, "lockedBtn");
    locked.AddComponent<engine::Button>().interactable = false;
    // Switched off, or showing nothing a script reads: not listed.
    engine::GameObject& gone = Child(panel, "gone");
    // With a text it would be listed if it were active, so only the inactive state keeps it out.
    gone.AddComponent<engine::Text>();
    gone.SetActive(false);
    Child(panel, "spacer");

    const Json dump = Dump();
    EXPECT_EQ(dump["frame"], 0);
    EXPECT_EQ(dump["time"], 0.0);
    EXPECT_FALSE(dump.contains("wall")) << "no climb";
    // The comparison is exact, so alpha has to be printed as 0.4 and not with the float's trailing
    // digits. No text size is set above, so each px of 22 rests on the component defaults.
    const Json expected = Json::parse(R"([
        {"path": "GAME/pauseBtn", "name": "pauseBtn", "kind": "button", "text": "II", "alpha": 1.0, "usable": true,
         "px": 22.0},
        {"path": "UI/TITLE_MENU/panel", "name": "panel", "kind": "image", "text": "", "alpha": 0.4, "usable": false},
        {"path": "UI/TITLE_MENU/panel/playButton", "name": "playButton", "kind": "button", "text": "Play",
         "alpha": 0.4, "usable": true, "px": 22.0},
        {"path": "UI/TITLE_MENU/panel/playButton/stars", "name": "stars", "kind": "text", "text": "★★☆",
         "alpha": 0.4, "usable": false, "px": 22.0},
        {"path": "UI/TITLE_MENU/panel/soundToggle", "name": "soundToggle", "kind": "toggle", "text": "",
         "alpha": 0.4, "usable": true, "on": true},
        {"path": "UI/TITLE_MENU/panel/graphicsSlider", "name": "graphicsSlider", "kind": "slider", "text": "",
         "alpha": 0.4, "usable": true, "value": 1.0},
        {"path": "UI/TITLE_MENU/panel/lockedBtn", "name": "lockedBtn", "kind": "button", "text": "",
         "alpha": 0.4, "usable": false}
    ])");
    Json listed = dump["controls"];
    ASSERT_EQ(listed.size(), expected.size()) << listed.dump(1);
    // At half scale the 100 unit button is 50 pixels wide and its inset of 20 is 10, so on a 540
    // pixel wide screen its left edge is 540 - 10 - 50 = 480.
    EXPECT_EQ(listed[0]["rect"], Json::parse("[480.0, 10.0, 50.0, 50.0]")) << "screen pixels from the top left";
    // Only the pinned button has a deliberate place; the other rectangles are dropped before
    // comparing.
    for (Json& entry : listed) entry.erase("rect");
    EXPECT_EQ(listed, expected) << listed.dump(1);

    // A page that faded out is still listed, at alpha 0, and nothing on it is usable.
    title.GetComponent<engine::CanvasGroup>()->alpha = 0;
    const Json faded = Dump();
    for (const Json& entry : faded["controls"])
        if (entry["path"].get<std::string>().starts_with("UI/")) {
            EXPECT_EQ(entry["alpha"], 0.0) << entry["path"];
            EXPECT_EQ(entry["usable"], false) << entry["path"];
        }
}

TEST_F(ScreenDumpTest, IsWrittenWholeAndLogged) {
    Child(menus, "playButton").AddComponent<engine::Button>();
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("topout-dump-" + std::to_string(rt.serial()))).string();
    // Neither folder is created here, so the write has to make both on the way.
    const std::string path = dir + "/screens/title.json";
    engine::ScopedLogCapture log;
    ASSERT_TRUE(WriteScreenDump(rt, path));
    std::string text;
    ASSERT_TRUE(engine::ReadWholeFile(path, text));
    EXPECT_EQ(Json::parse(text)["controls"][0]["name"], "playButton");
    EXPECT_TRUE(log.sink.Contains("dump " + path));

    // A folder where the file should go: one warning, nothing thrown.
    EXPECT_FALSE(WriteScreenDump(rt, dir + "/screens"));
    EXPECT_EQ(log.sink.Lines().back().level, engine::LogLevel::Warning);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace topout

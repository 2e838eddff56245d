/*
 * Checks that controls built by the menu kit work without further wiring. The first test presses a
 * button directly and listens on the event bus for its click sound. The second sends mouse input
 * through the whole path, from a fake platform through the event system to the control under the
 * pointer.
 */
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/core/EventManager.h"
#include "game/sound/UIsoundTrigger.h"
#include "tests/engine/input/QueuedInput.h"
#include "game/menus/MenuKit.h"

#include <gtest/gtest.h>

#include <string>

namespace topout::menu_kit {
namespace {

TEST(MenuKitTest, EveryPageButtonClicksWhenPressed) {
    engine::Runtime rt;
    rt.CreateObject("Bus").AddComponent<topout::EventManager>();
    struct Ear : engine::Component {
        std::string heard;
        // The separator keeps sounds countable: two clicks would read "CLICK;CLICK;" and fail the
        // comparison.
        void On(const std::string& payload) { heard += payload + ";"; }
    };
    auto& ear = rt.CreateObject("Ear").AddComponent<Ear>();
    topout::EventManager::Subscribe(topout::EventManager::PLAY_SOUND, &ear, &Ear::On);
    engine::GameObject& page = rt.CreateObject("PAGE");
    int pressed = 0;
    engine::Button& button = MakeButton(rt, page, "PlayButton", "Play", {0.5f, 0.5f}, {400, 120});
    button.onClick.push_back([&] { ++pressed; });
    EXPECT_TRUE(button.gameObject().GetComponent<topout::UIsoundTrigger>());

    engine::ScopedLogCapture log;
    button.Press();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(ear.heard, "CLICK;");
    EXPECT_TRUE(log.sink.Contains("sound"));
}

TEST(MenuKitTest, TheKitsControlsTakeAClickOfTheMouse) {
    engine::Runtime rt;
    test_support::QueuedInput platform;
    rt.SetPlatform(&platform);
    rt.input.screenSize = {540, 960};
    rt.CreateObject("Bus").AddComponent<topout::EventManager>();
    rt.CreateObject("Pointer").AddComponent<engine::EventSystem>();
    engine::GameObject& page = rt.CreateObject("PAGE");
    page.AddComponent<engine::RectTransform>().Stretch();
    page.AddComponent<engine::Canvas>();
    int pressed = 0;
    // Each in the middle of the screen in turn, the others moved away.
    engine::Button& button = MakeButton(rt, page, "playButton", "Play", {0.5f, 0.5f}, {400, 160});
    button.onClick.push_back([&] { ++pressed; });
    engine::Toggle& toggle = MakeToggle(rt, page, "soundToggle", "Sound", {0.5f, 0}, {800, 120});
    // Half of the 540 x 960 screen, where a control pinned at (0.5, 0.5) lies.
    const engine::Vector2 centre{270, 480};
    // Press and release are queued for separate frames, each just before the frame that takes it
    // in. The frame ahead of them carries no new input.
    auto click = [&] {
        rt.Frame(1.0 / 60);
        platform.next.push_back([&](engine::Input& in) { in.MouseButton(true, centre); });
        rt.Frame(1.0 / 60);
        platform.next.push_back([&](engine::Input& in) { in.MouseButton(false, centre); });
        rt.Frame(1.0 / 60);
    };
    click();
    EXPECT_EQ(pressed, 1);

    button.gameObject().SetActive(false);
    // The toggle sits inside a parent of its own and is placed relative to it, so both have to be
    // moved to bring it under the pointer.
    toggle.gameObject().transform().parent()->gameObject().GetComponent<engine::RectTransform>()->Pin(
        {0.5f, 0.5f}, {160, 88}, {});
    toggle.gameObject().GetComponent<engine::RectTransform>()->Pin({0.5f, 0.5f}, {160, 88});
    // Compared with its own earlier state, so the test does not depend on how a new toggle starts.
    const bool before = toggle.isOn;
    click();
    EXPECT_NE(toggle.isOn, before);
    // The platform is declared after the runtime and so is destroyed first; without this the
    // runtime would be left with a dangling pointer while it shuts down.
    rt.SetPlatform(nullptr);
}

} // namespace
} // namespace topout::menu_kit

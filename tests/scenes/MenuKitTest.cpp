/*
 * Presses a button made by MakeButton and checks that one press runs the page's own callback once
 * and also sends CLICK over the bus to a listening component.
 */
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "game/core/EventManager.h"
#include "game/sound/UIsoundTrigger.h"
#include "scenes/menus/MenuKit.h"

#include <gtest/gtest.h>

#include <string>

namespace scenes {
namespace {

TEST(MenuKitTest, EveryPageButtonClicksWhenPressed) {
    engine::Runtime rt;
    rt.CreateObject("Bus").AddComponent<topout::EventManager>();
    struct Ear : engine::Component {
        std::string heard;
        // The semicolon ends every payload, so a doubled click would read CLICK;CLICK; and fail.
        void On(const std::string& payload) { heard += payload + ";"; }
    };
    auto& ear = rt.CreateObject("Ear").AddComponent<Ear>();
    topout::EventManager::Subscribe(topout::EventManager::PLAY_SOUND, &ear, &Ear::On);
    engine::GameObject& page = rt.CreateObject("PAGE");
    int pressed = 0;
    engine::Button& button = MakeButton(rt, page, "PlayButton", "Play", {0.5f, 0.5f}, {400, 120});
    // Appended, not assigned, so handlers already on the button stay in place.
    button.onClick.push_back([&] { ++pressed; });
    EXPECT_TRUE(button.gameObject().GetComponent<topout::UIsoundTrigger>());

    engine::ScopedLogCapture log;
    button.Press();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(ear.heard, "CLICK;");
    EXPECT_TRUE(log.sink.Contains("sound"));
}

} // namespace
} // namespace scenes

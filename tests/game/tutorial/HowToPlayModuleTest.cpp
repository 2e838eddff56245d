/*
 * Opens the how-to page through the event bus, closes it through the module and reads from a
 * journal which pause events the closing sent. The loop builds a new runtime for each of its two
 * cases, so no pause state carries over from the first to the second. Within a case the order
 * matters: the game is paused before the page is asked for, and the journal begins to follow just
 * before that request.
 */
#include "game/tutorial/HowToPlayModule.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/EventManager.h"
#include "tests/game/BusJournal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace topout {
namespace {

// The how-to page asked for from the pause page closes back onto it, the game still paused;
// asked for anywhere else, closing it resumes the game.
TEST(HowToPlayModuleTest, AHowToPageClosesBackOntoThePausePageStillPaused) {
    for (const bool fromPause : {true, false}) {
        SCOPED_TRACE(fromPause ? "from the pause page" : "elsewhere");
        engine::Runtime rt;
        HowToPlayModule* module = nullptr;
        engine::GameObject* page = nullptr;
        flow_test::BusJournal* bus = nullptr;
        {
            engine::Runtime::Batch batch(rt);
            rt.CreateObject("Bus").AddComponent<EventManager>();
            engine::GameObject& canvas = rt.CreateObject("HowToCanvas");
            canvas.AddComponent<engine::CanvasGroup>();
            page = &rt.CreateObject("howToTouch");
            page->SetParent(&canvas);
            // The page starts inactive, so finding it active after SHOW_HOWTO shows that the event
            // opened it.
            page->SetActive(false);
            module = &rt.CreateObject("HowToPlay").AddComponent<HowToPlayModule>();
            module->offerChoice = false;
            module->canvas = canvas.ref();
            module->howToTouch = page->ref();
            bus = &rt.CreateObject("Journal").AddComponent<flow_test::BusJournal>();
        }
        rt.Frame(1.0 / 60);
        if (fromPause) EventManager::TriggerEvent(EventManager::PAUSE_GAME, PauseChange::Pause);
        // Following begins after the pause above, which keeps that event out of the entries; the
        // paused case expects an empty list.
        bus->Follow({EventManager::PAUSE_GAME});
        EventManager::TriggerEvent(EventManager::SHOW_HOWTO);
        EXPECT_TRUE(page->activeInHierarchy());
        module->Close();
        // Thirty frames give the page half a second to finish closing.
        for (int frame = 0; frame < 30; ++frame) rt.Frame(1.0 / 60);
        EXPECT_FALSE(page->activeSelf());
        // From the pause page no pause event may follow; elsewhere exactly one is expected, the
        // one that resumes the game.
        EXPECT_EQ(bus->entries, fromPause ? std::vector<std::string>{}
                                          : std::vector<std::string>{std::string(EventManager::PAUSE_GAME.key) + ":UNPAUSE_GAME"});
    }
}

} // namespace
} // namespace topout

/*
 * Builds a menu tree once and times two readers of it: the focus navigator's work for one frame
 * and a JSON dump of the screens. Both run with one page and with six, which shows what the hidden
 * pages add, since they stay in the tree.
 */
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/focus/FocusNavigator.h"
#include "game/shell/ScreenDump.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The menu root the way the game fills it: `pages` full-screen pages of a panel with twenty
// labelled buttons each (a route list), only the first one showing.
struct Menus {
    engine::Runtime rt;
    // Not owned: the navigator is a component of an object in rt and lives no longer than that
    // runtime.
    engine::FocusNavigator* keys = nullptr;

    explicit Menus(int pages) {
        engine::GameObject& root = rt.CreateObject("UI");
        root.AddComponent<engine::RectTransform>().Stretch();
        root.AddComponent<engine::Canvas>();
        for (int p = 0; p < pages; ++p) {
            engine::GameObject& page = Child(root, "PAGE_" + std::to_string(p));
            page.AddComponent<engine::CanvasGroup>().alpha = p == 0 ? 1.0f : 0.0f;
            engine::GameObject& panel = Child(page, "panel");
            panel.AddComponent<engine::CanvasGroup>();
            for (int b = 0; b < 20; ++b) {
                engine::GameObject& button = Child(panel, "Route_" + std::to_string(b));
                // Two columns, filled left to right: button 3 goes to x 550, y 240. Buttons in one
                // column are 160 apart and 120 high, so they do not overlap.
                button.GetComponent<engine::RectTransform>()->Pin({0, 0}, {400, 120},
                                                                  {100.0f + 450 * (b % 2), 80.0f * b});
                // Only the first button of each page is its default.
                button.AddComponent<engine::Button>().defaultAction = b == 0;
                button.AddComponent<engine::ButtonGraphic>().label = "V" + std::to_string(b);
                Child(button, "stars").AddComponent<engine::Text>().text = "***";
            }
        }
        keys = &rt.CreateObject("UIManager").AddComponent<engine::FocusNavigator>();
        keys->layers = {root.ref()};
    }
    // Every child gets its RectTransform here, which is why the constructor can fetch a button's
    // with GetComponent and use it without a check.
    engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = rt.CreateObject(name);
        object.SetParent(&parent);
        object.AddComponent<engine::RectTransform>();
        return object;
    }
};

// The keys' share of every frame on the menus: finding the topmost usable page.
void BM_FocusNavigatorFrame(benchmark::State& state) {
    Menus menus(static_cast<int>(state.range(0)));
    for (auto _ : state)
        menus.keys->Process();
    // An item is one button, hidden ones included: six pages make 120 per iteration.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 20);
}
BENCHMARK(BM_FocusNavigatorFrame)->Arg(1)->Arg(6);

// One `dump` of the same screens.
void BM_ScreenDump(benchmark::State& state) {
    Menus menus(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(topout::ScreenDumpJson(menus.rt));
    state.SetItemsProcessed(state.iterations() * state.range(0) * 20);
}
BENCHMARK(BM_ScreenDump)->Arg(1)->Arg(6);

} // namespace

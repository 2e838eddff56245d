#include "scenes/menus/MenuPages.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiStyle.h"
#include "engine/ui/focus/FocusNavigator.h"
#include "game/menus/UIManager.h"
#include "scenes/Wiring.h"

namespace scenes {

namespace {

engine::GameObject& MakeRoot(engine::Runtime& rt, const std::string& name, int layer) {
    engine::GameObject& root = Child(rt, nullptr, name);
    root.AddComponent<engine::RectTransform>().Stretch();
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortingOrder = engine::ui_style::kUiSortingOrder + layer;
    canvas.FollowDevice(rt.input.deviceKind);
    rt.DontDestroyOnLoad(root);
    return root;
}

} // namespace

void BuildMenus(engine::Runtime& rt) {
    engine::Runtime::Batch batch(rt);
    engine::GameObject& manager = Child(rt, nullptr, "UIManager");
    rt.DontDestroyOnLoad(manager);
    // The pointer handling of every page; the area scenes' own event systems stay idle.
    manager.AddComponent<engine::EventSystem>();

    // The in-climb page lies under the menus while a transition shows both.
    MenuRoots roots{MakeRoot(rt, "UI", 2), MakeRoot(rt, "GAME", 1), MakeRoot(rt, "OVERLAY", 3)};
    roots.game.SetActive(false);
    auto& ui = manager.AddComponent<topout::UIManager>();
    ui.mainMenuObject = roots.menus.ref();
    ui.gameMenuObject = roots.game.ref();
    // The keys on the pages: what opens over everything first, the in-climb page last.
    auto& keys = manager.AddComponent<engine::FocusNavigator>();
    keys.layers = {roots.overlay.ref(), roots.menus.ref(), roots.game.ref()};
    keys.climbLayer = roots.game.ref();

    BuildChoicePages(rt, roots);
    BuildClimbPages(rt, roots);
    BuildResultPages(rt, roots);
}

} // namespace scenes

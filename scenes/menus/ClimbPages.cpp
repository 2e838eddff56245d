/*
 * Builds the in-climb page and the settings page, and links the settings page to the buttons that
 * open it. The pause page comes with the in-climb page, which supplies its settings button. The
 * title page must have been built already, because its gear button is added here.
 */
#include "scenes/menus/MenuPages.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "game/menus/GameMenuManager.h"
#include "game/menus/PauseMenu.h"
#include "game/menus/SettingsMenu.h"

namespace scenes {

using namespace topout;
using namespace topout::menu_kit;

void BuildClimbPages(engine::Runtime& rt, MenuRoots& roots) {
    engine::Runtime::Batch batch(rt);
    GameMenuManager& menu = GameMenuManager::Build(rt, roots.game);
    SettingsMenu& settings = SettingsMenu::Build(rt, roots.overlay);
    PauseMenu& pause = *menu.pauseMenu;
    // Each opener passes the canvas group of its own page along with the button, so one settings
    // page can serve several pages.
    settings.OpenedBy(*pause.settingsBtn, pause.gameObject().GetComponent<engine::CanvasGroup>());

    // The title's own page is built with the other choice pages; without it there is no button.
    engine::GameObject* title = ChildNamed(roots.menus, "TITLE_MENU");
    // By now the pause page's button is already linked, so settings can still be opened from
    // there.
    if (!title) return;
    using climb_look::kIconButton;
    using climb_look::kMargin;
    // Pinned to the top right corner, kMargin in from both edges.
    engine::Button& titleSettings =
        MakeButton(rt, *title, "settingsBtn", "\u2699", {1, 0}, {kIconButton, kIconButton}, {-kMargin, kMargin});
    if (auto* gear = titleSettings.gameObject().GetComponent<engine::ButtonGraphic>()) {
        gear->bold = false;
        gear->fontSize = climb_look::kIconLabel;
    }
    settings.OpenedBy(titleSettings, title->GetComponent<engine::CanvasGroup>());
}

} // namespace scenes

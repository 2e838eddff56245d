#pragma once

#include "engine/ui/focus/UiPage.h"
#include "game/menus/MenuSwitches.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Runtime;
class Text;
class Toggle;
} // namespace engine

namespace topout {

class ClimbingData;
class GameMenuManager;
class HoldTimerData;
class StarGraphic;

// The pause page over a climb: the route's name, status, best result and star goals (refreshed
// at every route start), and the player's switches (refreshed when the page opens).
class PauseMenu : public engine::UiPage {
public:
    engine::Text* nameTxt = nullptr;
    engine::Text* statusTxt = nullptr;
    engine::Text* bestTxt = nullptr;
    std::vector<engine::Text*> starThreshTextMeshes;
    std::vector<StarGraphic*> starObjects;
    engine::Toggle* virtualButtonsToggle = nullptr;
    engine::Toggle* musicToggle = nullptr;
    engine::Toggle* soundToggle = nullptr;
    engine::Toggle* practiceToggle = nullptr;
    engine::Toggle* vibrateToggle = nullptr;
    engine::Toggle* holdsToggle = nullptr;
    engine::Toggle* contrastToggle = nullptr;
    ClimbingData* climbingData = nullptr;
    HoldTimerData* holdTimerData = nullptr;
    // Opens the settings over this page (the climb pages wire it to the settings page).
    engine::Button* settingsBtn = nullptr;

    // The page, hidden, inside the in-climb page `page`; resume, restart and leave are the
    // in-climb page's buttons.
    static PauseMenu& Build(engine::Runtime& rt, engine::GameObject& page, GameMenuManager& menu);

    void Setup(const std::string& routeID);
    void Activate();
    void ShowHowTo();

    // Shown and usable at once (a second Escape closes it again), or hidden with a short fade.
    void Shown() override;
    void Left() override;
    bool isOpen() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    menu_switches::PageSwitches Switches() const {
        return {virtualButtonsToggle, musicToggle, soundToggle, vibrateToggle, holdsToggle, contrastToggle};
    }
    bool wired = false;
};

} // namespace topout

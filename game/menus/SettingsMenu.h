#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/focus/UiPage.h"
#include "game/menus/MenuSwitches.h"
#include "game/menus/OverlayPage.h"

#include <functional>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Runtime;
class Slider;
class Text;
class Toggle;
} // namespace engine

namespace topout {

// The settings page, over whatever page opened it: the player's switches, the graphics tier,
// the statistics of the routes climbed and a progress reset behind a confirmation.
class SettingsMenu : public engine::UiPage {
public:
    engine::Toggle* virtualButtonsToggle = nullptr;
    engine::Toggle* musicToggle = nullptr;
    engine::Toggle* soundToggle = nullptr;
    engine::Toggle* vibrateToggle = nullptr;
    engine::Toggle* holdsToggle = nullptr;
    engine::Toggle* contrastToggle = nullptr;
    // Its value is the quality tier: 0 low, 1 medium, 2 high.
    engine::Slider* graphicsSlider = nullptr;
    // Refreshes the statistics list when the page opens.
    std::function<void()> updateStats;
    // Opens the assists (slower timers, reduced motion, larger text, the keys).
    engine::Button* assistBtn = nullptr;
    engine::Button* resetProgressBtn = nullptr;
    engine::Button* settingsCloseBtn = nullptr;

    // Shows the tier by name under the slider.
    engine::Text* graphicsCaption = nullptr;
    // The page's own controls, which take no presses while the confirmation is up.
    engine::CanvasGroup* controls = nullptr;
    // The confirmation of a reset, with its two buttons.
    engine::GameObject* resetConfirm = nullptr;
    engine::Button* resetConfirmBtn = nullptr;
    engine::Button* resetCancelBtn = nullptr;

    // The page, hidden, under the overlay root.
    static SettingsMenu& Build(engine::Runtime& rt, engine::GameObject& overlay);
    // `button` opens this page over the page whose canvas group is `opener`.
    void OpenedBy(engine::Button& button, engine::CanvasGroup* opener);

    void Activate();
    // Opens in place of the page whose canvas group is `opener` (nothing for a page that stays
    // up): the opener fades out and takes no presses until this page closes again.
    void Open(engine::CanvasGroup* opener);
    void Shown() override;
    // Closes, and the page it opened from comes back.
    void Left() override;
    bool isOpen() const;

    static const char* TierName(int tier);

protected:
    void OnEnable() override;

private:
    menu_switches::PageSwitches Switches() const {
        return {virtualButtonsToggle, musicToggle, soundToggle, vibrateToggle, holdsToggle, contrastToggle};
    }
    void OnGraphics(float value);
    void ShowTier(int tier);
    void AskReset();
    void ResetProgress();
    void ShowConfirm(bool shown);
    engine::Ref<engine::CanvasGroup> openedFrom;
    bool wired = false;
};

} // namespace topout

#pragma once

#include "engine/core/Ref.h"
#include "game/menus/BaseMenu.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Runtime;
class Text;
} // namespace engine

namespace topout {

class ClimbingData;
class HoldTimerData;
class PauseMenu;

// The page over the wall during a climb ("GAME"): back, restart, pause and resume, and the
// vista toggle. It becomes usable but stays invisible when its transition completes, asks for
// the area's scene 1 s later, fades in once the climb starts and out when the route is topped.
class GameMenuManager : public BaseMenu {
public:
    static constexpr const char* kMenuName = "GAME";
    static constexpr float kAreaLoadDelay = 1;
    // The tutorial route whose restart stays hidden until its first attempt is recorded.
    static constexpr const char* kNoRestartRoute = "gravity_is_real";

    const std::string menuName = kMenuName;
    engine::Button* backBtn = nullptr;
    engine::Button* restartBtn = nullptr;
    engine::Button* pauseBtn = nullptr;
    engine::Button* unpauseBtn = nullptr;
    // A button with its own canvas group and a label child.
    engine::GameObject* vistaToggle = nullptr;
    // "Drag to look around", shown while the view is free.
    engine::GameObject* vistaHint = nullptr;
    ClimbingData* climbingData = nullptr;
    bool isVistaActive = false;

    // Where pausing opens: the pause page, and the hold timers it stops.
    PauseMenu* pauseMenu = nullptr;
    HoldTimerData* holdTimerData = nullptr;
    // The bar of the in-climb controls (pause, vista), unusable while the pause page is open.
    engine::GameObject* controlBar = nullptr;

    // The arrows stay with the climber; Escape (Start) pauses.
    GameMenuManager();

    // The page under the in-climb root: the bar of pause, view and hint, and the pause page.
    static GameMenuManager& Build(engine::Runtime& rt, engine::GameObject& root);

    std::string GetName() const override { return menuName; }
    void Shown() override;
    void OnGameStart(const std::string& menu);
    // Another page called up while the climb is paused (a progress reset on the settings page
    // over it): the climb is left as by its own back button, and nothing of it stays usable.
    void OnOtherPage(const std::string& menu);
    void OnGameEnd(const std::string& message);
    void OnClimb(const std::string& message);
    void Back();
    engine::Co FadeWithDelay(engine::Ref<engine::CanvasGroup> cg, float delay, float fadeTime,
                             float alphaTarget);

    void Pause();
    // Pauses a climb under way, as its pause button would (the page hidden in the browser);
    // nothing otherwise.
    void PauseIfClimbing();
    void Unpause();
    bool paused() const { return isPaused; }

protected:
    void Start() override;

private:
    void Restart();
    void ToggleVista();
    void OnEnableVista(const std::string& value);
    void OnDisableVista(const std::string& value);
    void OnVistaView(const std::string& value);
    void ClosePause();
    void SetBarUsable(bool usable);
    engine::CanvasGroup* VistaGroup() const;
    bool isPaused = false;
};

} // namespace topout

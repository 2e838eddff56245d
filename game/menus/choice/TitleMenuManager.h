#pragma once

#include "engine/ui/focus/UiPage.h"
#include "game/content/DailyDate.h"

#include <string>

namespace engine {
class GameObject;
class Runtime;
class Button;
class CanvasGroup;
} // namespace engine

namespace topout {

class ProgressManager;

// The title page, the one showing when the game starts. It reads the save game when it is
// created, so every page after it shows the player's progress. Play opens the locations once
// the tutorial is done, and before that goes straight into the next tutorial route; the
// player-select button opens the character choice; the daily button climbs the day's route; Quit, on a desktop only, ends the game. It fades in over 1 s when a transition to it
// completes, and fades out when the player leaves it or any other page is called up over it.
class TitleMenuManager : public engine::UiPage {
public:
    // The page under the menu root, hidden unless it is the one the run shows first.
    static TitleMenuManager& Build(engine::Runtime& rt, engine::GameObject& menus);

    static constexpr float kFadeTime = 1;

    std::string menuName = "TITLE_MENU";
    engine::Button* playButton = nullptr;
    engine::Button* playerSelectBtn = nullptr;
    // Climbs the route of the day it names, read again whenever the page shows: a game left
    // open overnight offers the new day's route.
    engine::Button* dailyBtn = nullptr;
    // A fixed day instead of the clock's (tests); none by default.
    DailyDate fixedToday;
    // The player's own routes: made in the editor, shared by a code.
    engine::Button* makeRouteBtn = nullptr;
    // Absent where the platform closes the game itself (handhelds, the browser).
    engine::Button* quitBtn = nullptr;

    void OnTransitionComplete(const std::string& nextMenu);
    // Another page was called up: the title makes way for it.
    void OnTransitionStarted(const std::string& nextMenu);
    std::string GetName() const { return menuName; }
    void Shown() override;
    // Fades out, unusable at once.
    void Left() override;
    void OnPlay();
    void OnPlayerSelect();
    void OnDaily();
    DailyDate Today() const;
    void OnMakeRoute();
    // The frames stop after this one; the runtime's end writes the settings and saves in flight.
    void OnQuit();

    // The route Play starts while the tutorial is not done: the one after "right_left_right"
    // once that has a record, else "right_left_right" itself; empty when the tutorial area has
    // none left below three stars.
    static std::string NextTutorialRoute();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::CanvasGroup* group() const;
};

} // namespace topout

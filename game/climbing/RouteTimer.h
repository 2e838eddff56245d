#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Text;
}

namespace topout {

class GameModeData;
class RouteData;
class TimerData;

// The climb clock of the timed game mode, in whole seconds on screen.
class RouteTimer : public engine::Component {
public:
    TimerData* timerData = nullptr;
    engine::Text* timerUIText = nullptr;
    RouteData* currentRoute = nullptr;
    GameModeData* gameModeData = nullptr;

    // Channel answers.
    void OnStartRoute();
    void OnRouteFinish();
    void OnResumeTimer();

    // Whole seconds, halves to the even neighbour: 2.5 -> "2", 3.5 -> "4".
    static std::string FormatSeconds(float seconds);

protected:
    void Update() override;

private:
    bool TimedMode() const;
};

} // namespace topout

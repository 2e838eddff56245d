#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

namespace topout {

class ClimbingData;
class MoveCounterData;
class StarGraphic;

// The climb's goals beside the move counter: one star per goal, filled while it is still in
// reach, and the move count the best of them needs ("at 16"); and, after a fall, a notice that
// the climber is back on the last save hold.
class ClimbGoalsUI : public engine::Component {
public:
    static constexpr const char* kFallNotice = "Fell! Back to the last save hold";

    MoveCounterData* counterData = nullptr;
    ClimbingData* climbingData = nullptr;
    engine::Text* goalTxt = nullptr;
    std::vector<StarGraphic*> stars;
    engine::CanvasGroup* fallBanner = nullptr;

    // The stars the count still earns, and the largest count that earns them all (0 for none).
    static int StarsInReach(const std::vector<int>& goals, int moves, int& goal);

    void Refresh();
    void OnRouteStarted(const std::string& routeID);
    void OnFall();

protected:
    void Awake() override;
};

} // namespace topout

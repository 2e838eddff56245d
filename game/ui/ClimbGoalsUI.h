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
// reach, and the move count the best of them needs ("at 16"); and, after a fall, a notice of
// where the climber is back: the last save hold, or the start.
class ClimbGoalsUI : public engine::Component {
public:
    static constexpr const char* kFallNotice = "Fell! Back to the last save hold";
    static constexpr const char* kFallToStartNotice = "Fell! Back to the start";

    MoveCounterData* counterData = nullptr;
    ClimbingData* climbingData = nullptr;
    engine::Text* goalTxt = nullptr;
    std::vector<StarGraphic*> stars;
    engine::CanvasGroup* fallBanner = nullptr;
    engine::Text* fallText = nullptr;

    // The stars the count still earns, and the largest count that earns them all (0 for none).
    static int StarsInReach(const std::vector<int>& goals, int moves, int& goal);

    void Refresh();
    void OnRouteStarted(const std::string& routeID);
    // The notice says where the climber goes back to: the start while no save hold was reached.
    void OnFall(bool backToStart);

protected:
    void Awake() override;
};

} // namespace topout

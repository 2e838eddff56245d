#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Sequence.h"
#include "game/tutorial/TutorialPath.h"

#include <string>
#include <vector>

namespace topout {

class ClimbingData;
class HoldOverlayManager;
class MoveData;
class TutorialControlsManager;
class TutorialTextPrompt;
class TutorialUIManager;

// Leads the climber along the route's paths one at a time: the current path's cells glow, the
// other body part's input is refused, and the prompt on the side that steers the path's body
// part says what to do. When every cell of a path was reached the next one is announced with a
// click. Every climb start begins again with the first path after two seconds of stillness.
class TutorialPathManager : public engine::Component {
public:
    int currentPath = 0;
    std::vector<TutorialPath> paths;
    MoveData* moveData = nullptr;
    ClimbingData* climbingData = nullptr;
    engine::Color handColor{0.3f, 0.75f, 1, 1};
    engine::Color feetColor{0.35f, 0.95f, 0.45f, 1};
    // Siblings on the same object, fetched at each start.
    HoldOverlayManager* holdManager = nullptr;
    TutorialControlsManager* controlsManager = nullptr;
    TutorialUIManager* uiManager = nullptr;
    TutorialTextPrompt* tutText = nullptr;

    void StartTutorial(const std::string& eventID);
    engine::Co StartTutorial(float time);
    void ResetPaths();
    // After each completed move.
    void OnMoveFinished();
    bool HasPosition(engine::Vector2 pos, int bodyPart) const;
    void SetPositionTrue(engine::Vector2 pos, int bodyPart);
    void IncrementPath();
    void BlockControls();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void GestureHint(int bodyPart);
    // The path's words, in the keyboard's terms on a desktop.
    static std::string PromptOf(const TutorialPath& path);
};

} // namespace topout

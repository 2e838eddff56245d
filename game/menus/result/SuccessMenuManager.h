#pragma once

#include "engine/core/Vector.h"
#include "engine/sequence/Sequence.h"
#include "game/menus/BaseMenu.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Runtime;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace topout {

class ClimbingData;
class MoveCounterData;

// The page after a top: the route's name, then the result told in stages (the status typed out,
// the moves and the best counted up, " NEW!" where the climb improved on the record, the stars
// filled one by one with a click each), and the way on: back to the menus, the same route again,
// or the next route of the area still short of three stars.
class SuccessMenuManager : public BaseMenu {
public:
    static constexpr const char* kMenuName = "SUCCESS_MENU";

    // The page under the menu root, hidden: the result card and the replay bar.
    static SuccessMenuManager& Build(engine::Runtime& rt, engine::GameObject& menus);
    static constexpr const char* kNewMark = " NEW!";
    static constexpr const char* kAssistedLine = "Assisted: slower hold timers";
    // The pause before the result is told (the page starts to appear with it), and the pace of
    // its stages (real time). Each stage has a ceiling, so however long the status or the climb
    // the last star is filled well within 2 s of the page appearing.
    static constexpr float kStatsDelay = 0.5f;
    static constexpr float kTypeStep = 0.1f;
    static constexpr float kTypeTime = 0.3f;
    static constexpr float kCountStep = 0.02f;
    static constexpr float kCountTime = 0.25f;
    static constexpr float kStagePause = 0.1f;
    static constexpr float kStarStep = 0.15f;

    std::string menuName = kMenuName;
    engine::Button* nextBtn = nullptr;
    engine::Button* menuBtn = nullptr;
    engine::Button* restartBtn = nullptr;
    // The climb just made, played on the wall: the result card gives way to the replay's bar of
    // controls until it is closed.
    engine::Button* replayBtn = nullptr;
    engine::Button* replayPrevBtn = nullptr;
    engine::Button* replayNextBtn = nullptr;
    engine::Button* replayPauseBtn = nullptr;
    // x1, x2, x4 in turn.
    engine::Button* replaySpeedBtn = nullptr;
    engine::Button* replayCloseBtn = nullptr;
    engine::CanvasGroup* resultGroup = nullptr;
    engine::CanvasGroup* replayGroup = nullptr;
    // The step of the replay shown.
    engine::Text* replayStepText = nullptr;
    // The keyboard's hint for the card, hidden with it.
    engine::GameObject* keyHint = nullptr;
    engine::Text* nameTextMesh = nullptr;
    engine::Text* statusTextMesh = nullptr;
    // A small line under the star goals when slower hold timers helped the climb.
    engine::Text* assistedText = nullptr;
    engine::Text* highscoreTextMesh = nullptr;
    engine::Text* movesTextMesh = nullptr;
    // After a climb of the day's route the days topped in a row take the caption's place; after
    // any other the caption shows and the streak is empty.
    engine::Text* streakText = nullptr;
    engine::Text* captionText = nullptr;
    std::vector<engine::Text*> starThreshTextMeshes;
    std::vector<engine::Image*> starObjects;
    // How a star looks earned and not (the colour of its image).
    engine::Color starFilled{1, 1, 1, 1};
    engine::Color starEmpty{1, 1, 1, 0.5f};
    ClimbingData* climbingData = nullptr;
    MoveCounterData* moveData = nullptr;
    // The route's name is shown this large, or smaller when it is long.
    float nameTextSize = 64;
    // The record as it stood when the route was chosen.
    std::string oldStatusText = "Incomplete";
    int oldBestMoves = 99999;

    std::string GetName() const override { return menuName; }

    void OnRouteSelected(const std::string& routeID);
    void OnRouteComplete(const std::string& routeID);
    engine::Co StatsAnimation(std::string status, bool statusNew, int moves, int movesBest, bool bestNew, int stars);
    engine::Co CountUp(engine::Text* text, int total);
    void BackToMenu();
    void Restart();
    void Next();
    void ShowReplay();
    void CloseReplay();


protected:
    // The record is captured from the first route choice on, the one of --route included.
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The pause button's label (pause or play) and the speed shown.
    void ShowReplayControls();
    // The start sequence of a climb of `routeID`; false (the page stays) when its file cannot be
    // read.
    static bool StartClimb(const std::string& routeID);
    void ShowStar(size_t index, bool filled);
    void ShowStreak(const std::string& routeID);
};

} // namespace topout

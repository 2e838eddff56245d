#pragma once

#include "engine/scene/Component.h"
#include "engine/sequence/Sequence.h"
#include "game/replay/ReplayMove.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace topout {

class CameraFollower;
class ClimberFigure;
class ClimbingData;
class GridData;
class PositionData;
class MoveCounterData;
class MoveData;
class Replayer;
struct ReplayFile;

// The climb's recording and its two pictures: the replay of the climb just made, shown on the
// wall in place of the climber when the player asks for it, and the ghost, a faint climber
// repeating the route's best climb in step with the clock from the first move on. A top that
// beats the kept best becomes the new ghost.
class ReplayDirector : public engine::Component {
public:
    static constexpr const char* kGhostKey = "Ghost";
    static constexpr float kGhostOpacity = 0.35f;

    Replayer* recorder = nullptr;
    Replayer* ghost = nullptr;
    std::vector<ClimberFigure*> liveFigures;
    std::vector<ClimberFigure*> replayFigures;
    std::vector<ClimberFigure*> ghostFigures;
    ClimbingData* climbingData = nullptr;
    // A replay is checked on the route's grid by the climbing rules, with the stances allowed.
    GridData* gridData = nullptr;
    PositionData* positionData = nullptr;
    MoveCounterData* counter = nullptr;
    // Framed on the replay climber while the replay is shown.
    CameraFollower* follower = nullptr;
    // The replay's own move count and hold-timer ring, shown while the replay is.
    engine::GameObject* counterObject = nullptr;
    engine::Text* counterText = nullptr;
    engine::GameObject* timerObject = nullptr;

    // The one of the loaded scene, or nothing.
    static ReplayDirector* Active();

    void OnStartRoute();
    void OnMoveMade();
    void OnComplete();
    // The replay of the recording on the wall; false (nothing changes) when there is none.
    bool ShowReplay();
    void CloseReplay();
    bool showing() const { return isShowing; }
    bool ghostLoaded() const { return hasGhost; }
    // Plays `replay` on the wall, and again from its start when the climb is restarted; each
    // step shown is one log line. False with `error` set when it does not fit the route played.
    bool PlayFile(const ReplayFile& replay, std::string& error);
    // A played file has shown its last step: seconds since then, or a negative number.
    float SecondsSinceFileEnded() const;
    // PAUSE_GAME: the replay on the wall stands still while the game is paused.
    void OnPauseGame(const std::string& pause);

protected:
    void Start() override;
    void Update() override;
    // A scene left with its replay showing lets the next climb move.
    void OnDestroy() override;

private:
    void ShowOwnDisplays(bool on);
    void StartFile();
    void LogFileSteps();
    void ShowCount();
    void LoadGhost();
    bool Fits(const ReplayFile& replay, std::string& error) const;
    engine::Co KeepBest();

    bool isShowing = false;
    bool hasGhost = false;
    bool ghostStarted = false;
    // The move record held back while the replay shows (a data asset: it outlives the scene).
    MoveData* heldMoves = nullptr;
    // The played file's steps, and the last of them logged.
    std::vector<ReplayMove> fileSteps;
    bool playingFile = false;
    int loggedStep = 0;
    float fileEndedAt = -1;
};

} // namespace topout

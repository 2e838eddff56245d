#pragma once

#include "engine/scene/Component.h"
#include "engine/sequence/Sequence.h"
#include "game/replay/ReplayMove.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace topout {

class HoldTimerData;
class MoveAnimation;
class MoveData;
class PositionData;
class StartingPosition;

// The moves the climb had counted when step `index` of a recording was shown: every move and
// jump counts, falls and top-outs do not, and a fall that puts the climber back on the start
// begins the count again (as the climb's own counter does).
int ReplayMovesAt(const std::vector<ReplayMove>& steps, int index);
// A step in words, as a route's solution is written: "hands up", "feet left", "jump 2 up",
// "top out", "fall", "rest"; an animation the climber does not name a move by is given as is.
std::string DescribeReplayStep(const ReplayMove& step);
// How a recording ends: "topped in 16 moves", "fell after 3 moves" or "stopped after 3 moves".
std::string DescribeReplayEnd(const std::vector<ReplayMove>& steps);

// When each step of a recording is shown, in seconds from the first step at speed x1: at the
// pace of the moves, each step as long as its animation plus at most `kMaxPause` (a quicker
// climb keeps its own quicker pace); the time the climber stood and thought is left out.
// `clipLength` tells an animation's length, below 0 when unknown (then the recorded gap,
// up to one second plus the pause, stands).
std::vector<float> ReplayPace(const std::vector<ReplayMove>& steps, const std::function<float(const std::string&)>& clipLength);

// Records the steps of a climb as the climber's animations start, and plays them back on a
// second climber that is only a picture: it stands where the hands stood and plays what was
// played, and nothing it does reaches the move rules or the shared positions. Playback goes at
// the pace of the moves (ReplayPace) times its speed, or step by step.
class Replayer : public engine::Component {
public:
    static constexpr const char* kRest = "rest_0-1";
    // The fall of the replay climber: its speed per frame and the height where it lands.
    static constexpr float kFallSpeed = 0.3f;
    static constexpr float kFallFloor = -1;
    // The ring of the replay's hold timer stands just in front of the hold, where the climb's own
    // ring is drawn, so it is the same size and rings the same hold.
    static constexpr float kTimerDepth = -1;
    // The longest a played-back step waits after its animation.
    static constexpr float kMaxPause = 0.4f;

    // Read while recording only.
    MoveData* moveData = nullptr;
    PositionData* positionData = nullptr;
    std::vector<ReplayMove> replayMoves;
    // The replay climber and its state machine.
    engine::GameObject* player = nullptr;
    HoldTimerData* holdTimer = nullptr;
    MoveAnimation* playerMoveAnim = nullptr;
    engine::Animator* animator = nullptr;
    StartingPosition* startPosData = nullptr;
    int currentIndex = 0;
    bool recording = false;
    float startTime = 0;
    float replaySpeed = 1;
    bool replaying = false;
    // The replay's own hold-timer display (optional).
    engine::Image* holdTimerImage = nullptr;
    bool holdTimerIsOn = false;
    float currentHoldTimer = 0;
    float maxHoldTimer = 0;
    engine::GameObject* holdTimerObject = nullptr;
    engine::Text* moveCounterTxt = nullptr;

    void SetRecording(bool value) { recording = value; }
    void OnMoveMade();
    void FirstMove();
    void ClearReplay();

    // False (and a log line) when fewer than two steps are recorded.
    bool StartReplay();
    void StopReplay();
    void Pause();
    // The viewer's play button: playback goes on at the step shown.
    void Play();
    bool playing() const { return replaying; }
    // x1, x2 or x4: the steps come that much sooner and the climber moves that much faster.
    void SetPlaybackSpeed(float speed);
    float playbackSpeed() const { return speedUp; }
    // The pause page: timed playback, the climber's clip and the timer ring stand still where
    // they are, and go on from there.
    void Hold();
    void Resume();
    bool held() const { return isHeld; }
    void Next();
    void Prev();
    void OnAnimationEnd();
    void ExecuteMove(const ReplayMove& move, int progression);
    void UpdateTimer();
    void OnTimerTrigger(engine::Vector3 pos);
    // The fill the replay's timer shows now.
    float TimerFill() const { return timerFill; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Co MoveDownwards(float speed, float yTrigger);
    engine::Vector3 HandsCell() const;
    void Place(engine::Vector3 cell);
    static float Clock();

    // Seconds of paced playback since the first step, at the playback speed.
    float Elapsed() const;
    void ApplySpeed();

    float timerFill = 0;
    std::vector<float> paced;
    float speedUp = 1;
    bool isHeld = false;
    float heldElapsed = 0;
    float heldSpeed = 1;
};

} // namespace topout

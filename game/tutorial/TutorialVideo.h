#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGraphic.h"
#include "game/replay/ReplayMove.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace topout {

class GridData;
class MoveData;
class Replayer;

// A short demonstration of the authored way on from a hold: the steps a replay climber plays,
// and the cells they cover.
struct TutorialDemo {
    std::vector<ReplayMove> steps; // as a recording holds them: a resting start, then each move
    engine::Vector2 min, max;      // the cells the demonstration reaches
};

// The steps of `moves` ("hands up", "feet left", "jump up", ...) from the hands on `hands` with
// the feet under them, one every `stepSeconds`; false with `error` set on a move it cannot read.
bool MakeDemo(engine::Vector2 hands, const std::vector<std::string>& moves, float stepSeconds, TutorialDemo& out,
              std::string& error);

// Plays a demonstration on a small inset when the hands reach one of `triggerHolds`: a replay
// climber on a picture of the wall around it, looping a few times. The feet reaching a hold show
// nothing.
class TutorialVideo : public engine::Component {
public:
    std::vector<TutorialDemo> videoClips;   // parallel to triggerHolds
    std::vector<engine::Vector3> triggerHolds;
    MoveData* moveData = nullptr;
    Replayer* player = nullptr;             // the inset's replay climber
    engine::Ref<engine::GameObject> screen; // the inset, shown while a demonstration plays
    int loops = 3;                          // plays of one demonstration before the inset hides
    float pause = 1;                        // seconds between two plays

    // PLAYER_MOVE: the move just checked and begun.
    void OnMove(const std::string& move);
    // The demonstration on the inset now, if any.
    const TutorialDemo* Playing() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Play(size_t clip);
    void Stop();
    int playing = -1;
    int playsLeft = 0;
    float idle = 0;
};

// The inset's picture: a dark card, the holds around the demonstration and the replay climber
// on them, a few times smaller than the wall.
class TutorialVideoScreen : public engine::UiGraphic {
public:
    TutorialVideo* video = nullptr;
    GridData* grid = nullptr;

protected:
    void DrawUi(engine::UiPaint& paint) override;
};

} // namespace topout

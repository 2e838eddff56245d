#pragma once

#include "engine/scene/Component.h"
#include "engine/sequence/Sequence.h"

namespace topout {

class GameEvent;

// Stands in for the animated climber until it exists: every move "plays" for moveTime seconds
// and then reports its end on the animation-over channel, which commits the move. A fall or a
// restart cuts a pending move short, as a real animation would be replaced by the fall.
class MoveAnimationStandIn : public engine::Component {
public:
    GameEvent* animationOverEvent = nullptr;
    // The length of one move, from the tuning.
    float moveTime = 0.5f;

    // The move channel (the move controller's beginAnimationEvent).
    void OnBeginAnimation();
    // The hold timers' time-over channel.
    void OnHoldTimerOver();
    // The route controller's restart and start channels.
    void OnRestart();
    // The reject channel: a refused move shows nothing here.
    void OnReject() {}

    bool moving() const { return pending.Running(); }

private:
    engine::Co FinishMove(float seconds);
    engine::SequenceRef pending;
};

} // namespace topout

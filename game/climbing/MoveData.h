#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/DataAsset.h"

namespace topout {

class PositionData;

// Why moves are held back just now. Each reason has its owner, who sets and clears it; a move is
// allowed while none is set.
enum class MoveBlock : unsigned {
    Intro,    // the route controller: from the scene's start until the climb starts
    Falling,  // the hold timer's run-out and the move controller's fall, until the climber is back
    Replay,   // the replay director, while a replay is shown over the climb
    Complete, // the move controller, from the top until the next climb starts
    Paused,   // the input layer, while the game is paused
    Lesson,   // the input layer, while a lesson holds every command back
    Card,     // the input layer, while a card or a page over the climb has the controls
};

// The move command being handled and the state of the move in flight. Input writes the command,
// the move controller validates it and fills in the cells, the animation reads it.
class MoveData : public engine::DataAsset {
public:
    static constexpr int kHands = 0;
    static constexpr int kFeet = 1;
    // Input caches use this for "no command pending".
    static constexpr int kNoBodyPart = 99;

    engine::Vector3 moveDirection;
    int activeBodyPart = kHands;
    bool isMoving = false;
    bool playerInput = false;
    bool isCancelled = false;
    bool canJump = false;
    bool isJump = false;
    int jumpSize = 1;
    // The body part a lesson holds back just now (kHands or kFeet), else kNoBodyPart: its
    // commands reach the move controller, which refuses them with a word.
    int lessonHeld = kNoBodyPart;
    PositionData* positionData = nullptr;
    engine::Vector3 lastPosition;
    engine::Vector3 newPosition;
    // 0 boulder movement; anything else moves from the hands' cell (legacy volume mode).
    int movementType = 0;
    float jumpThresholdStep1 = 0.3f;
    float jumpThresholdStep2 = 0.6f;

    // Moves are accepted: no reason holds them back.
    bool CanMove() const { return blocks == 0; }
    bool BlockedBy(MoveBlock reason) const { return (blocks & Bit(reason)) != 0; }
    void Block(MoveBlock reason) { blocks |= Bit(reason); }
    void Unblock(MoveBlock reason) { blocks &= ~Bit(reason); }
    void SetBlock(MoveBlock reason, bool on) { on ? Block(reason) : Unblock(reason); }

    float JumpTimer() const { return jumpTimer; }
    // The charge rule: only in the rest stance does a charge count; it sets the jump size from
    // the thresholds. Elsewhere the charge is dropped and the size kept.
    void SetJumpTimer(float t);

private:
    static constexpr unsigned Bit(MoveBlock reason) { return 1u << static_cast<unsigned>(reason); }
    // A fresh record waits for a climb to start.
    unsigned blocks = Bit(MoveBlock::Intro);
    float jumpTimer = 0;
};

} // namespace topout

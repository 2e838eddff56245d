#pragma once

namespace topout {

// How long each kind of climber clip lasts, in seconds at playback speed 1. The game plays every
// state at 1 / moveTime, so a clip of length 1 takes one move time.
struct ClimberClipLengths {
    float move = 1;
    float dyno = 2;
    float reject = 0.6f;
    float top = 2.5f;
    float altTop = 1.6f;
    float rest = 3;
    float falling = 1;
    float landing = 1.5f;
};

} // namespace topout

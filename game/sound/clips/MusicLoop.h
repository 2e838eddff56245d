#pragma once

#include "engine/audio/AudioClip.h"

namespace topout::clips {

// The music: a calm piece for pad, electric piano, bass and a flute-like tune over a chord
// progression, 72 s long, looping without a seam.
engine::ClipRef MusicLoop();

} // namespace topout::clips

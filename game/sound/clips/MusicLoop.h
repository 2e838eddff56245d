#pragma once

#include "engine/audio/AudioClip.h"

namespace topout::clips {

// The music: a calm piece for pad, electric piano, bass and a flute-like tune over a chord
// progression, 72 s long, looping without a seam. Nothing of it is kept: it is played from its
// score as it is heard, a block at a time.
engine::ClipRef MusicLoop();

} // namespace topout::clips

#pragma once

#include "engine/audio/AudioClip.h"
#include "game/sound/SoundLibrary.h"

namespace topout::clips {

// Cloth brushing against the wall as a limb moves.
ClipList ClothRustles();
// Knocks on a small wooden block: the interface's clicks.
ClipList WoodClicks();
// A brighter two-note tap for confirming a choice.
engine::ClipRef BrightClick();
// The climber dropping onto the crash mat.
engine::ClipRef MatLanding();

} // namespace topout::clips

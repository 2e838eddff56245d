#pragma once

namespace engine {
class Runtime;
}

namespace topout {
class SoundPlayer;
}

namespace scenes {

// The persistent sound objects: "SoundPlayer" (effects), "AmbientPlayer" (the place),
// "MusicPlayer", and "SoundBank", which makes their clips.
void BuildSoundRig(engine::Runtime& rt);

// The effects player of the run, or nothing when the start scene has none (scene tests).
topout::SoundPlayer* FindSoundPlayer(engine::Runtime& rt);

} // namespace scenes

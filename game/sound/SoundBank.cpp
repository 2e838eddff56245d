#include "game/sound/SoundBank.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Runtime.h"
#include "game/sound/AmbientPlayer.h"

#include <chrono>

namespace topout {

// A run with no mixer plays nothing, so it makes no clips; when the mixer comes later the
// making starts then.
void SoundBank::Awake() { StartBuilding(); }

// Either policy: where no thread can be started, the clips are made when they are first asked
// for, on the main thread, instead of the run failing.
void SoundBank::StartBuilding() {
    if (building.valid() || !gameObject().runtime().mixer()) return;
#ifdef __EMSCRIPTEN__
    // The page build has no threads, and asking for one would stop the program.
    building = std::async(std::launch::deferred, clips::BuildSoundClips);
#else
    building = std::async(std::launch::async | std::launch::deferred, clips::BuildSoundClips);
#endif
}

void SoundBank::Update() {
    if (done) return;
    StartBuilding();
    if (!building.valid()) return;
    if (handOverAt >= 0) {
        if (engine::Runtime::Current().time().unscaledTime < handOverAt) return;
    } else if (building.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
        return;
    }
    HandOver(building.get());
}

void SoundBank::HandOver(const clips::SoundClips& clips) {
    done = true;
    if (effects && places) clips::FillLibraries(clips, *effects, *places);
    if (musicSource) {
        musicSource->clip = clips.music;
        musicSource->loop = true;
        musicSource->Play();
    }
    if (ambience && ambience->locationAudio) ambience->OnLocationChanged(ambience->locationAudio->locationName);
}

} // namespace topout

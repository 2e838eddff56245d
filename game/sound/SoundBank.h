#pragma once

#include "engine/scene/Component.h"
#include "game/sound/clips/SoundClips.h"

#include <future>

namespace engine {
class AudioSource;
}

namespace topout {

class AmbientPlayer;
class LocationSoundLibrary;
class SoundLibrary;

// Makes the game's clips on a worker thread from the moment it wakes (or, in a run without a
// mixer, from the moment one is there: until then nothing is made), so the first frame is
// never kept waiting, and hands them over on the main thread: into the libraries, onto the
// music source (which then starts), and the ambience of the current place starts again with
// its loops.
//
// By default the clips are taken in the first frame at or after `handOverAt` seconds, waiting
// there for the worker if it is still busy, so a run is the same every time. A window, where
// nothing must repeat, sets it negative: then they are taken in the first frame after they are
// done.
class SoundBank : public engine::Component {
public:
    SoundLibrary* effects = nullptr;
    LocationSoundLibrary* places = nullptr;
    engine::AudioSource* musicSource = nullptr;
    AmbientPlayer* ambience = nullptr;
    static constexpr double kFixedHandOver = 0.5;
    double handOverAt = kFixedHandOver;

    bool handedOver() const { return done; }

protected:
    void Awake() override;
    void Update() override;

private:
    void StartBuilding();
    void HandOver(const clips::SoundClips& clips);

    std::future<clips::SoundClips> building;
    bool done = false;
};

} // namespace topout

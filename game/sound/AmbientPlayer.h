#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "game/core/AreaIds.h"
#include "game/sound/LocationSoundLibrary.h"

#include <string>

namespace engine {
class AudioSource;
class Co;
} // namespace engine

namespace topout {

// The sound of the place: two looping layers that cross-fade to the next location's when an
// area scene has loaded, and now and then a noise over them (a bird, a gull, a splash).
class AmbientPlayer : public engine::Component {
public:
    // Volume change per frame of a cross-fade.
    static constexpr float kFadeStep = 0.1f;

    LocationSoundLibrary* sound = nullptr;
    LocationSoundLibrary::LocationAudio* locationAudio = nullptr;
    engine::AudioSource* source_primaryAtmo = nullptr;
    engine::AudioSource* source_secondaryAtmo = nullptr;
    engine::AudioSource* source_primaryNoise = nullptr;
    engine::AudioSource* source_secondaryNoise = nullptr;
    float primaryNoiseInterval = 3;
    float secondaryNoiseInterval = 2;
    float primaryNoiseTimer = 0;
    float secondaryNoiseTimer = 0;
    // The location heard before any scene has announced itself.
    std::string firstLocation = areas::kAutumnLake;

    void OnLocationChanged(const std::string& location);
    void OnSoundChanged(const std::string& value);

protected:
    void Start() override;
    void Update() override;

private:
    void ResetAudio();
    engine::Co CrossfadeClips(engine::ClipRef clip, engine::AudioSource* source, float speed, float volume);
    // Counts the timer down and, when it runs out, plays a noise of the list by its chance.
    void NoiseTick(float& timer, float interval, const ClipList& clips, float chance, engine::AudioSource* source);

    engine::Random random{0x41544D4F};
};

} // namespace topout

#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class AudioSource;
}

namespace topout {

// The music's volume, by the "Music" switch. What the source plays and when it starts is set
// up by the scene.
class MusicPlayer : public engine::Component {
public:
    engine::AudioSource* musicSource = nullptr;
    float volMusic = 1;

    void OnMusicChanged(const std::string& value);

protected:
    void Start() override;

private:
    void ResetAudio();
};

} // namespace topout

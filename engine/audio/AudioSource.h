#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {

class Mixer;

// Plays one clip at a time through the run's mixer (runtime.mixer()). Volume, pan and loop
// may change while it plays; the mixer reads them every block and glides to new values. Stop,
// deactivating the object, disabling the source or destroying it ends the sound (with a 5 ms
// fade, so it does not click). Without a mixer the play state still runs on the frame clock, so
// game code that waits for a sound to end behaves the same, only nothing is heard.
class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    ClipRef clip;
    float volume = 1; // 0..1
    bool loop = false;
    float pan = 0; // -1 left .. 1 right
    bool playOnEnable = false;

    // Starts the clip from its beginning at the next mixed sample (restarting if it plays).
    void Play();
    // Starts it exactly this many seconds of stream later, counted in samples.
    void PlayDelayed(float seconds);
    void Stop();
    // Playing or waiting for a delayed start.
    bool isPlaying() const;
    // Seconds into the clip; 0 when stopped or still waiting.
    float time() const;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Mixer;
    void Begin(double delaySeconds);

    // Set while a voice of that mixer plays for this source; the mixer clears both when the voice
    // ends or the mixer goes away.
    Mixer* mixer = nullptr;
    uint64_t voice = 0;
    // The play state kept when there is no mixer: seconds into the clip, negative while delayed.
    bool silentPlaying = false;
    double silentTime = 0;
};

} // namespace engine

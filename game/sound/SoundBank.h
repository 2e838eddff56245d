#pragma once

#include "engine/scene/Component.h"
#include "game/sound/clips/SoundClips.h"

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
}

namespace topout {

class AmbientPlayer;
class LocationSoundLibrary;
class SoundLibrary;

// Makes the game's clips once there is a mixer to play them (a run without one makes nothing):
// the clicks, the cloth of a move, the landing and the music at once, in its first frame;
// the voices on a worker thread; and the sound of a place on a worker thread when the ambience
// moves there, the last place's clips let go. What a worker made is handed over on the main
// thread, and the ambience of the place starts again with its loops.
//
// By default a worker's clips are taken in the first frame at least `handOverAfter` seconds
// after they were asked for, waiting there if the worker is still busy, so a run is the same
// every time. A window, where nothing must repeat, sets it negative: then they are taken in the
// first frame after they are done. Going away never waits for a worker: it is told to stop.
// Where no thread can be started (the page), the same work is made a call a frame: one kind of
// clip of a voice, a slice of a loop, a place's noises, each well under a frame's worth of
// waiting; the first sounds come in the second frame and the steps from the third, so the
// frames that build and paint the title have nothing else to do.
class SoundBank : public engine::Component {
public:
    SoundLibrary* effects = nullptr;
    LocationSoundLibrary* places = nullptr;
    engine::AudioSource* musicSource = nullptr;
    AmbientPlayer* ambience = nullptr;
    static constexpr double kFixedHandOver = 0.5;
    double handOverAfter = kFixedHandOver;

    // The voices and the current place's sound are in the libraries.
    bool handedOver() const;
    // The place whose clips are in the library (or being made).
    const std::string& placeMade() const { return place; }

    ~SoundBank() override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Clips made in steps, each called until it is done (true): on a worker, which a flag tells
    // to give up; or, where there are no threads, one call a frame on the main thread, so no
    // frame waits long.
    template <class Clips>
    struct Work {
        std::shared_ptr<Clips> clips;
        std::vector<std::function<bool(Clips&)>> steps;
        size_t next = 0; // steps made on the main thread
        std::future<void> worker;
        std::shared_ptr<std::atomic<bool>> stop;
        double askedAt = 0;
        bool Asked() const { return clips != nullptr; }
        // Where there is no worker, makes the next step if `mayStep` (and clears it: one step a
        // frame in all); true once every step is made and the clips are due.
        bool Due(double now, double after, bool& mayStep);
        // The clips, taken out: the work is done with.
        Clips Take();
        void Abandon();
    };
    template <class Clips>
    static Work<Clips> Ask(std::vector<std::function<bool(Clips&)>> steps, Clips start, double now);

    void Begin();
    bool FollowPlace();

    bool begun = false;
    int pageFrames = 0; // counted up to 3 where the work is done on this thread
    Work<clips::Voices> voices;
    Work<clips::PlaceSounds> placeWork;
    std::string place;
    bool placeIn = false;
};

} // namespace topout

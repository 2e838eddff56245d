#include "game/sound/SoundBank.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Runtime.h"
#include "game/sound/AmbientPlayer.h"
#include "game/sound/clips/ClipKit.h"

#include <chrono>
#include <utility>

namespace topout {

namespace {

double Now() { return engine::Runtime::Current().time().unscaledTime; }

} // namespace

#ifdef __EMSCRIPTEN__
// The page build has no threads, and asking for one would stop the program.
constexpr bool kWorkers = false;
#else
constexpr bool kWorkers = true;
#endif

template <class Clips>
bool SoundBank::Work<Clips>::Due(double now, double after, bool& mayStep) {
    if (!Asked()) return false;
    if (!worker.valid()) {
        if (next < steps.size() && mayStep) {
            if (steps[next](*clips)) ++next;
            mayStep = false;
        }
        return next == steps.size() && (after < 0 || now >= askedAt + after);
    }
    if (after >= 0) return now >= askedAt + after;
    return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

template <class Clips>
Clips SoundBank::Work<Clips>::Take() {
    if (worker.valid()) worker.get();
    Clips made = std::move(*clips);
    *this = {};
    return made;
}

template <class Clips>
void SoundBank::Work<Clips>::Abandon() {
    if (stop) stop->store(true);
    // The worker stops within a few thousand samples; what it made is thrown away.
    if (worker.valid()) worker.wait();
    *this = {};
}

template <class Clips>
SoundBank::Work<Clips> SoundBank::Ask(std::vector<std::function<bool(Clips&)>> steps, Clips start, double now) {
    Work<Clips> work;
    work.clips = std::make_shared<Clips>(std::move(start));
    work.steps = std::move(steps);
    work.stop = std::make_shared<std::atomic<bool>>(false);
    work.askedAt = now;
    if (kWorkers)
        work.worker = std::async(std::launch::async, [clips = work.clips, steps = work.steps, stop = work.stop] {
            clips::abandon = stop.get();
            for (const auto& step : steps)
                do {
                    if (clips::Abandoned()) return;
                } while (!step(*clips));
        });
    return work;
}

SoundBank::~SoundBank() {
    voices.Abandon();
    placeWork.Abandon();
}

void SoundBank::OnDestroy() {
    voices.Abandon();
    placeWork.Abandon();
}

void SoundBank::Begin() {
    if (begun || !gameObject().runtime().mixer()) return;
    begun = true;
    const clips::FirstSounds first = clips::MakeFirstSounds();
    if (effects) clips::FillFirstSounds(first, *effects);
    if (musicSource) {
        musicSource->clip = first.music;
        musicSource->loop = true;
        musicSource->Play();
    }
    voices = Ask(clips::VoiceSteps(), clips::Voices{}, Now());
}

bool SoundBank::handedOver() const { return begun && !voices.Asked() && !placeWork.Asked() && (place.empty() || placeIn); }

void SoundBank::Update() {
    // Where the work is done on this thread (the page), the first frame, which builds and paints
    // the title, is left alone: the page's sound cannot start before the first touch anyway.
    // The second makes the first sounds; the steps follow from the third.
    if (!kWorkers && pageFrames < 3) ++pageFrames;
    if (!kWorkers && pageFrames == 1) return;
    Begin();
    if (!begun) return;
    const double now = Now();
    bool mayStep = kWorkers || pageFrames > 2;
    if (voices.Due(now, handOverAfter, mayStep)) {
        const clips::Voices made = voices.Take();
        if (effects) clips::FillVoices(made, *effects);
    }
    // The frame that moves the ambience to a new place has loaded a scene: its first step waits
    // for the next frame.
    if (FollowPlace()) mayStep = false;
    if (placeWork.Due(now, handOverAfter, mayStep)) {
        const clips::PlaceSounds made = placeWork.Take();
        placeIn = true;
        if (places) clips::FillPlace(made, *places);
        if (ambience && ambience->locationAudio && ambience->locationAudio->locationName == made.location)
            ambience->OnLocationChanged(made.location);
    }
}

// The ambience has moved to a place whose clips are not made: the last place's go, and the new
// one's are asked for (true).
bool SoundBank::FollowPlace() {
    if (!ambience || !ambience->locationAudio || !places) return false;
    const std::string& now = ambience->locationAudio->locationName;
    if (now == place) return false;
    placeWork.Abandon();
    if (!place.empty()) clips::DropPlace(*places, place);
    place = now;
    placeIn = false;
    placeWork = Ask(clips::PlaceSteps(now), clips::PlaceSounds{now, nullptr, nullptr, {}, {}}, Now());
    return true;
}

} // namespace topout

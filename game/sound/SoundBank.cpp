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

template <class Clips>
bool SoundBank::Work<Clips>::Due(double now, double after) const {
    if (!made.valid()) return false;
    if (after >= 0) return now >= askedAt + after;
    return made.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

template <class Clips>
void SoundBank::Work<Clips>::Abandon() {
    if (stop) stop->store(true);
    // The worker stops within a few thousand samples; what it made is thrown away.
    if (made.valid()) made.wait();
    made = {};
    stop.reset();
}

// Where no thread can be started, the clips are made when they are handed over, on the main
// thread, instead of the run failing.
template <class Clips, class Make>
SoundBank::Work<Clips> SoundBank::Ask(Make make, double now) {
    Work<Clips> work;
    work.stop = std::make_shared<std::atomic<bool>>(false);
    work.askedAt = now;
#ifdef __EMSCRIPTEN__
    // The page build has no threads, and asking for one would stop the program.
    constexpr auto kPolicy = std::launch::deferred;
#else
    constexpr auto kPolicy = std::launch::async | std::launch::deferred;
#endif
    work.made = std::async(kPolicy, [stop = work.stop, make = std::move(make)] {
        clips::abandon = stop.get();
        return make();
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
    voices = Ask<clips::Voices>(clips::MakeVoices, Now());
}

bool SoundBank::handedOver() const {
    return begun && !voices.made.valid() && !placeWork.made.valid() && (place.empty() || placeIn);
}

void SoundBank::Update() {
    Begin();
    if (!begun) return;
    const double now = Now();
    if (voices.Due(now, handOverAfter)) {
        const clips::Voices made = voices.made.get();
        if (effects) clips::FillVoices(made, *effects);
    }
    FollowPlace();
    if (placeWork.Due(now, handOverAfter)) {
        const clips::PlaceSounds made = placeWork.made.get();
        placeIn = true;
        if (places) clips::FillPlace(made, *places);
        if (ambience && ambience->locationAudio && ambience->locationAudio->locationName == made.location)
            ambience->OnLocationChanged(made.location);
    }
}

// The ambience has moved to a place whose clips are not made: the last place's go, and the new
// one's are asked for.
void SoundBank::FollowPlace() {
    if (!ambience || !ambience->locationAudio || !places) return;
    const std::string& now = ambience->locationAudio->locationName;
    if (now == place) return;
    placeWork.Abandon();
    if (!place.empty()) clips::DropPlace(*places, place);
    place = now;
    placeIn = false;
    placeWork = Ask<clips::PlaceSounds>([name = now] { return clips::MakePlaceSounds(name); }, Now());
}

} // namespace topout

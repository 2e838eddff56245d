/*
 * Steps a list of timed entries on each Advance and feeds their eased progress to setters. The
 * typed starters capture start and end values in a closure and go through Add, which returns a
 * handle carrying the entry's id. Handle calls look that id up again through Find, so they do
 * nothing once the entry is dead. Reaching the end and being killed through a handle or target
 * both pass through Finish, which only marks the entry dead; Advance sweeps the list afterwards.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;
// Frame lengths summed in floats fall a hair short of the duration; the frame that gets within
// this much is the last one.
constexpr double kEndSlack = 1e-6;

// Returning b itself keeps the end exact, since a + (b - a) can miss it by rounding: in floats, a
// = 1e8 and b = 1 would end on 0.
float Lerp(float a, float b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return t == 1.0f ? b : Vector3::Lerp(a, b, t); }
Color Lerp(Color a, Color b, float t) { return t == 1.0f ? b : Color::Lerp(a, b, t); }

} // namespace

float Evaluate(Ease ease, float t) {
    // Written as a negation so that NaN also gives 0 instead of reaching the curves.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float u = 1.0f - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - u * u;
    // Two mirrored halves that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - u * u * u;
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return 0.5f - 0.5f * std::cos(t * kPi);
    // Overshoots and then settles: t = 0.5 already gives about 1.088. InBack is its mirror image
    // and gives about -0.088 there.
    case Ease::OutBack: return 1.0f - (kBack + 1.0f) * u * u * u + kBack * u * u;
    case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
    // At t = 1 the formula would stop at 1 - 1/1024, so the exact 1 comes from the clamp above.
    case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * t);
    }
    return t;
}

// ---------------------------------------------------------------- targets and handles

TweenTarget::TweenTarget(GameObject& o) : object(o.ref()) {}
// Stored as the object, so killing by transform or by object finds the same tweens. Each
// constructor fills one of the two refs; Alive and Address pick the object when it is set and the
// component otherwise.
TweenTarget::TweenTarget(Transform& transform) : object(transform.gameObject().ref()) {}
TweenTarget::TweenTarget(Component& c) : component(c.ref()) {}

struct Tweens::Entry {
    Entry(uint64_t tweenId, TweenTarget owner, std::function<void(float)> setter)
        : id(tweenId), target(owner), apply(std::move(setter)) {}

    uint64_t id;
    TweenTarget target;
    std::function<void(float)> apply;  // empty for a delayed call
    std::function<void()> onComplete;
    // Counts from the start of the tween with the delay included, in scaled or real time as
    // `unscaled` says. Kept in double so that many small frame steps add up with little loss.
    double elapsed = 0;
    double delay = 0;
    double duration = 0;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    // Marked instead of erased, because erasing while Advance or Kill walks the list by index
    // would shift the entries under it.
    bool dead = false;
};

bool TweenHandle::Running() const {
    Tweens* owner = tweens.Get();
    // Find hides dead entries, so this is already false inside the tween's own on-complete. A
    // default handle has id 0, which no entry gets because ids start at 1.
    return owner && owner->Find(id);
}

TweenHandle& TweenHandle::Delay(float seconds) {
    // The wait is measured against the time already elapsed: 0.5 set after 0.2 has passed leaves
    // 0.3 to go. Negative values count as 0.
    if (Tweens* owner = tweens.Get())
        if (Tweens::Entry* e = owner->Find(id)) e->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Tweens* owner = tweens.Get())
        if (Tweens::Entry* e = owner->Find(id)) e->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    // There is one callback per entry, so a second call replaces the first. On a delayed call it
    // replaces the delayed function itself.
    if (Tweens* owner = tweens.Get())
        if (Tweens::Entry* e = owner->Find(id)) e->onComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::Unscaled(bool value) {
    if (Tweens* owner = tweens.Get())
        if (Tweens::Entry* e = owner->Find(id)) e->unscaled = value;
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (Tweens* owner = tweens.Get())
        if (Tweens::Entry* e = owner->Find(id)) owner->Finish(*e, complete);
}

// ---------------------------------------------------------------- the tween list

Tweens::Tweens() = default;
// Defined here, where Entry is a complete type; destroying the list of unique_ptrs needs that.
Tweens::~Tweens() = default;

Tweens::Entry* Tweens::Find(uint64_t id) const {
    // Ids only grow and sweeping keeps the order, so the list stays sorted by id.
    auto it = std::lower_bound(entries.begin(), entries.end(), id,
                               [](const std::unique_ptr<Entry>& e, uint64_t key) { return e->id < key; });
    // lower_bound gives the first id not below the wanted one. With 3, 5 and 9 in the list,
    // looking for 4 lands on 5, so the id has to be compared again.
    if (it == entries.end() || (*it)->id != id || (*it)->dead) return nullptr;
    return it->get();
}

TweenHandle Tweens::Add(TweenTarget target, float duration, Ease ease, std::function<void(float)> apply) {
    auto entry = std::make_unique<Entry>(nextId++, target, std::move(apply));
    // A zero duration is allowed: the entry finishes on the first step after its delay.
    entry->duration = std::max(0.0f, duration);
    entry->ease = ease;
    const uint64_t id = entry->id;
    entries.push_back(std::move(entry));
    return TweenHandle(Ref<Tweens>(this, life), id);
}

TweenHandle Tweens::Start(TweenTarget target, float duration, Ease ease, std::function<void(float)> apply) {
    return Add(target, duration, ease, std::move(apply));
}

TweenHandle Tweens::Float(TweenTarget target, float from, float to, float duration,
                          std::function<void(float)> setter, Ease ease) {
    return Add(target, duration, ease,
               [from, to, setter = std::move(setter)](float t) { setter(Lerp(from, to, t)); });
}

TweenHandle Tweens::Color(TweenTarget target, engine::Color from, engine::Color to, float duration,
                          std::function<void(engine::Color)> setter, Ease ease) {
    return Add(target, duration, ease,
               [from, to, setter = std::move(setter)](float t) { setter(Lerp(from, to, t)); });
}

TweenHandle Tweens::Move(Transform& transform, Vector3 to, float duration, Ease ease) {
    const Vector3 from = transform.localPosition;
    // The closure keeps a plain reference to the transform. That relies on the target being its
    // object, as Advance and Finish check that the target is alive before calling apply.
    return Add(transform, duration, ease,
               [&transform, from, to](float t) { transform.localPosition = Lerp(from, to, t); });
}

TweenHandle Tweens::MoveWorld(Transform& transform, Vector3 to, float duration, Ease ease) {
    const Vector3 from = transform.position();
    return Add(transform, duration, ease,
               [&transform, from, to](float t) { transform.SetPosition(Lerp(from, to, t)); });
}

TweenHandle Tweens::Rotate(Transform& transform, Vector3 toEuler, float duration, Ease ease) {
    const Vector3 from = transform.localEulerAngles;
    // From 350 to 10 the angle therefore turns back through 180 rather than forward across 360.
    return Add(transform, duration, ease,
               [&transform, from, toEuler](float t) { transform.localEulerAngles = Lerp(from, toEuler, t); });
}

TweenHandle Tweens::Alpha(CanvasGroup& group, float to, float duration, Ease ease) {
    const float from = group.alpha;
    return Add(group, duration, ease, [&group, from, to](float t) { group.alpha = Lerp(from, to, t); });
}

TweenHandle Tweens::TextAlpha(Text& text, float to, float duration, Ease ease) {
    const float from = text.color.a;
    return Add(text, duration, ease, [&text, from, to](float t) { text.color.a = Lerp(from, to, t); });
}

TweenHandle Tweens::DelayedCall(TweenTarget target, float seconds, std::function<void()> fn) {
    // The wait is the entry's duration and there is no setter, so reaching the end does nothing
    // but run the on-complete.
    TweenHandle handle = Add(target, seconds, Ease::Linear, nullptr);
    handle.OnComplete(std::move(fn));
    return handle;
}

void Tweens::Finish(Entry& e, bool complete) {
    if (e.dead) return;
    // Set before any callback runs, so a setter or on-complete that kills this same tween finds it
    // dead and cannot finish it twice.
    e.dead = true;
    if (!complete || !e.target.Alive()) return;
    if (e.apply) e.apply(1.0f);
    // Moved out: the callback may start tweens, and it must not run twice.
    std::function<void()> done = std::move(e.onComplete);
    e.onComplete = nullptr;
    if (done) done();
}

void Tweens::Kill(const TweenTarget& target, bool complete) {
    const void* address = target.Address();
    // Tweens started by completion callbacks below are new and stay.
    const size_t count = entries.size();
    // Walked by index because a callback may start tweens, and the push_back can move the vector's
    // storage and break iterators.
    for (size_t i = 0; i < count; ++i)
        if (Entry& e = *entries[i]; !e.dead && e.target.Address() == address) Finish(e, complete);
}

void Tweens::KillAll() {
    // Runs no setters or callbacks and erases nothing, so it can be called from inside a running
    // step.
    for (auto& e : entries) e->dead = true;
}

size_t Tweens::Count() const {
    return static_cast<size_t>(
        std::count_if(entries.begin(), entries.end(), [](const auto& e) { return !e->dead; }));
}

size_t Tweens::Count(const TweenTarget& target) const {
    const void* address = target.Address();
    return static_cast<size_t>(std::count_if(entries.begin(), entries.end(), [address](const auto& e) {
        return !e->dead && e->target.Address() == address;
    }));
}

void Tweens::Advance(float scaledDelta, float unscaledDelta) {
    // Counts nested steps: a callback that calls Advance again must not sweep entries the outer
    // loop still indexes.
    ++advancing;
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries[i];
        if (e.dead) continue;
        if (!e.target.Alive()) {
            e.dead = true;
            continue;
        }
        e.elapsed += e.unscaled ? unscaledDelta : scaledDelta;
        const double active = e.elapsed - e.delay;
        // Still waiting out the delay; the setter is not called at all until it has passed.
        if (active + kEndSlack < 0) continue;
        // Tested before the division below, so a zero duration never gets there.
        if (active + kEndSlack >= e.duration) {
            Finish(e, true);
            continue;
        }
        // With a delay of 0.1 and a duration of 0.3, an elapsed time of 0.25 gives progress 0.5,
        // which OutQuad turns into 0.75. The max covers a start reached only thanks to the slack,
        // where `active` is slightly negative.
        if (e.apply) e.apply(Evaluate(e.ease, static_cast<float>(std::max(0.0, active) / e.duration)));
    }
    --advancing;
    if (advancing == 0)
        entries.erase(std::remove_if(entries.begin(), entries.end(), [](const auto& e) { return e->dead; }),
                      entries.end());
}

// ---------------------------------------------------------------- on the running world

TweenHandle TweenFloat(TweenTarget target, float from, float to, float duration,
                       std::function<void(float)> setter, Ease ease) {
    // The functions in this section ask for the current runtime on each call and keep nothing, so
    // a tween joins the world that is current when it is started.
    return Runtime::Current().tweens().Float(target, from, to, duration, std::move(setter), ease);
}

TweenHandle TweenColor(TweenTarget target, Color from, Color to, float duration,
                       std::function<void(Color)> setter, Ease ease) {
    return Runtime::Current().tweens().Color(target, from, to, duration, std::move(setter), ease);
}

TweenHandle TweenMove(Transform& transform, Vector3 to, float duration, Ease ease) {
    return Runtime::Current().tweens().Move(transform, to, duration, ease);
}

TweenHandle TweenMoveWorld(Transform& transform, Vector3 to, float duration, Ease ease) {
    return Runtime::Current().tweens().MoveWorld(transform, to, duration, ease);
}

TweenHandle TweenRotate(Transform& transform, Vector3 toEuler, float duration, Ease ease) {
    return Runtime::Current().tweens().Rotate(transform, toEuler, duration, ease);
}

TweenHandle TweenAlpha(CanvasGroup& group, float to, float duration, Ease ease) {
    return Runtime::Current().tweens().Alpha(group, to, duration, ease);
}

TweenHandle TweenTextAlpha(Text& text, float to, float duration, Ease ease) {
    return Runtime::Current().tweens().TextAlpha(text, to, duration, ease);
}

TweenHandle DelayedCall(TweenTarget target, float seconds, std::function<void()> fn) {
    return Runtime::Current().tweens().DelayedCall(target, seconds, std::move(fn));
}

void KillTweens(const TweenTarget& target, bool complete) {
    // Reaches only the current runtime's list.
    Runtime::Current().tweens().Kill(target, complete);
}

} // namespace engine

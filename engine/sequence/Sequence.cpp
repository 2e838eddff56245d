/*
 * Runs coroutines in steps on the frame loop. Scheduler::Start runs a sequence at once up to its
 * first wait; each wait notes in the root's shared record which coroutine stopped and what it
 * waits for, and the two resume passes test those notes once a frame. The scheduler's list holds
 * the records, while a SequenceRef watches one weakly. Finished records stay in the list until
 * Compact, so the passes can index it while sequences start and stop others.
 */
#include "engine/sequence/Sequence.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace engine {

enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until, Sequence };

// One started (top-level) sequence. Nested sequences share their root's record: whichever of
// them is suspended is the leaf the scheduler resumes.
struct SequenceRecord {
    Scheduler* scheduler = nullptr;
    const Component* owner = nullptr;
    // Owned by the record; null once Finish has destroyed the frame.
    Co::Handle root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    // On the scaled clock for Seconds, on the unscaled one for RealSeconds.
    double wakeTime = 0;
    long frame = 0;
    long endOfFramePass = 0;
    std::function<bool()> condition;
    std::weak_ptr<SequenceRecord> awaited;
    bool running = false;
    // A coroutine cannot be destroyed while it executes, so a stop from inside waits here until
    // Resume gets control back.
    bool stopRequested = false;
    bool done = false;
};

namespace {

SequenceRecord& RecordOf(Co::Handle caller) { return *caller.promise().root; }

void Suspend(Co::Handle caller, WaitKind kind) {
    SequenceRecord& r = RecordOf(caller);
    r.leaf = caller;
    r.wait = kind;
    // The frame stamp keeps ResumeFrame from resuming a sequence twice in one frame: one suspended
    // in frame 7 is next considered in frame 8.
    r.frame = Runtime::Current().time().frameCount;
}

} // namespace

// ---------------------------------------------------------------- coroutine plumbing

void Co::promise_type::unhandled_exception() const noexcept {
    // The exception ends here after being logged; the coroutine then reaches its final suspend, so
    // a failed nested sequence hands control back to its caller as a finished one does.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("sequence failed: ") + e.what());
    } catch (...) {
        Log::Error("sequence failed");
    }
}

// A nested sequence passes control straight to the one awaiting it. A root has no continuation: it
// is marked done and control returns to Resume, which destroys the frame.
std::coroutine_handle<> Co::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& p = finished.promise();
    if (p.continuation) return p.continuation;
    if (p.root) p.root->done = true;
    return std::noop_coroutine();
}

// The nested sequence starts right away, within the caller's step, and takes over the root's
// record so that its own waits are noted there.
std::coroutine_handle<> Co::await_suspend(Handle caller) noexcept {
    handle.promise().root = caller.promise().root;
    handle.promise().continuation = caller;
    return handle;
}

bool SequenceRef::Running() const {
    auto r = record.lock();
    return r && !r->done;
}

void SequenceRef::await_suspend(Co::Handle caller) const noexcept {
    Suspend(caller, WaitKind::Sequence);
    RecordOf(caller).awaited = record;
}

void WaitForSeconds::await_suspend(Co::Handle caller) const noexcept {
    Suspend(caller, WaitKind::Seconds);
    RecordOf(caller).wakeTime = Runtime::Current().time().time + seconds;
}

// This clock runs on at time scale 0, but Frame adds at most kMaxFrameDelta to it per frame, so
// after a long stall the wait outlasts wall time.
void WaitForSecondsRealtime::await_suspend(Co::Handle caller) const noexcept {
    Suspend(caller, WaitKind::RealSeconds);
    RecordOf(caller).wakeTime = Runtime::Current().time().unscaledTime + seconds;
}

void NextFrame::await_suspend(Co::Handle caller) const noexcept { Suspend(caller, WaitKind::NextFrame); }

void EndOfFrame::await_suspend(Co::Handle caller) const noexcept {
    Suspend(caller, WaitKind::EndOfFrame);
    SequenceRecord& r = RecordOf(caller);
    // Suspended during Update before pass 5, this stamps 4 and resumes in pass 5 of the same
    // frame; suspended during pass 5, it stamps 5 and waits for pass 6.
    r.endOfFramePass = r.scheduler->endOfFramePass;
}

void WaitUntil::await_suspend(Co::Handle caller) noexcept {
    Suspend(caller, WaitKind::Until);
    RecordOf(caller).condition = std::move(condition);
}

// ---------------------------------------------------------------- scheduler

Scheduler::~Scheduler() {
    for (auto& r : records) Finish(*r);
}

SequenceRef Scheduler::Start(Component& owner, Co sequence) {
    // A component being destroyed cannot own anything new.
    if (owner.destroyed()) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + owner.gameObject().name +
                     "' is inactive!");
        return {};
    }
    auto record = std::make_shared<SequenceRecord>();
    record->scheduler = this;
    record->owner = &owner;
    record->root = sequence.handle;
    // The record owns the frame from here on, and the argument is left empty.
    sequence.handle = nullptr;
    if (!record->root) return {};
    record->root.promise().root = record.get();
    record->leaf = record->root;
    // Listed before its first step, so that a StopAll made from inside that step finds it.
    records.push_back(record);
    Resume(record);
    return SequenceRef(record);
}

void Scheduler::Resume(const std::shared_ptr<SequenceRecord>& record) {
    SequenceRecord& r = *record;
    r.wait = WaitKind::None;
    r.condition = nullptr;
    r.running = true;
    // Depth rather than a flag, as a step may start another sequence and so come back in here.
    ++resumeDepth;
    r.leaf.resume();
    --resumeDepth;
    r.running = false;
    if (r.done || r.stopRequested) Finish(r);
}

void Scheduler::Finish(SequenceRecord& r) {
    r.done = true;
    r.wait = WaitKind::None;
    r.condition = nullptr;
    finishedAny = true;
    if (!r.root) return;
    Co::Handle root = r.root;
    // Cleared before the destroy: locals' destructors may call back into the scheduler, and a
    // second Finish must find nothing left to free.
    r.root = nullptr;
    // Destroying the root frame destroys the nested sequences it is awaiting.
    root.destroy();
}

void Scheduler::Stop(const SequenceRef& sequence) {
    auto r = sequence.record.lock();
    if (!r || r->done) return;
    if (r->running) r->stopRequested = true;
    else Finish(*r);
}

void Scheduler::StopAll(const Component& owner) {
    // Walked by index because destroying a frame can run code that adds records and moves the
    // list.
    for (size_t i = 0; i < records.size(); ++i) {
        SequenceRecord& r = *records[i];
        if (r.owner != &owner || r.done) continue;
        if (r.running) r.stopRequested = true;
        else Finish(r);
    }
}

// Frame lengths are floats: at some rates their sum falls a few 1e-8 s short of the wait, and
// the frame that completes it must still count.
constexpr double kWakeSlack = 1e-6;

void Scheduler::ResumeFrame() {
    const FrameTime& clock = rt.time();
    // Sequences started during the pass lie beyond this count; they have already run their first
    // step.
    const size_t count = records.size();
    for (size_t i = 0; i < count; ++i) {
        // This copy keeps the record valid if the list is moved by a sequence starting another.
        std::shared_ptr<SequenceRecord> record = records[i];
        SequenceRecord& r = *record;
        if (r.done || r.running || r.frame >= clock.frameCount) continue;
        bool ready = false;
        switch (r.wait) {
        case WaitKind::Seconds: ready = clock.time + kWakeSlack >= r.wakeTime; break;
        case WaitKind::RealSeconds: ready = clock.unscaledTime + kWakeSlack >= r.wakeTime; break;
        case WaitKind::NextFrame: ready = true; break;
        case WaitKind::Until: ready = r.condition(); break;
        case WaitKind::Sequence: {
            auto other = r.awaited.lock();
            // An expired record counts as finished. If the awaited sequence stands earlier in the
            // list and ends in this pass, the waiter goes on in the same frame; if it stands
            // later, one frame after.
            ready = !other || other->done;
            break;
        }
        case WaitKind::None:
        case WaitKind::EndOfFrame: break;
        }
        if (ready) Resume(record);
    }
    Compact();
}

void Scheduler::ResumeEndOfFrame() {
    const long pass = ++endOfFramePass;
    const size_t count = records.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<SequenceRecord> record = records[i];
        if (!record->done && !record->running && record->wait == WaitKind::EndOfFrame &&
            record->endOfFramePass < pass)
            Resume(record);
    }
    Compact();
}

void Scheduler::Compact() {
    // Inside a step an outer pass may still be indexing the list, so erasing is put off;
    // finishedAny stays set for the next call.
    if (!finishedAny || resumeDepth > 0) return;
    finishedAny = false;
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [](const std::shared_ptr<SequenceRecord>& r) { return r->done; }),
                  records.end());
}

size_t Scheduler::Running() const {
    return static_cast<size_t>(
        std::count_if(records.begin(), records.end(), [](const auto& r) { return !r->done; }));
}

} // namespace engine

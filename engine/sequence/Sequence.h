#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

// Timed sequences: coroutines owned by a component. A sequence starts at once and runs inside
// the starting call up to its first wait; the scheduler resumes it when the wait is over.
//
//   Co Blink() {
//       co_await WaitForSeconds(0.5f);
//       co_await NextFrame();
//       co_await Other();          // a nested sequence runs at once, we go on when it ends
//   }
//   StartSequence(Blink());

namespace engine {

class Component;
class Runtime;
struct SequenceRecord;

class Co {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        SequenceRecord* root = nullptr;
        std::coroutine_handle<> continuation;
        Co get_return_object() { return Co(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept;
    };

    Co(Co&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Co& operator=(Co&&) = delete;
    ~Co() {
        if (handle) handle.destroy();
    }

    // Awaiting a nested sequence runs it at once; the caller goes on when it has ended.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const noexcept {}

private:
    friend class Scheduler;
    explicit Co(Handle h) : handle(h) {}
    Handle handle;
};

// A started sequence; empty once it has ended or was stopped.
class SequenceRef {
public:
    SequenceRef() = default;
    bool Running() const;

    // Waiting for another sequence to end.
    bool await_ready() const noexcept { return !Running(); }
    void await_suspend(Co::Handle caller) const noexcept;
    void await_resume() const noexcept {}

private:
    friend class Scheduler;
    explicit SequenceRef(std::weak_ptr<SequenceRecord> r) : record(std::move(r)) {}
    std::weak_ptr<SequenceRecord> record;
};

// Waits in scaled game time.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Co::Handle caller) const noexcept;
    void await_resume() const noexcept {}
};

// Waits in unscaled time (menus under a paused time scale).
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Co::Handle caller) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the next frame, after the per-frame updates.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Co::Handle caller) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after drawing.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Co::Handle caller) const noexcept;
    void await_resume() const noexcept {}
};

// Checked once a frame, after the per-frame updates.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Co::Handle caller) noexcept;
    void await_resume() const noexcept {}
};

class Scheduler {
public:
    explicit Scheduler(Runtime& runtime) : rt(runtime) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    SequenceRef Start(Component& owner, Co sequence);
    void Stop(const SequenceRef& sequence);
    void StopAll(const Component& owner);

    // Frame step after the updates: time, next-frame, condition and sequence waits.
    void ResumeFrame();
    // After drawing: end-of-frame waits.
    void ResumeEndOfFrame();

    size_t Running() const;

private:
    friend struct WaitForSeconds;
    friend struct WaitForSecondsRealtime;
    friend struct NextFrame;
    friend struct EndOfFrame;
    friend struct WaitUntil;
    friend class SequenceRef;

    void Resume(const std::shared_ptr<SequenceRecord>& record);
    void Finish(SequenceRecord& record);
    void Compact();

    Runtime& rt;
    std::vector<std::shared_ptr<SequenceRecord>> records;
    int resumeDepth = 0;
    long endOfFramePass = 0;
    bool finishedAny = false;
};

} // namespace engine

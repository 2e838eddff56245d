#include "app/Backend.h"

#include "app/CommandLine.h"
#include "platform/headless/HeadlessPlatform.h"

#include <chrono>
#include <csignal>
#include <ostream>
#include <thread>

namespace app {

namespace {

constexpr double kFrameStep = 1.0 / 60;

// Fixed 1/60 s frames on a virtual clock: the same flags and timeline give the same run.
class HeadlessBackend : public Backend {
public:
    HeadlessBackend(engine::Runtime& runtime, std::vector<headless::TimelineEvent> timeline,
                    CommandHandler onCommand)
        : scripted(runtime, std::move(timeline)) {
        scripted.onCommand = std::move(onCommand);
    }
    engine::Platform& platform() override { return scripted; }
    double NextFrameDelta() override { return kFrameStep; }
    bool Running() const override { return true; }
    void RequestScreenshot(const std::string& path) override { scripted.RequestScreenshot(path); }
    const char* Name() const override { return "headless"; }

protected:
    headless::HeadlessPlatform scripted;
};

volatile std::sig_atomic_t interrupted = 0;
extern "C" void OnInterrupt(int) { interrupted = 1; }

// Until the window backend exists: the headless platform paced to real time, so a run without
// --headless behaves like a window that shows nothing. Ctrl-C ends it cleanly (settings flushed).
class WindowlessBackend : public HeadlessBackend {
public:
    using HeadlessBackend::HeadlessBackend;
    WindowlessBackend(const WindowlessBackend&) = delete;
    WindowlessBackend& operator=(const WindowlessBackend&) = delete;
    ~WindowlessBackend() override { std::signal(SIGINT, previous); }

    void Install() {
        interrupted = 0;
        if (auto before = std::signal(SIGINT, OnInterrupt); before != SIG_ERR) previous = before;
    }

    double NextFrameDelta() override {
        using Clock = std::chrono::steady_clock;
        const auto step =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameStep));
        if (!started) {
            started = true;
            last = deadline = Clock::now();
            return kFrameStep;
        }
        deadline += step;
        if (Clock::now() < deadline) std::this_thread::sleep_until(deadline);
        const auto now = Clock::now();
        // After a long stall, start afresh rather than racing through frames to catch up.
        if (now - deadline > step) deadline = now;
        const double measured = std::chrono::duration<double>(now - last).count();
        last = now;
        return measured;
    }
    bool Running() const override { return !interrupted; }
    const char* Name() const override { return "windowless"; }

private:
    bool started = false;
    std::chrono::steady_clock::time_point last, deadline;
    void (*previous)(int) = SIG_DFL;
};

} // namespace

std::unique_ptr<Backend> CreateBackend(const ShellOptions& options, engine::Runtime& runtime,
                                       std::vector<headless::TimelineEvent> timeline,
                                       CommandHandler onCommand, std::ostream& err) {
    if (options.headless)
        return std::make_unique<HeadlessBackend>(runtime, std::move(timeline), std::move(onCommand));
    err << "topout: the window backend is not built yet; running without a window at real time "
           "(use --headless for fixed frames)\n";
    auto windowless = std::make_unique<WindowlessBackend>(runtime, std::move(timeline), std::move(onCommand));
    windowless->Install();
    return windowless;
}

} // namespace app

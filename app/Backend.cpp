#include "app/Backend.h"

#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"

#include <ostream>

namespace app {

void Backend::SaveLastFrame(const std::string& path) {
    engine::Log::Warning("shot " + path + ": the " + std::string(Name()) + " backend keeps no frame to write");
}

namespace {

constexpr double kFrameStep = 1.0 / 60;

// Fixed 1/60 s frames on a virtual clock: the same flags and timeline give the same run.
class HeadlessBackend : public Backend {
public:
    HeadlessBackend(engine::Runtime& runtime, std::vector<headless::TimelineEvent> timeline,
                    CommandHandler onCommand, bool draw)
        : scripted(runtime, std::move(timeline), draw) {
        scripted.onCommand = std::move(onCommand);
        scripted.EnableSound();
    }
    engine::Platform& platform() override { return scripted; }
    double NextFrameDelta() override { return kFrameStep; }
    bool Running() const override { return true; }
    void RequestScreenshot(const std::string& path) override { scripted.RequestScreenshot(path); }
    void SaveLastFrame(const std::string& path) override { scripted.SaveLastFrame(path); }
    const char* Name() const override { return "headless"; }

private:
    headless::HeadlessPlatform scripted;
};

// The desktop: a window paced by vsync, its devices, and the timeline (when one is given) applied
// on top of them in real time, so a scripted `shot` or `press` works in a window too.
class WindowBackend : public Backend, public engine::Platform {
public:
    WindowBackend(engine::Runtime& runtime, std::vector<headless::TimelineEvent> timeline,
                  CommandHandler onCommand)
        : rt(runtime), script(runtime, std::move(timeline)) {
        script.onCommand = std::move(onCommand);
    }

    // The window is opened after the timeline player exists, so the window's mixer is the one
    // the engine hears.
    bool Open(const ShellOptions& options, std::string& error) {
        sdl::WindowOptions window;
        window.size = options.size;
        device = sdl::SdlPlatform::Create(rt, window, error);
        return device != nullptr;
    }

    engine::Platform& platform() override { return *this; }
    double NextFrameDelta() override { return device->NextFrameDelta(); }
    bool Running() const override { return !device->CloseRequested(); }
    void RequestScreenshot(const std::string& path) override { device->RequestScreenshot(path); }
    void SaveLastFrame(const std::string& path) override { device->SaveLastFrame(path); }
    const char* Name() const override { return "window"; }

    void PollInput(engine::Input& input) override {
        device->PollInput(input);
        script.PollInput(input);
    }
    void Present(engine::Runtime& runtime) override { device->Present(runtime); }

private:
    engine::Runtime& rt;
    headless::HeadlessPlatform script;
    std::unique_ptr<sdl::SdlPlatform> device;
};

} // namespace

std::unique_ptr<Backend> CreateBackend(const ShellOptions& options, engine::Runtime& runtime,
                                       std::vector<headless::TimelineEvent> timeline,
                                       CommandHandler onCommand, std::ostream& err) {
    if (options.headless)
        return std::make_unique<HeadlessBackend>(runtime, std::move(timeline), std::move(onCommand), options.draw);
    auto window = std::make_unique<WindowBackend>(runtime, std::move(timeline), std::move(onCommand));
    std::string problem;
    if (!window->Open(options, problem)) {
        err << "topout: cannot open a window (" << problem << "); use --headless to run without one\n";
        return nullptr;
    }
    return window;
}

} // namespace app

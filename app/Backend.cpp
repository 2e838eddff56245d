#include "app/Backend.h"

#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/store/DataFolder.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"

#include <ostream>

namespace app {

bool Backend::SaveLastFrame(const std::string& path, std::string* why) {
    const std::string problem = "the " + std::string(Name()) + " backend keeps no frame to write";
    engine::Log::Warning("shot " + path + ": " + problem);
    *why = problem;
    return false;
}

namespace {

constexpr double kFrameStep = 1.0 / 60;

// Fixed 1/60 s frames on a virtual clock: the same flags and timeline give the same run. A run
// that neither draws nor records has no one to hear it, so it makes and mixes no sound.
class HeadlessBackend : public Backend {
public:
    HeadlessBackend(engine::Runtime& runtime, std::vector<headless::TimelineEvent> timeline,
                    CommandHandler onCommand, bool draw, bool sound)
        : scripted(std::move(timeline), draw) {
        scripted.onCommand = std::move(onCommand);
        if (draw) runtime.EnableDrawing();
        if (!sound) return;
        scripted.EnableSound();
        runtime.EnableSound();
    }
    engine::Platform& platform() override { return scripted; }
    double NextFrameDelta() override { return kFrameStep; }
    bool Running() const override { return true; }
    void RequestScreenshot(const std::string& path) override { scripted.RequestScreenshot(path); }
    bool SaveLastFrame(const std::string& path, std::string* why) override { return scripted.SaveLastFrame(path, why); }
    const char* Name() const override { return "headless"; }
    std::string RendererName() const override { return scripted.drawing() ? "software" : "none"; }

private:
    headless::HeadlessPlatform scripted;
};

// The desktop: a window paced by vsync, its devices, and the timeline (when one is given) applied
// on top of them in real time, so a scripted `shot` or `press` works in a window too.
class WindowBackend : public Backend, public engine::Platform {
public:
    // The timeline platform is created here, but the device stays null until Open. Of the platform
    // calls, only PollInput reaches script; frames and sound go to the device alone.
    WindowBackend(engine::Runtime& runtime, std::vector<headless::TimelineEvent> timeline,
                  CommandHandler onCommand)
        : rt(runtime), script(std::move(timeline)) {
        script.onCommand = std::move(onCommand);
    }

    bool Open(const ShellOptions& options, std::string& error) {
        sdl::WindowOptions window;
        window.size = options.size;
        device = sdl::SdlPlatform::Create(rt.input, window, error);
        if (!device) return false;
        // Drawing and sound are turned on only once the window exists, so a failed Open returns
        // without enabling either.
        rt.EnableDrawing();
        rt.EnableSound();
        return true;
    }

    engine::Platform& platform() override { return *this; }
    double NextFrameDelta() override { return device->NextFrameDelta(); }
    bool Running() const override { return !device->CloseRequested(); }
    void KeepOpen() override { device->KeepOpen(); }
    void RequestScreenshot(const std::string& path) override { device->RequestScreenshot(path); }
    bool SaveLastFrame(const std::string& path, std::string* why) override { return device->SaveLastFrame(path, why); }
    const char* Name() const override { return "window"; }
    std::string RendererName() const override { return device->RendererName(); }

    engine::DeviceCaps Caps() const override { return device->Caps(); }
    // F11 and F12 are read from the input state, so a timeline's key presses work like the keyboard's.
    void PollInput(engine::Input& input, double now) override {
        // Both write into the same input, the device first and the timeline after it. The key
        // checks must follow both calls, or a press made this frame would be missed.
        device->PollInput(input, now);
        script.PollInput(input, now);
        if (input.GetKeyDown(engine::Key::F11)) device->ToggleFullscreen();
        if (input.GetKeyDown(engine::Key::F12)) SaveScreenshotToDataFolder();
    }
    void Present(const engine::DrawList& frame, const engine::TextureStore& textures) override {
        device->Present(frame, textures);
    }
    size_t AudioFramesWanted(double seconds) override { return device->AudioFramesWanted(seconds); }
    void PlayAudio(const float* interleavedStereo, size_t frames) override {
        device->PlayAudio(interleavedStereo, frames);
    }

private:
    // The player's F12: this frame's picture into the data folder, and the log says where.
    void SaveScreenshotToDataFolder() {
        // The frame number makes the name, so frame 120 gives screenshot-120.png, and a later run
        // saving at the same frame number uses that name again.
        const std::string path =
            rt.dataFolder().PathOf("screenshot-" + std::to_string(rt.time().frameCount) + ".png");
        if (path.empty()) engine::Log::Warning("screenshot: there is no data folder to put it in");
        else device->RequestScreenshot(path, "screenshot");
    }

    // Held by reference, so the runtime must outlive this backend.
    engine::Runtime& rt;
    headless::HeadlessPlatform script;
    std::unique_ptr<sdl::SdlPlatform> device;
};

} // namespace

std::unique_ptr<Backend> CreateBackend(const ShellOptions& options, engine::Runtime& runtime,
                                       std::vector<headless::TimelineEvent> timeline,
                                       CommandHandler onCommand, std::ostream& err) {
    if (options.headless)
        return std::make_unique<HeadlessBackend>(runtime, std::move(timeline), std::move(onCommand), options.draw,
                                                 options.draw || !options.recordAudio.empty());
    auto window = std::make_unique<WindowBackend>(runtime, std::move(timeline), std::move(onCommand));
    std::string problem;
    if (!window->Open(options, problem)) {
        err << "topout: cannot open a window (" << problem << "); use --headless to run without one\n";
        return nullptr;
    }
    return window;
}

} // namespace app

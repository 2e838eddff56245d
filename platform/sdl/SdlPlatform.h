#pragma once

#include "engine/core/Vector.h"
#include "engine/platform/Platform.h"

#include <memory>
#include <string>

namespace sdl {

struct WindowOptions {
    engine::Vector2 size{540, 960}; // window points; shrunk to fit a smaller screen
    const char* title = "Topout";
};

// The desktop backend: one window, keyboard, mouse, touch, the audio device and gamepad rumble.
// The engine has already drawn the frame into a list of triangles; this only uploads textures,
// draws the list and shows it. The mixed sound goes into the device's queue. The header keeps
// SDL out of everyone else's includes.
class SdlPlatform : public engine::Platform {
public:
    // Opens the window, the renderer and (when there is one) the audio device, and takes over
    // the input's screen size and rumble. nullptr and a reason when no window can be made.
    static std::unique_ptr<SdlPlatform> Create(engine::Input& input, const WindowOptions& options,
                                               std::string& error);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Rated from the renderer SDL picked and the processor count.
    engine::DeviceCaps Caps() const override;
    void PollInput(engine::Input& input, double now) override;
    // Draws into the back buffer; the picture goes on screen at the next NextFrameDelta.
    void Present(const engine::DrawList& frame, const engine::TextureStore& textures) override;
    // Keeps the device's queue between its marks; without a device the sound still advances.
    size_t AudioFramesWanted(double seconds) override;
    void PlayAudio(const float* interleavedStereo, size_t frames) override;
    bool OpenUrl(const std::string& url) override;
    void SetTextInput(bool on) override;
    bool SetClipboard(const std::string& text) override;
    std::string Clipboard() override;

    // Shows the frame drawn last (waiting for vsync), then returns the real seconds since the
    // previous call; 1/60 s the first time.
    double NextFrameDelta();
    // The renderer SDL picked, e.g. "opengl" or "software".
    const std::string& RendererName() const;
    void ToggleFullscreen();
    // Once the window has been closed (or Ctrl-C pressed).
    bool CloseRequested() const;
    // The close was answered by a question: the window stays until it is closed again.
    void KeepOpen();
    // Written after the next frame is drawn, before it is shown; logged "LABEL FILE".
    void RequestScreenshot(const std::string& path, const std::string& label = "shot");
    // Writes the frame on screen now (at exit), logging "shot FILE".
    // False when it cannot, with the reason in `why` (it is logged too).
    bool SaveLastFrame(const std::string& path, std::string* why = nullptr);

private:
    struct State;
    explicit SdlPlatform(std::unique_ptr<State> state);
    std::unique_ptr<State> s;
};

} // namespace sdl

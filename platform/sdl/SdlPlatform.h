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
// draws the list and presents it. The header keeps SDL out of everyone else's includes.
class SdlPlatform : public engine::Platform {
public:
    // Opens the window, the renderer and (when there is one) the audio device, takes over the
    // runtime's input size, rumble and mixer. nullptr and a reason when no window can be made.
    static std::unique_ptr<SdlPlatform> Create(engine::Runtime& runtime, const WindowOptions& options,
                                               std::string& error);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    void PollInput(engine::Input& input) override;
    void Present(engine::Runtime& runtime) override;

    // Real seconds since the previous call (vsync paces the loop); 1/60 s the first time.
    double NextFrameDelta();
    // Once the window has been closed (or Ctrl-C pressed).
    bool CloseRequested() const;
    // Written after the next frame is drawn, before it is presented.
    void RequestScreenshot(const std::string& path);
    // Writes the frame on screen now (at exit), logging "shot FILE".
    void SaveLastFrame(const std::string& path);

private:
    struct State;
    explicit SdlPlatform(std::unique_ptr<State> state);
    std::unique_ptr<State> s;
};

} // namespace sdl

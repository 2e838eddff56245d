#pragma once

#include "engine/core/Vector.h"
#include "engine/platform/Platform.h"

#include <memory>
#include <string>

namespace web {

// The browser backend: the page's canvas through WebGL, its touch, mouse and keyboard events,
// Web Audio (started by the player's first touch, click or key, as browsers require) and the
// Vibration API. Events arrive between frames and are handed to the engine in PollInput; the
// page's animation callback runs the frames, so nothing here waits.
class WebPlatform : public engine::Platform {
public:
    // Takes over the canvas with this CSS selector and the input's rumble. nullptr and a reason
    // when the page has no WebGL.
    static std::unique_ptr<WebPlatform> Create(engine::Input& input, const char* canvas, std::string& error);
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    // From the browser: its processor count and what WebGL offers.
    engine::DeviceCaps Caps() const override;
    // The canvas follows its CSS size times the device pixel ratio; then the queued events.
    void PollInput(engine::Input& input, double now) override;
    void Present(const engine::DrawList& frame, const engine::TextureStore& textures) override;
    // Keeps Web Audio's schedule a little ahead of the clock; until the player has touched the
    // page the sound advances silently.
    size_t AudioFramesWanted(double seconds) override;
    void PlayAudio(const float* interleavedStereo, size_t frames) override;
    bool OpenUrl(const std::string& url) override;
    // A hidden text field takes the focus (the phone's keyboard comes up); the clipboard is the
    // browser's where it lets the page write it, and what was last pasted or copied here.
    void SetTextInput(bool on) override;
    bool SetClipboard(const std::string& text) override;
    std::string Clipboard() override;
    // The page hidden (another tab, the phone locked): the sound stops at once; shown again, a
    // sound the player had started plays on.
    void SetHidden(bool hidden);

    // "WebGL 2 (...)": what draws the frames.
    const std::string& RendererName() const;

private:
    struct State;
    explicit WebPlatform(std::unique_ptr<State> state);
    std::unique_ptr<State> s;
};

// Whether the page runs on a touch screen (the game then plays as on a phone).
bool HasTouchScreen();

} // namespace web

#pragma once

#include "engine/platform/DeviceCaps.h"

#include <cstddef>
#include <string>

namespace engine {

class DrawList;
class Input;
class TextureStore;

// The device side of a run, and all of it: the runtime owns the world, the renderer and the
// mixer, and a backend only carries data between them and the machine. Each frame the runtime
// asks for input, then hands over the finished frame and a block of mixed sound. A backend
// implements the four frame calls and says what its device can do; the headless one (a
// scripted timeline, a software picture) and the SDL window are the two there are, and a
// third is a thin layer over its own device library.
//
// Files are not part of it: saves, settings and packaged resources are plain files through
// engine/store/AtomicFile on every backend.
class Platform {
public:
    virtual ~Platform() = default;

    // What the device can do; read when the platform is attached (Runtime::SetPlatform).
    virtual DeviceCaps Caps() const { return {}; }

    // Frame step 1: devices (or a script) into the input state, screen size included.
    // `now` is the frame's unscaled clock.
    virtual void PollInput(Input& input, double now) = 0;

    // Frame step 6, when the runtime draws: the finished frame in screen pixels (top-left
    // origin, input.screenSize) and the pictures its commands sample. The backend shows it;
    // a real-time backend waits for the screen only when it asks for the next frame's length.
    virtual void Present(const DrawList& frame, const TextureStore& textures) = 0;

    // After Present, when the runtime has a mixer: how many stereo frames (at
    // Mixer::kSampleRate) the device wants after a frame of `seconds`, then those frames,
    // interleaved left, right. A backend without sound wants none.
    virtual size_t AudioFramesWanted(double seconds) {
        (void)seconds;
        return 0;
    }
    virtual void PlayAudio(const float* interleavedStereo, size_t frames) {
        (void)interleavedStereo;
        (void)frames;
    }
    // Hands a web address to the desktop's browser; false where there is none (headless).
    virtual bool OpenUrl(const std::string& url) {
        (void)url;
        return false;
    }
    // A text field wants the keys: a desktop starts composing typed text, a phone or the
    // browser brings up its on-screen keyboard.
    virtual void SetTextInput(bool on) { (void)on; }
    // The system's clipboard; false, and nothing read, where there is none.
    virtual bool SetClipboard(const std::string& text) {
        (void)text;
        return false;
    }
    virtual std::string Clipboard() { return ""; }
};

} // namespace engine

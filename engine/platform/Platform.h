#pragma once

namespace engine {

class Input;
class Runtime;

// What a backend (window, headless) gives the frame loop.
class Platform {
public:
    virtual ~Platform() = default;
    // Frame step 1: devices (or the scripted timeline) into the input state.
    virtual void PollInput(Input& input) = 0;
    // Frame step 6: draw the frame and present it.
    virtual void Present(Runtime& runtime) = 0;
};

} // namespace engine

#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace topout {

// The on-screen diagnostics: the device rating, and the frame rate averaged over 30 frames.
class DebugView : public engine::Component {
public:
    engine::Text* rankTxt = nullptr;
    engine::Text* fpsTxt = nullptr;
    int iterator = 0;
    float fps = 0;

    static constexpr int kFramesAveraged = 30;

    // Switches the main camera's post-processing; logs the camera first.
    void ToggleEffects();
    // Loads the scene being played again.
    void Reload();

    bool effectsOn() const { return postProcessing; }

protected:
    void Start() override;
    void Update() override;

private:
    // The camera has no post-processing of its own yet, so the switch is kept here.
    bool postProcessing = true;
};

} // namespace topout

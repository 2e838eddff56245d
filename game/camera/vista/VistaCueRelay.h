#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace topout {

class VistaController;

// Answers the camera cues of the vista with calls, for components that take no cues themselves:
// the vista's start cue switches the target's input over to the vista, its end cue back.
class VistaCueRelay : public engine::Component {
public:
    VistaController* target = nullptr;

    // CAMERA_TRANSITION: a cue the target does not answer is ignored.
    void OnCue(const std::string& cue);

protected:
    void Awake() override;
};

} // namespace topout

#pragma once

#include "engine/scene/Component.h"

namespace topout {

// Takes the climbing input away while the vista view is on: the touch and keyboard controllers
// on the same object are switched off, and on again when the view ends.
class VistaController : public engine::Component {
public:
    void OnVistaStart();
    void OnVistaEnd();

private:
    void SetInput(bool on);
};

} // namespace topout
